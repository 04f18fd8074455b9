# Configures two small projects with corvane_add_area: one whose areas are all
# there must configure, one that names a missing folder must fail and say which.
# Run with -DSOURCE_DIR=<source tree> -DWORK_DIR=<scratch folder>.

function(configure_fixture name areas result_var output_var)
  set(root ${WORK_DIR}/missing-area/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/present)
  file(WRITE ${root}/present/CMakeLists.txt "")
  set(lines "cmake_minimum_required(VERSION 3.25)\nproject(fixture NONE)\n")
  string(APPEND lines "include(${SOURCE_DIR}/cmake/Areas.cmake)\n")
  foreach(area ${areas})
    string(APPEND lines "corvane_add_area(${area})\n")
  endforeach()
  file(WRITE ${root}/CMakeLists.txt "${lines}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${root} -B ${root}/build
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

configure_fixture(complete "present" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "A project with every area failed to configure:\n${output}")
endif()

configure_fixture(incomplete "present;absent" result output)
if(result EQUAL 0)
  message(FATAL_ERROR "A project with a missing area configured:\n${output}")
endif()
if(NOT output MATCHES "Source folder absent/ or its CMakeLists.txt is missing")
  message(FATAL_ERROR "The failure does not name the missing area:\n${output}")
endif()
