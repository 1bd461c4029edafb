# What a machine without Debian's packages lacks, compiled into the program: the stand-in
# fonts and Qt's own Italian texts. The Windows and the browser builds include it.

# The stand-in faces, from Debian's font packages, under ":/fonts/" (Debian 13 keeps Liberation
# 2 in the folder Debian 12 kept Liberation 1 in).
set(font_files)
foreach(f truetype/liberation2/LiberationSans-Regular.ttf truetype/liberation2/LiberationSans-Bold.ttf
          truetype/liberation2/LiberationSans-Italic.ttf truetype/liberation2/LiberationSans-BoldItalic.ttf
          opentype/comic-neue/ComicNeue-Regular.otf opentype/comic-neue/ComicNeue-Italic.otf
          # a pupil's readable face
          opentype/opendyslexic/OpenDyslexic-Regular.otf opentype/opendyslexic/OpenDyslexic-Bold.otf)
  set(found /usr/share/fonts/${f})
  string(REPLACE "/liberation2/" "/liberation/" other ${found})
  if(NOT EXISTS ${found} AND EXISTS ${other})
    set(found ${other})
  endif()
  if(NOT EXISTS ${found})
    message(FATAL_ERROR "${found} is missing: install fonts-liberation2, fonts-comic-neue and fonts-opendyslexic")
  endif()
  get_filename_component(name ${found} NAME)
  set_source_files_properties(${found} PROPERTIES QT_RESOURCE_ALIAS ${name})
  list(APPEND font_files ${found})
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
