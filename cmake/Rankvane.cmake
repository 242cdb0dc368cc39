# Helpers shared by every CMakeLists of the project.

# Adds each listed sub-folder that has a CMakeLists.txt. Folders appear as the
# subsystems are built; a missing one is simply skipped.
function(rankvane_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# rankvane_add_test(NAME <name> LABELS <unit|gui|net...> SOURCES <...> LIBS <...>)
# One GoogleTest executable registered with CTest as a single test (fast to
# register; gtest prints the per-case results). GUI code runs offscreen; every
# test gets its own HOME and XDG folders so that nothing touches the real home.
function(rankvane_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "LABELS;SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(home ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}.home)
  add_test(NAME ${T_NAME} COMMAND ${CMAKE_COMMAND} -E env
    HOME=${home} XDG_CONFIG_HOME=${home}/.config XDG_DATA_HOME=${home}/.local/share
    XDG_CACHE_HOME=${home}/.cache XDG_RUNTIME_DIR=${home}/.run QT_QPA_PLATFORM=offscreen
    RANKVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR}
    ${CMAKE_COMMAND} -DHOME=${home} -DEXE=$<TARGET_FILE:${T_NAME}> -P ${CMAKE_SOURCE_DIR}/cmake/RunTest.cmake)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}" TIMEOUT ${T_TIMEOUT})
endfunction()

# rankvane_add_benchmark(NAME <name> SOURCES <...> LIBS <...>)
function(rankvane_add_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()
