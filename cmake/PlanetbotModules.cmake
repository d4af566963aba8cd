# Helpers that turn each source folder into a module (an object library) and link
# executables against the modules they name and everything those depend on.
#
# A module may use only itself and what its DEPS name, directly or through their own DEPS.
# Each DEPS entry must be a module declared earlier, so the declaration order in the top
# CMakeLists.txt is a bottom-to-top reading of the layers and the graph cannot have a cycle.
# tools/check-layers reads the same declarations and fails on an include of a header of a
# module outside that closure.

set(PB_WARNINGS -Wall -Wextra -Werror)
# g++ 12 reports false positives from inlined standard-library string code at -O2
# (restrict / stringop / array-bounds); they are not about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND PB_WARNINGS -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
endif()
set_property(GLOBAL PROPERTY PB_MODULES "")

# pb_module(<name> DIR <folder> [DEPS <modules>...] [LIBS <targets>...] [TEST_DEPS <modules>...])
#   DIR        the folder whose .cpp files (recursively) make the module; it must exist
#   DEPS       the modules it uses (declared earlier)
#   LIBS       outside libraries it uses
#   TEST_DEPS  further modules, of any layer, that its tests (tests/<DIR>) build the world
#              around it with, e.g. a real level for the robot; the module never uses them
function(pb_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS;LIBS;TEST_DEPS" ${ARGN})
  if(NOT IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${M_DIR}")
    message(FATAL_ERROR "Module ${name}: folder ${M_DIR} does not exist (declare a module when its first file lands).")
  endif()
  get_property(known GLOBAL PROPERTY PB_MODULES)
  foreach(dep ${M_DEPS})
    if(NOT dep IN_LIST known)
      message(FATAL_ERROR "Module ${name} depends on ${dep}, which is not declared before it: "
                          "a module may depend only on modules below it.")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY PB_MODULES ${name})
  set_property(GLOBAL PROPERTY PB_DIR_${name} ${M_DIR})
  set_property(GLOBAL PROPERTY PB_DEPS_${name} ${M_DEPS})
  set_property(GLOBAL PROPERTY PB_TEST_DEPS_${name} ${M_TEST_DEPS})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${M_DIR}/*.cpp")
  if(srcs)
    add_library(${name} OBJECT ${srcs})
    target_compile_options(${name} PRIVATE ${PB_WARNINGS})
    if(PLANETBOT_UNITY_MODULES)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
      # A file compiled inside a unit counts as a header to this warning, so a coroutine frame
      # holding a type of the file's anonymous namespace would trip it.
      target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  # Object libraries pass on their usage requirements (include paths, definitions, outside
  # libraries) through these links; their object files reach an executable through pb_link.
  target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} ${scope} ${M_DEPS} ${M_LIBS} glm::glm nlohmann_json::nlohmann_json)
  target_compile_definitions(${name} ${scope} GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL
                             PLANETBOT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# The modules named plus everything they depend on. The graph is acyclic (see pb_module).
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

# Object libraries hand their object files only to a target that links them directly, so an
# executable links the whole closure of the modules it names.
function(pb_link target)
  pb_closure(all ${ARGN})
  target_link_libraries(${target} PRIVATE ${all})
  target_compile_options(${target} PRIVATE ${PB_WARNINGS})
endfunction()

# tests/<module folder>/**/*.cpp becomes the test executable test_<module>, linked against
# the module, its TEST_DEPS and their closure.
function(pb_module_tests)
  get_property(mods GLOBAL PROPERTY PB_MODULES)
  foreach(m ${mods})
    get_property(dir GLOBAL PROPERTY PB_DIR_${m})
    get_property(testDeps GLOBAL PROPERTY PB_TEST_DEPS_${m})
    foreach(dep ${testDeps})
      if(NOT dep IN_LIST mods)
        message(FATAL_ERROR "Module ${m}: TEST_DEPS names ${dep}, which is not a module.")
      endif()
    endforeach()
    file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
    if(tsrcs)
      add_executable(test_${m} ${tsrcs})
      pb_link(test_${m} ${m} ${testDeps})
      target_link_libraries(test_${m} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
      if(PLANETBOT_UNITY_TESTS)
        # Test files repeat the same heavy template instantiations (fixtures, JSON, matchers):
        # compiled a few to a unit they take well under half the processor time.
        set_target_properties(test_${m} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
      endif()
      gtest_discover_tests(test_${m} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                           PROPERTIES ENVIRONMENT "PLANETBOT_CONTENT=${CMAKE_SOURCE_DIR}/content")
    endif()
  endforeach()
endfunction()
