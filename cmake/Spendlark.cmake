# Helpers shared by every folder's CMakeLists.txt.

# sl_library(NAME <target> [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# One static library per src/ folder, built from every .cpp in the folder (so adding a
# file never touches this list). The folder and src/ are include roots for its users.
function(sl_library)
  cmake_parse_arguments(A "" "NAME" "PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${A_NAME} STATIC ${sources})
  target_include_directories(${A_NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${A_NAME} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
endfunction()

# sl_test(NAME <target> [GUI] [TIMEOUT s] [RESOURCE_LOCK name] LIBS ...)
# A GoogleTest executable from every .cpp in the folder, one CTest entry per test case.
# GUI links a main that makes a QApplication (offscreen) instead of a QCoreApplication.
function(sl_test)
  cmake_parse_arguments(A "GUI" "NAME;TIMEOUT;RESOURCE_LOCK" "SOURCES;LIBS" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  if(NOT A_SOURCES)
    file(GLOB A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT A_SOURCES)
    return()
  endif()
  add_executable(${A_NAME} ${A_SOURCES})
  set_target_properties(${A_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(A_GUI)
    set(test_main sl_test_main_gui)
  else()
    set(test_main sl_test_main)
  endif()
  target_link_libraries(${A_NAME} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock ${test_main})
  target_compile_definitions(${A_NAME} PRIVATE
    SL_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    SL_TEST_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    SL_BUILD_DIR="${CMAKE_BINARY_DIR}")
  set(properties TIMEOUT ${A_TIMEOUT})
  if(A_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK ${A_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${A_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# sl_label_root_cases(<list variable> name...)
# Labels `root` the discovered cases (named in the list variable that gtest_discover_tests'
# TEST_LIST sets, <target>_TESTS by default) that one of the names matches, as whole
# "Suite.Case" names where * stands for any text: the cases that need root for their own
# set-up (network namespaces, nftables) and skip themselves otherwise. `ctest -L root` runs
# them, `ctest -LE root` the rest. The labels are set when CTest lists the cases (after
# discovery, through TEST_INCLUDE_FILES); a name that matches no case is reported then.
function(sl_label_root_cases list)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${list}_root_labels.cmake)
  set(patterns "")
  foreach(name IN LISTS ARGN)
    string(REGEX REPLACE "([][.+?^$()|\\])" "\\\\\\1" pattern "${name}")
    string(REPLACE "*" ".*" pattern "${pattern}")
    string(APPEND patterns " [==[^${pattern}$]==]")
  endforeach()
  file(WRITE ${script}
    "foreach(pattern IN ITEMS${patterns})\n"
    "  set(matched FALSE)\n"
    "  foreach(case IN LISTS ${list})\n"
    "    if(case MATCHES \"\${pattern}\")\n"
    "      set_tests_properties(\"\${case}\" PROPERTIES LABELS root)\n"
    "      set(matched TRUE)\n"
    "    endif()\n"
    "  endforeach()\n"
    "  if(NOT matched)\n"
    "    message(WARNING \"root case \${pattern} matches none of ${list}\")\n"
    "  endif()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
