# What the Windows build adds to the program: its icon and version information in
# the .exe, the stand-in fonts compiled in, and the smoke test played under Wine.

# The .exe icon, rendered from the program's own SVG at the sizes Windows asks for.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(icon_svg ${PROJECT_SOURCE_DIR}/src/assets/pictures/icon.svg)
set(FORMIVIA_ICO ${CMAKE_BINARY_DIR}/formivia.ico)
set(icon_pngs)
foreach(size 16 24 32 48 64 128)
  list(APPEND icon_pngs ${CMAKE_BINARY_DIR}/icon/icon-${size}.png)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon/icon-${size}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icon
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${CMAKE_BINARY_DIR}/icon/icon-${size}.png ${icon_svg}
    DEPENDS ${icon_svg} VERBATIM)
endforeach()
# The largest size is stored as PNG inside the .ico, as Windows expects for 256.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon/icon-256.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icon
  COMMAND ${RSVG_CONVERT} -w 256 -h 256 -o ${CMAKE_BINARY_DIR}/icon/icon-256.png ${icon_svg}
  DEPENDS ${icon_svg} VERBATIM)
add_custom_command(OUTPUT ${FORMIVIA_ICO}
  COMMAND ${ICOTOOL} -c -o ${FORMIVIA_ICO} ${icon_pngs} -r ${CMAKE_BINARY_DIR}/icon/icon-256.png
  DEPENDS ${icon_pngs} ${CMAKE_BINARY_DIR}/icon/icon-256.png VERBATIM)
add_custom_target(formivia_ico DEPENDS ${FORMIVIA_ICO})

configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/formivia.rc.in
               ${CMAKE_BINARY_DIR}/formivia.rc @ONLY)
target_sources(formivia PRIVATE ${CMAKE_BINARY_DIR}/formivia.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/formivia.rc PROPERTIES OBJECT_DEPENDS ${FORMIVIA_ICO})
add_dependencies(formivia formivia_ico)
set_target_properties(formivia PROPERTIES WIN32_EXECUTABLE ON)

# The stand-in faces, from Debian's font packages, under ":/fonts/".
set(font_files
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf
  /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
  /usr/share/fonts/opentype/comic-neue/ComicNeue-Italic.otf
  # a pupil's readable face
  /usr/share/fonts/opentype/opendyslexic/OpenDyslexic-Regular.otf
  /usr/share/fonts/opentype/opendyslexic/OpenDyslexic-Bold.otf)
foreach(f ${font_files})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "${f} is missing: install fonts-liberation2, fonts-comic-neue and fonts-opendyslexic")
  endif()
  get_filename_component(name ${f} NAME)
  set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
add_library(fv_fonts STATIC)
qt_add_resources(fv_fonts "fonts" PREFIX "/fonts" FILES ${font_files})
target_link_libraries(fv_fonts PUBLIC Qt6::Core)
target_link_libraries(fv_app PUBLIC fv_fonts)

# Qt's own Italian texts (its dialogs' buttons and titles), which a Windows machine lacks,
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

# The tests run on the offscreen platform, which a static Qt links only on request.
get_property(test_names GLOBAL PROPERTY FORMIVIA_TEST_EXECUTABLES)
foreach(t ${test_names})
  qt_import_plugins(${t} INCLUDE Qt6::QOffscreenIntegrationPlugin)
endforeach()

# The smoke test: the real screens on the Windows platform, driven by the keyboard.
add_executable(smoke-windows ${PROJECT_SOURCE_DIR}/tests/windows/smoke.cpp)
target_link_libraries(smoke-windows PRIVATE fv_app Qt6::Test)
target_include_directories(smoke-windows PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
