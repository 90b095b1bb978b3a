# What the kit's targets have in common. The build tree is laid out like an installation.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_BINDIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR})
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

include(CheckIPOSupported)
check_ipo_supported(RESULT VR_HAS_IPO LANGUAGES CXX)

if(VR_SANITIZE)
  set(VR_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all)
  if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    list(APPEND VR_SANITIZER_FLAGS -fno-sanitize=function) # needs the C++ run-time library
  endif()
endif()

add_library(vr-settings INTERFACE)
target_compile_features(vr-settings INTERFACE cxx_std_20)
target_include_directories(vr-settings INTERFACE
  ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/runtime ${PROJECT_BINARY_DIR})
target_compile_options(vr-settings INTERFACE -Wall -Wextra -Wpedantic -Wshadow ${VR_SANITIZER_FLAGS})
target_compile_definitions(vr-settings INTERFACE $<$<BOOL:${VR_SANITIZE}>:_GLIBCXX_ASSERTIONS>)
target_link_options(vr-settings INTERFACE ${VR_SANITIZER_FLAGS})

# vr_add_tool(<name> <source>...) makes a tool's plain build, <name>, and its tracing build,
# <name>-trace. Headers are included by their path from the top or from the tool's folder.
function(vr_add_tool name)
  foreach(target ${name} ${name}-trace)
    add_executable(${target} ${ARGN})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE -fno-exceptions)
    target_link_libraries(${target} PRIVATE vr-settings vr-platform)
    install(TARGETS ${target})
  endforeach()
  target_compile_definitions(${name} PRIVATE VR_PLAIN)
  target_link_libraries(${name}-trace PRIVATE vr)
  set_target_properties(${name} PROPERTIES INTERPROCEDURAL_OPTIMIZATION_RELEASE ${VR_HAS_IPO})
endfunction()
