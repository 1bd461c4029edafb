# Qt6::Svg for the Windows build: the static renderer library of this folder.
include(CMakeFindDependencyMacro)
find_dependency(Qt6Gui)
include(${CMAKE_CURRENT_LIST_DIR}/Qt6SvgTargets.cmake)
get_filename_component(_qt6svg_prefix ${CMAKE_CURRENT_LIST_DIR}/../../.. ABSOLUTE)
set_property(TARGET Qt6::Svg APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES
  ${_qt6svg_prefix}/include ${_qt6svg_prefix}/include/QtSvg)
set(Qt6Svg_FOUND TRUE)
