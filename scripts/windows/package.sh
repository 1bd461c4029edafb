#!/usr/bin/env bash
# Stages the cross-built program with its licences and makes the zip and the
# NSIS installer in the build folder.
# Usage: package.sh <build folder> <version> <Qt source folder>
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
version=$2
qtsrc=$3
stage=$build/stage/Formivia
rm -rf "$build/stage" && mkdir -p "$stage/licenze"

x86_64-w64-mingw32-strip -o "$stage/formivia.exe" "$build/formivia.exe"
# Windows' editors want CRLF line ends in text meant for people.
crlf() { sed 's/$/\r/' "$1" >"$2"; }
crlf "$here/LICENSE" "$stage/LICENSE.txt"
crlf "$qtsrc/LICENSES/LGPL-3.0-only.txt" "$stage/licenze/Qt-LGPL-3.0.txt"
crlf /usr/share/doc/fonts-comic-neue/copyright "$stage/licenze/ComicNeue.txt"
crlf /usr/share/doc/fonts-liberation2/copyright "$stage/licenze/LiberationSans.txt"
crlf /usr/share/doc/fonts-opendyslexic/copyright "$stage/licenze/OpenDyslexic.txt"
cat >"$stage/licenze/LEGGIMI.txt.tmp" <<'TXT'
Formivia è distribuito secondo la GNU General Public License versione 3 (LICENSE.txt).
Contiene:
- le librerie Qt 6 (LGPL 3.0, Qt-LGPL-3.0.txt), compilate dai sorgenti Debian;
- SQLite, di pubblico dominio;
- i caratteri Comic Neue e Liberation Sans (SIL Open Font License 1.1,
  ComicNeue.txt e LiberationSans.txt), usati quando Windows non ha
  "Comic Sans MS" e "MS Sans Serif";
- il carattere OpenDyslexic (SIL Open Font License 1.1, OpenDyslexic.txt),
  per gli alunni che leggono meglio con questo carattere;
- le librerie di supporto del compilatore mingw-w64 (GCC Runtime Library Exception).
TXT
crlf "$stage/licenze/LEGGIMI.txt.tmp" "$stage/licenze/LEGGIMI.txt" && rm "$stage/licenze/LEGGIMI.txt.tmp"

zipfile=$build/formivia-$version-windows-x64.zip
rm -f "$zipfile"
(cd "$build/stage" && zip -q -r -9 "$zipfile" Formivia)

# The uninstaller removes exactly the files the installer put down.
list=$build/stage/files.nsh
: >"$list"
(cd "$stage" && find . -type f | sort) | while read -r f; do
  printf 'Delete "$INSTDIR\\%s"\n' "$(echo "${f#./}" | tr / '\\')" >>"$list"
done
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
  printf 'RMDir "$INSTDIR\\%s"\n' "$(echo "${d#./}" | tr / '\\')" >>"$list"
done

installer=$build/formivia-$version-windows-x64-setup.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$list" \
  -DICON="$build/formivia.ico" -DLICENSE="$stage/LICENSE.txt" -DOUTFILE="$installer" \
  "$here/packaging/windows/installer.nsi"
echo "$zipfile"
echo "$installer"
