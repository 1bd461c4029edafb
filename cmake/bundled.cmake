# What a machine without Debian's packages lacks, compiled into the program: the stand-in
# fonts and Qt's own Italian texts. The Windows and the browser builds include it.

# The stand-in faces, from Debian's font packages, under ":/fonts/".
set(font_files
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf
  /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
  /usr/share/fonts/opentype/comic-neue/ComicNeue-Italic.otf)
foreach(f ${font_files})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "${f} is missing: install fonts-liberation2 and fonts-comic-neue")
  endif()
  get_filename_component(name ${f} NAME)
  set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
add_library(fv_fonts STATIC)
qt_add_resources(fv_fonts "fonts" PREFIX "/fonts" FILES ${font_files})
target_link_libraries(fv_fonts PUBLIC Qt6::Core)
target_link_libraries(fv_app PUBLIC fv_fonts)

# Qt's own Italian texts (its dialogs' buttons and titles), which Windows and a browser lack,
# under ":/qt-translations/"; English needs none.
set(qt_italian /usr/share/qt6/translations/qtbase_it.qm)
if(NOT EXISTS ${qt_italian})
  message(FATAL_ERROR "${qt_italian} is missing: install qt6-translations-l10n")
endif()
set_source_files_properties(${qt_italian} PROPERTIES QT_RESOURCE_ALIAS qtbase_it.qm)
add_library(fv_qt_translations STATIC)
qt_add_resources(fv_qt_translations "qt_translations" PREFIX "/qt-translations"
                 FILES ${qt_italian})
target_link_libraries(fv_qt_translations PUBLIC Qt6::Core)
target_link_libraries(fv_app PUBLIC fv_qt_translations)
