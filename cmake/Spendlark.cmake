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

# sl_test_switches(<executable>)
# Links the test switches into a program that tests run (a fixture, a probe, the gallery): it
# then obeys the SPENDLARK_* variables read through TestSwitches::value(). Shipped programs never
# call this (see "Test switches" in src/platform/CMakeLists.txt). Executables only: in a static
# library the "on" object would be one more archive member, and which one the linker takes
# would depend on the order of the libraries.
function(sl_test_switches target)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    message(FATAL_ERROR "sl_test_switches(${target}): only executables link the test switches")
  endif()
  target_link_libraries(${target} PRIVATE spendlark_test_switches_on)
endfunction()

# sl_test_program(<target>)
# A copy of a shipped program that obeys the test switches: <target>-testing in the same folder,
# from the same sources, libraries and settings. A test that runs the program with SPENDLARK_*
# switches runs the copy ($<TARGET_FILE:<target>-testing>); the original ignores them, as the
# packaged program does. Call it after the original is complete.
function(sl_test_program target)
  set(copy ${target}-testing)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(absolute)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
    list(APPEND absolute ${source})
  endforeach()
  add_executable(${copy} ${absolute})
  foreach(property LINK_LIBRARIES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS
                   RUNTIME_OUTPUT_DIRECTORY AUTOMOC SL_LAZY_CRYPTO)
    get_target_property(value ${target} ${property})
    if(NOT value STREQUAL "value-NOTFOUND")
      set_property(TARGET ${copy} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  sl_test_switches(${copy})
endfunction()

# sl_test(NAME <target> [GUI] [TIMEOUT s] [RESOURCE_LOCK name] [ROOT_CASES name...]
#         [RETRY_ONCE name reason...] LIBS ...)
# A GoogleTest executable from every .cpp in the folder, one CTest entry per test case. It obeys
# the test switches (sl_test_switches).
# GUI links a main that makes a QApplication (offscreen) instead of a QCoreApplication.
#
# The suite runs as an ordinary user; scripts/test runs the cases labelled `root` in a second
# lane as root (ctest -LE root, then ctest -L root). ROOT_CASES names the cases that truly need
# root for their own set-up (network namespaces, nftables, dpkg in overlays, a privileged helper
# run as root, a process started as another user), by their whole "Suite.Case" names, where *
# stands for any text (Suite.* for the whole suite). Those cases get the label and, run by anyone
# else, skip themselves with GTEST_SKIP() and the reason. A case that needs root only for a
# fixture skips the same way and is listed too, so that the root lane still runs it. A shell
# test added with add_test gets the label with set_tests_properties(<name> PROPERTIES LABELS
# root) and skips with SKIP_RETURN_CODE 77.
# The labels are set when CTest lists the cases (after discovery, through TEST_INCLUDE_FILES); a
# pattern that matches no case is reported then.
# RETRY_ONCE declares cases timing-sensitive, each by its whole name followed by the reason (see
# sl_retry_once).
function(sl_test)
  cmake_parse_arguments(A "GUI" "NAME;TIMEOUT;RESOURCE_LOCK" "SOURCES;LIBS;ROOT_CASES;RETRY_ONCE" ${ARGN})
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
  sl_test_switches(${A_NAME})
  target_compile_definitions(${A_NAME} PRIVATE
    SL_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    SL_TEST_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    SL_BUILD_DIR="${CMAKE_BINARY_DIR}")
  set(properties TIMEOUT ${A_TIMEOUT})
  if(A_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK ${A_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${A_NAME} DISCOVERY_TIMEOUT 60 TEST_LIST ${A_NAME}_CASES PROPERTIES ${properties})
  if(A_ROOT_CASES)
    sl_label_root_cases(${A_NAME}_CASES ${A_ROOT_CASES})
  endif()
  list(LENGTH A_RETRY_ONCE count)
  math(EXPR odd "${count} % 2")
  if(odd)
    message(FATAL_ERROR "sl_test(${A_NAME}): RETRY_ONCE takes a name and a reason for each case")
  endif()
  while(A_RETRY_ONCE)
    list(POP_FRONT A_RETRY_ONCE name reason)
    sl_retry_once(${name} "${reason}")
  endwhile()
endfunction()

# sl_retry_once(<test name> <reason>)
# Declares a test timing-sensitive: one that can lose a race with its neighbours on a loaded
# machine through no fault of the code, for the reason given. scripts/test runs such a test once
# more when it fails, and names it in the lane's summary with the reason; every other test fails
# the run on its first failure. Keep the list short: a test that can be made independent of
# load should be.
function(sl_retry_once name reason)
  set_property(GLOBAL APPEND PROPERTY SL_RETRY_ONCE "${name}\t${reason}")
endfunction()

# sl_write_retry_list(): writes the declared tests, one "name<TAB>reason" a line, to
# tests/retry-once.txt in the build, where scripts/test reads them. Called once, after every
# test folder.
function(sl_write_retry_list)
  get_property(declared GLOBAL PROPERTY SL_RETRY_ONCE)
  set(text "")
  foreach(line IN LISTS declared)
    string(APPEND text "${line}\n")
  endforeach()
  set(file ${CMAKE_BINARY_DIR}/tests/retry-once.txt)
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")
  endif()
endfunction()

# sl_label_root_cases(<list variable> name...)
# Labels `root` the discovered cases (named in the list variable that gtest_discover_tests'
# TEST_LIST sets) that one of the names matches (* for any text); see sl_test.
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
