# cmake -P script: fails when the ARM64 runtime calls a DLL function that no
# .def file of runtime/a64 lists, naming the functions to add. Without it the
# first sign would be a failed link at generation time.
# -DNM=llvm-nm -DOBJECTS=<objects;...> -DDEFINITIONS=<.def files;...> -DSTAMP=<file>
cmake_minimum_required(VERSION 3.16)
foreach(var NM OBJECTS DEFINITIONS STAMP)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckImports.cmake needs -D${var}=...")
  endif()
endforeach()

execute_process(COMMAND ${NM} --undefined-only --no-sort --format=just-symbols ${OBJECTS}
                OUTPUT_VARIABLE undefined RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${OBJECTS}")
endif()
string(REGEX MATCHALL "__imp_[A-Za-z0-9_@]+" imports "${undefined}")
list(TRANSFORM imports REPLACE "^__imp_" "")
list(REMOVE_DUPLICATES imports)

set(listed "")
foreach(definition ${DEFINITIONS})
  file(STRINGS ${definition} lines REGEX "^[ \t]+[A-Za-z_]")
  foreach(line ${lines})
    string(STRIP "${line}" name)
    list(APPEND listed ${name})
  endforeach()
endforeach()

set(missing "")
foreach(name ${imports})
  if(NOT name IN_LIST listed)
    list(APPEND missing ${name})
  endif()
endforeach()
if(missing)
  list(JOIN missing " " names)
  message(FATAL_ERROR "The ARM64 runtime calls functions no import library provides: ${names}. "
                      "Add each to the .def file of its DLL in runtime/a64.")
endif()
file(WRITE ${STAMP} "")
