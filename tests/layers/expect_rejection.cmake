cmake_minimum_required(VERSION 3.25)
# The layer check must reject the fixture's three wrong includes (one in angle brackets) and its
# circle of two files, naming the file, the edge and the allowed table, and pass nothing else.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/wrong_include
    -P ${CHECK_LAYERS}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "The layer check passed a tree with wrong includes:\n${out}")
endif()
set(expected
  "wrong_include/board/jigsaw/piece.cpp: includes \"flow/controller.h\": board -> flow is not an allowed edge"
  "wrong_include/shell/sound.cpp: includes \"platform/sdl/window.h\": shell -> platform/sdl is not an allowed edge"
  "wrong_include/progress/record.cpp: includes \"flow/controller.h\": progress -> flow is not an allowed edge"
  "wrong_include: files include each other in a circle: board/jigsaw/piece -> flow/controller -> board/jigsaw/piece"
  "Allowed edges"
  "board: engine progress")
foreach(text IN LISTS expected)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The layer check's message lacks \"${text}\":\n${out}")
  endif()
endforeach()
string(REGEX MATCHALL "is not an allowed edge" found "${out}")
list(LENGTH found count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "Expected exactly the three wrong includes, got ${count}:\n${out}")
endif()
string(REGEX MATCHALL "in a circle" found "${out}")
list(LENGTH found count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "Expected exactly the one circle, got ${count}:\n${out}")
endif()
