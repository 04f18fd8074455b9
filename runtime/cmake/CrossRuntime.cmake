# corvane_cross_runtime(<folder> <triplet>): compiles the runtime sources with
# <triplet>-g++ into ${CORVANE_PROGRAM_DIR}/<folder>, through the custom
# target corvane_runtime_<folder>.

set(CORVANE_RUNTIME_CXXFLAGS
  -std=c++17 -Os -nostdinc++
  -fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-asynchronous-unwind-tables
  -fno-stack-protector -ffunction-sections -fdata-sections
  -Wall -Wextra -Wpedantic
  -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX -D_WIN32_WINNT=0x0601
  -I${PROJECT_SOURCE_DIR} -I${CMAKE_CURRENT_SOURCE_DIR}/src)
if(CORVANE_WERROR)
  list(APPEND CORVANE_RUNTIME_CXXFLAGS -Werror)
endif()

function(corvane_cross_compile compiler source object depfile out_var)
  get_filename_component(object_dir ${object} DIRECTORY)
  get_filename_component(depfile_dir ${depfile} DIRECTORY)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${object_dir} ${depfile_dir}
    COMMAND ${compiler} ${CORVANE_RUNTIME_CXXFLAGS} -MD -MF ${depfile} -c ${source} -o ${object}
    DEPENDS ${source}
    DEPFILE ${depfile}
    COMMENT "Cross-compiling ${object}"
    VERBATIM)
  set(${out_var} ${object} PARENT_SCOPE)
endfunction()

function(corvane_cross_runtime folder triplet)
  find_program(cxx_${folder} ${triplet}-g++ REQUIRED)
  find_program(ar_${folder} ${triplet}-ar REQUIRED)
  set(compiler ${cxx_${folder}})
  set(object_root ${CMAKE_CURRENT_BINARY_DIR}/${folder})
  set(tool_dir ${CORVANE_PROGRAM_DIR}/${folder})

  set(library_objects)
  foreach(source ${corvane_runtime_sources})
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR}/src ${source})
    string(REGEX REPLACE "\\.cpp$" ".o" relative ${relative})
    corvane_cross_compile(${compiler} ${source} ${object_root}/${relative}
      ${object_root}/${relative}.d object)
    list(APPEND library_objects ${object})
  endforeach()

  add_custom_command(
    OUTPUT ${tool_dir}/libruntime.a
    COMMAND ${CMAKE_COMMAND} -E make_directory ${tool_dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${tool_dir}/libruntime.a
    COMMAND ${ar_${folder}} rcs ${tool_dir}/libruntime.a ${library_objects}
    DEPENDS ${library_objects}
    COMMENT "Archiving ${folder}/libruntime.a"
    VERBATIM)

  corvane_cross_compile(${compiler} ${CMAKE_CURRENT_SOURCE_DIR}/src/entry/ConsoleEntry.cpp
    ${tool_dir}/c.o ${object_root}/entry/c.o.d console_entry)
  corvane_cross_compile(${compiler} ${CMAKE_CURRENT_SOURCE_DIR}/src/entry/WindowsEntry.cpp
    ${tool_dir}/w.o ${object_root}/entry/w.o.d windows_entry)

  add_custom_target(corvane_runtime_${folder} ALL
    DEPENDS ${tool_dir}/libruntime.a ${console_entry} ${windows_entry})
endfunction()
