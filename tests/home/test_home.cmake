# The tests' home, under the build tree: `-DACTION=clear` empties it before a run, leaving an
# empty home folder; `-DACTION=check` after the run fails with what a test left in the home
# folder, which on a player's machine would have been the player's own home, and with the files
# a test left in the shared data and pictures folders, where tests running side by side would
# read each other's files.
if(NOT TEST_HOME OR NOT ACTION MATCHES "^(clear|check)$")
  message(FATAL_ERROR "usage: cmake -DTEST_HOME=<folder> -DACTION=clear|check -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
if(ACTION STREQUAL "clear")
  file(REMOVE_RECURSE ${TEST_HOME})
  file(MAKE_DIRECTORY ${TEST_HOME}/home)
  return()
endif()

set(problems "")
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${TEST_HOME} ${TEST_HOME}/home/*)
if(left)
  list(JOIN left "\n  " listed)
  string(APPEND problems "Tests wrote into their home folder instead of the XDG folders beside "
    "it (a player's home, outside the tests):\n  ${listed}\n")
endif()
file(GLOB_RECURSE left RELATIVE ${TEST_HOME} ${TEST_HOME}/data/* ${TEST_HOME}/pictures/*)
if(left)
  list(JOIN left "\n  " listed)
  string(APPEND problems "Tests left files in the data or pictures folder all tests share; a "
    "test that writes there needs a folder of its own (TempFolder):\n  ${listed}\n")
endif()
if(problems)
  message(FATAL_ERROR "In ${TEST_HOME}:\n${problems}")
endif()
