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

include(${PROJECT_SOURCE_DIR}/cmake/bundled.cmake)

# The tests run on the offscreen platform, which a static Qt links only on request.
get_property(test_names GLOBAL PROPERTY FORMIVIA_TEST_EXECUTABLES)
foreach(t ${test_names})
  qt_import_plugins(${t} INCLUDE Qt6::QOffscreenIntegrationPlugin)
endforeach()

# The smoke test: the real screens on the Windows platform, driven by the keyboard.
add_executable(smoke-windows ${PROJECT_SOURCE_DIR}/tests/windows/smoke.cpp)
target_link_libraries(smoke-windows PRIVATE fv_app Qt6::Test)
target_include_directories(smoke-windows PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
