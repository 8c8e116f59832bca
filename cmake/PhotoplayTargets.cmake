# Helpers that give every folder the same kind of target: one library per folder,
# sources found by glob, the repository root as the include root, the same warnings.

# Errors only where the compiler is known (the dev preset and CI): another compiler's new
# warning must not stop someone building a release the ordinary way.
option(PHOTOPLAY_WERROR "Treat compiler warnings as errors" OFF)

function(photoplay_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
    $<$<BOOL:${PHOTOPLAY_WERROR}>:-Werror>)
endfunction()

# photoplay_library(<name> [DEPS <targets>...])
# Builds the *.cpp files of the calling folder into <name>; a folder with headers only
# becomes an interface library.
function(photoplay_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    photoplay_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# photoplay_test(<name> <folder under tests/> [DEPS <targets>...])
# One test executable per module, from every *.cpp in tests/<folder>.
function(photoplay_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    PHOTOPLAY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  photoplay_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "PHOTOPLAY_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
