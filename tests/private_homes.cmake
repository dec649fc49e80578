# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every test of the folder that includes this file keeps to a home of its own, so that nothing a
# test does (the file dialog's history, a font cache) reads or writes the developer's home: HOME
# and the XDG folders point into the build folder, where a fixture empties them before the tests
# run. Include it last in the folder's CMakeLists.txt, after every add_test.
#
# Run as a script (cmake -Dhomes=FOLDER "-Dtests=A;B" -P this file), it is that fixture: a new,
# empty home for each test, with the private runtime folder Qt asks for.
if(CMAKE_SCRIPT_MODE_FILE)
  file(REMOVE_RECURSE ${homes})
  foreach(test IN LISTS tests)
    file(MAKE_DIRECTORY ${homes}/${test}/.config ${homes}/${test}/.cache
         ${homes}/${test}/.local/share ${homes}/${test}/.local/state ${homes}/${test}/runtime)
    file(CHMOD ${homes}/${test}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  endforeach()
  return()
endif()

get_property(private_home_tests DIRECTORY PROPERTY TESTS)
file(RELATIVE_PATH private_homes_fixture ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
string(REPLACE "/" "_" private_homes_fixture "private_homes_${private_homes_fixture}")
set(private_homes ${CMAKE_CURRENT_BINARY_DIR}/homes)
add_test(NAME ${private_homes_fixture}
         COMMAND ${CMAKE_COMMAND} -Dhomes=${private_homes} "-Dtests=${private_home_tests}"
                 -P ${CMAKE_CURRENT_LIST_FILE})
set_tests_properties(${private_homes_fixture} PROPERTIES FIXTURES_SETUP ${private_homes_fixture})
foreach(test IN LISTS private_home_tests)
  set(home ${private_homes}/${test})
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
    HOME=${home} XDG_CONFIG_HOME=${home}/.config XDG_CACHE_HOME=${home}/.cache
    XDG_DATA_HOME=${home}/.local/share XDG_STATE_HOME=${home}/.local/state
    XDG_RUNTIME_DIR=${home}/runtime)
  set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${private_homes_fixture})
endforeach()
