# corvane_add_area(<dir>): adds the source folder <dir> of the calling folder.
# A missing area is a broken checkout: configuring stops rather than build less.
function(corvane_add_area dir)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    message(FATAL_ERROR "Source folder ${dir}/ or its CMakeLists.txt is missing.")
  endif()
  add_subdirectory(${dir})
endfunction()
