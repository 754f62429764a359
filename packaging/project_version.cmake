# KWIBO_VERSION: the version the top CMakeLists.txt gives its project, the one
# place it is kept. The page's build and the release read it from there.
# Run as a script (cmake -P), it prints the version.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt" project_line
     REGEX "^project\\(kwibo VERSION [0-9.]+ ")
if(NOT project_line MATCHES "^project\\(kwibo VERSION ([0-9.]+) ")
  message(FATAL_ERROR "no project(kwibo VERSION ...) in ${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt")
endif()
set(KWIBO_VERSION ${CMAKE_MATCH_1})
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${KWIBO_VERSION})
endif()
