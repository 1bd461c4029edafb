; Formivia's installer: per user, without administrator rights, in Italian.
; makensis -DVERSION=1.0 -DSTAGE=<folder> -DFILES=<delete list> -DICON=<.ico>
;          -DLICENSE=<licence> -DOUTFILE=<setup.exe> installer.nsi
Unicode true
; A 64-bit installer for a 64-bit program (and Wine without its 32-bit half runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Formivia"

Name "Formivia"
Caption "Installazione di Formivia ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Formivia"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Formivia ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1040 "ProductName" "Formivia"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di Formivia"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "LegalCopyright" "GNU GPL 3"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "Questo programma installa Formivia, gli esercizi di geometria piana, per l'utente attuale. Non servono i diritti di amministratore.$\r$\n$\r$\nPremi Avanti per continuare."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\formivia.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Avvia Formivia"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

Section "Formivia"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\Disinstalla Formivia.exe"
  CreateShortcut "$SMPROGRAMS\Formivia.lnk" "$INSTDIR\formivia.exe" "" "$INSTDIR\formivia.exe" 0 \
    SW_SHOWNORMAL "" "Esercizi di geometria piana"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Formivia"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\formivia.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Formivia"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Disinstalla Formivia.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Disinstalla Formivia.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Formivia.lnk"
  !include "${FILES}"
  Delete "$INSTDIR\Disinstalla Formivia.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
