# What the browser build adds to the program: the stand-in fonts and Qt's Italian texts
# compiled in, nested event loops through asyncify, the history's folder on IndexedDB, and
# the static site (build-web/site/) that a web server hands out as it is.

include(${PROJECT_SOURCE_DIR}/cmake/bundled.cmake)

# The program's questions and dialogs wait in a nested event loop: asyncify lets the page's
# one thread return to the browser meanwhile. It grows the code; -Os keeps that in bounds.
# IndexedDB through Emscripten's file system keeps the history across visits.
set(FORMIVIA_WEB_LINK_OPTIONS -sASYNCIFY -Os -lidbfs.js -sASYNCIFY_STACK_SIZE=65536)
target_link_options(formivia PRIVATE ${FORMIVIA_WEB_LINK_OPTIONS})
target_sources(fv_app PRIVATE ${PROJECT_SOURCE_DIR}/src/app/webpage.cpp)

# The floor the benchmarks compare with: a bare Qt Widgets window, with the same Qt modules
# linked and the same options.
find_package(Qt6 REQUIRED COMPONENTS Sql PrintSupport)
qt_add_executable(bench-minimal-web ${PROJECT_SOURCE_DIR}/bench/minimal.cpp)
target_link_libraries(bench-minimal-web PRIVATE Qt6::Widgets Qt6::Svg Qt6::Sql Qt6::PrintSupport)
target_link_options(bench-minimal-web PRIVATE ${FORMIVIA_WEB_LINK_OPTIONS})

# The site: Qt's loader, the program, our page, manifest, service worker and icons.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(site ${CMAKE_BINARY_DIR}/site)
set(icon_svg ${PROJECT_SOURCE_DIR}/src/assets/pictures/icon.svg)
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${site}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:formivia>/formivia.js
          $<TARGET_FILE_DIR:formivia>/formivia.wasm $<TARGET_FILE_DIR:formivia>/qtloader.js
          ${PROJECT_SOURCE_DIR}/packaging/web/index.html
          ${PROJECT_SOURCE_DIR}/packaging/web/manifest.webmanifest ${icon_svg} ${site}/
  COMMAND ${RSVG_CONVERT} -w 192 -h 192 -o ${site}/icon-192.png ${icon_svg}
  COMMAND ${RSVG_CONVERT} -w 512 -h 512 -o ${site}/icon-512.png ${icon_svg}
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${PROJECT_SOURCE_DIR}/packaging/web/sw.js
          -P ${PROJECT_SOURCE_DIR}/cmake/web-sw.cmake
  DEPENDS formivia ${PROJECT_SOURCE_DIR}/packaging/web/index.html
          ${PROJECT_SOURCE_DIR}/packaging/web/manifest.webmanifest
          ${PROJECT_SOURCE_DIR}/packaging/web/sw.js
  VERBATIM)

# The bare window's site, for the benchmarks: the same loader, a page that only starts it.
set(bare ${CMAKE_BINARY_DIR}/bare)
add_custom_target(bare-site ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${bare}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${bare}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:bench-minimal-web>/bench-minimal-web.js
          $<TARGET_FILE_DIR:bench-minimal-web>/bench-minimal-web.wasm
          $<TARGET_FILE_DIR:bench-minimal-web>/bench-minimal-web.html
          $<TARGET_FILE_DIR:bench-minimal-web>/qtloader.js ${bare}/
  DEPENDS bench-minimal-web
  VERBATIM)

# The commit hook that copies the history to the browser's storage is SQLite's own.
target_include_directories(fv_history PRIVATE ${SQLite3_INCLUDE_DIR})
target_link_libraries(fv_history PRIVATE ${SQLite3_LIBRARY})
