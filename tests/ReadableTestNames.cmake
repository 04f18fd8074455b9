# Fails when a test of the build is listed with gtest's print of its
# parameter (raw bytes of a struct): discovery must use corvane_discover_tests.
# cmake -DCTEST=<ctest> -DBUILD_DIR=<build folder> -P ReadableTestNames.cmake
execute_process(COMMAND ${CTEST} -N --test-dir ${BUILD_DIR}
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed:\n${listing}")
endif()
string(REGEX MATCHALL "[^\n]*(GetParam\\(\\)|-byte object)[^\n]*" unreadable "${listing}")
if(unreadable)
  list(JOIN unreadable "\n" lines)
  message(FATAL_ERROR "Test names with the parameter's bytes:\n${lines}")
endif()
