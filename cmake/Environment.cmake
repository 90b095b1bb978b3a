# Writes env.sh, which points a shell at the kit: one for the build tree, one for an installation.

set(VR_DATA_DIR ${CMAKE_INSTALL_DATADIR}/vantrel)

# The compiler's search list, less its private folder, whose headers rest on built-ins.
set(VR_SYSTEM_INCLUDES ${CMAKE_C_IMPLICIT_INCLUDE_DIRECTORIES})
list(FILTER VR_SYSTEM_INCLUDES EXCLUDE REGEX "/(gcc|clang)/")

set(VR_PREFIX ${PROJECT_BINARY_DIR})
configure_file(cmake/env.sh.in env.sh @ONLY)

# An installation's prefix is known only when it is made.
set(VR_PREFIX "@CMAKE_INSTALL_PREFIX@")
configure_file(cmake/env.sh.in install/env.sh.in @ONLY)
install(CODE "
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE)
  configure_file([[${PROJECT_BINARY_DIR}/install/env.sh.in]]
                 [[${PROJECT_BINARY_DIR}/install/env.sh]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/install/env.sh DESTINATION ${VR_DATA_DIR})
