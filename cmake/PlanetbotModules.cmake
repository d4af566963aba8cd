# Helpers that turn each source folder into an object library and link
# executables against the closure of the modules they name.

set(PB_WARNINGS -Wall -Wextra -Werror)
# g++ 12 reports false positives from inlined standard-library string code at -O2
# (restrict / stringop / array-bounds); they are not about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND PB_WARNINGS -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
endif()
set_property(GLOBAL PROPERTY PB_MODULES "")

function(pb_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS;LIBS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY PB_MODULES ${name})
  set_property(GLOBAL PROPERTY PB_DIR_${name} ${M_DIR})
  set_property(GLOBAL PROPERTY PB_DEPS_${name} ${M_DEPS})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${M_DIR}/*.cpp")
  if(srcs)
    add_library(${name} OBJECT ${srcs})
    target_compile_options(${name} PRIVATE ${PB_WARNINGS})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_LIBS} glm::glm nlohmann_json::nlohmann_json)
    target_compile_definitions(${name} PUBLIC GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL
                               PLANETBOT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_LIBS} glm::glm nlohmann_json::nlohmann_json)
    target_compile_definitions(${name} INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL
                               PLANETBOT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endif()
endfunction()

# The modules named plus everything they depend on, cycles allowed.
function(pb_closure out)
  set(seen "")
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo m)
    if(NOT m IN_LIST seen)
      list(APPEND seen ${m})
      get_property(deps GLOBAL PROPERTY PB_DEPS_${m})
      list(APPEND todo ${deps})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(pb_link target)
  pb_closure(all ${ARGN})
  target_link_libraries(${target} PRIVATE ${all})
  target_compile_options(${target} PRIVATE ${PB_WARNINGS})
endfunction()

# tests/<module folder>/**/*.cpp becomes the test executable test_<module>.
function(pb_module_tests)
  get_property(mods GLOBAL PROPERTY PB_MODULES)
  foreach(m ${mods})
    if(m STREQUAL "testsupport")
      continue()
    endif()
    get_property(dir GLOBAL PROPERTY PB_DIR_${m})
    file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
    if(tsrcs)
      add_executable(test_${m} ${tsrcs})
      pb_link(test_${m} ${m} testsupport)
      target_link_libraries(test_${m} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
      gtest_discover_tests(test_${m} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                           PROPERTIES ENVIRONMENT "PLANETBOT_CONTENT=${CMAKE_SOURCE_DIR}/content")
    endif()
  endforeach()
endfunction()
