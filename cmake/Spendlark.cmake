# Helpers shared by every folder's CMakeLists.txt.

# sl_library(NAME <target> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# One static library per src/ folder; its folder is the include root for its users.
function(sl_library)
  cmake_parse_arguments(A "" "NAME" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${A_NAME} STATIC ${A_SOURCES})
  target_include_directories(${A_NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${A_NAME} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
endfunction()

# sl_test(NAME <target> SOURCES ... LIBS ...)
# A GoogleTest executable registered with CTest, one CTest entry per test case.
function(sl_test)
  cmake_parse_arguments(A "GUI" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  add_executable(${A_NAME} ${A_SOURCES})
  set_target_properties(${A_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${A_NAME} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock $<IF:$<BOOL:${A_GUI}>,sl_test_main_gui,sl_test_main>)
  target_compile_definitions(${A_NAME} PRIVATE
    SL_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    SL_TEST_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    SL_BUILD_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${A_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${A_TIMEOUT})
endfunction()
