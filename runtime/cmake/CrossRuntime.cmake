# corvane_cross_runtime(<folder> <triplet>): compiles the runtime sources with
# <triplet>-g++ into ${CORVANE_PROGRAM_DIR}/<folder>, through the custom
# target corvane_runtime_<folder>.
#
# Every launcher carries the whole runtime, so its size is what counts: the
# library is optimised as one program (link-time optimisation) and handed to
# the generator as a single plain object, which the generator's ld links like
# any other (no plugin, no LTO at generation time). That lets the compiler
# inline and merge across files, and template code that every file used to
# carry its own copy of is kept once. Function sections stay off in that
# object: on x86-64 each one is padded to 16 bytes, which costs more than the
# few unused functions that --gc-sections could still drop.

set(CORVANE_RUNTIME_CXXFLAGS
  -std=c++17 -Oz -nostdinc++
  -fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-asynchronous-unwind-tables
  -fno-stack-protector
  -Wall -Wextra -Wpedantic
  -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX -D_WIN32_WINNT=0x0601
  -I${PROJECT_SOURCE_DIR} -I${CMAKE_CURRENT_SOURCE_DIR}/src)
if(CORVANE_WERROR)
  list(APPEND CORVANE_RUNTIME_CXXFLAGS -Werror)
endif()

# The relocatable link that runs the optimisation. Without the linker plugin:
# in a relocatable PE link, ld's plugin path discards COMDAT definitions
# (static locals of inline functions, inline variables) that the optimised
# code still refers to. -static-libgcc keeps the driver from adding undefined
# references to libgcc's frame registration, which a relocatable output would
# keep and every 32-bit launcher link would then fail on.
set(CORVANE_RUNTIME_LTO_LINKFLAGS
  -flto -flto-partition=one -fno-use-linker-plugin -flinker-output=nolto-rel
  -nostdlib -static-libgcc -r)

function(corvane_cross_compile compiler source object depfile out_var)
  get_filename_component(object_dir ${object} DIRECTORY)
  get_filename_component(depfile_dir ${depfile} DIRECTORY)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${object_dir} ${depfile_dir}
    COMMAND ${compiler} ${CORVANE_RUNTIME_CXXFLAGS} ${ARGN} -MD -MF ${depfile} -c ${source} -o ${object}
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

  # Intermediate code only; the machine code comes from the link below.
  set(lto_objects)
  foreach(source ${corvane_runtime_sources})
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR}/src ${source})
    string(REGEX REPLACE "\\.cpp$" ".o" relative ${relative})
    corvane_cross_compile(${compiler} ${source} ${object_root}/${relative}
      ${object_root}/${relative}.d object -flto)
    list(APPEND lto_objects ${object})
  endforeach()

  set(runtime_object ${object_root}/runtime.o)
  add_custom_command(
    OUTPUT ${runtime_object}
    COMMAND ${compiler} ${CORVANE_RUNTIME_CXXFLAGS} ${CORVANE_RUNTIME_LTO_LINKFLAGS} ${lto_objects}
            -o ${runtime_object}
    DEPENDS ${lto_objects}
    COMMENT "Optimising the ${folder} runtime as one object"
    VERBATIM)

  add_custom_command(
    OUTPUT ${tool_dir}/libruntime.a
    COMMAND ${CMAKE_COMMAND} -E make_directory ${tool_dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${tool_dir}/libruntime.a
    COMMAND ${ar_${folder}} rcs ${tool_dir}/libruntime.a ${runtime_object}
    DEPENDS ${runtime_object}
    COMMENT "Archiving ${folder}/libruntime.a"
    VERBATIM)

  corvane_cross_compile(${compiler} ${CMAKE_CURRENT_SOURCE_DIR}/src/entry/ConsoleEntry.cpp
    ${tool_dir}/c.o ${object_root}/entry/c.o.d console_entry)
  corvane_cross_compile(${compiler} ${CMAKE_CURRENT_SOURCE_DIR}/src/entry/WindowsEntry.cpp
    ${tool_dir}/w.o ${object_root}/entry/w.o.d windows_entry)

  add_custom_target(corvane_runtime_${folder} ALL
    DEPENDS ${tool_dir}/libruntime.a ${console_entry} ${windows_entry})
endfunction()

# corvane_clang_runtime(<folder> <triplet>): the runtime for a target that
# Debian's mingw-w64 gcc does not serve (ARM64), compiled with clang into
# ${CORVANE_PROGRAM_DIR}/<folder>, through the custom target
# corvane_runtime_<folder>. The gcc link above has no clang counterpart, so the
# sources become intermediate code merged by llvm-link and optimised as one
# module. Debian has no C runtime for that target either: the folder gets a
# start-up object of our own (start.o) and import libraries made from the
# .def files beside this file, which list only the functions the runtime
# calls.
function(corvane_clang_runtime folder triplet)
  find_program(CORVANE_CLANGXX NAMES clang++-14 clang++ REQUIRED)
  find_program(CORVANE_LLVM_LINK NAMES llvm-link-14 llvm-link REQUIRED)
  find_program(CORVANE_LLVM_AR NAMES llvm-ar-14 llvm-ar REQUIRED)
  find_program(CORVANE_LLVM_DLLTOOL NAMES llvm-dlltool-14 llvm-dlltool REQUIRED)
  find_program(CORVANE_LLVM_NM NAMES llvm-nm-14 llvm-nm REQUIRED)
  set(mingw_headers /usr/share/mingw-w64/include)
  if(NOT EXISTS ${mingw_headers}/windows.h)
    message(FATAL_ERROR "mingw-w64 headers not found in ${mingw_headers}: run scripts/install-deps.sh")
  endif()
  set(compiler ${CORVANE_CLANGXX} --target=${triplet} -isystem ${mingw_headers})
  set(object_root ${CMAKE_CURRENT_BINARY_DIR}/${folder})
  set(tool_dir ${CORVANE_PROGRAM_DIR}/${folder})

  set(bitcode_objects)
  foreach(source ${corvane_runtime_sources})
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR}/src ${source})
    string(REGEX REPLACE "\\.cpp$" ".bc" relative ${relative})
    corvane_cross_compile("${compiler}" ${source} ${object_root}/${relative}
      ${object_root}/${relative}.d object -flto)
    list(APPEND bitcode_objects ${object})
  endforeach()

  set(runtime_bitcode ${object_root}/runtime.bc)
  set(runtime_object ${object_root}/runtime.o)
  add_custom_command(
    OUTPUT ${runtime_object}
    COMMAND ${CORVANE_LLVM_LINK} ${bitcode_objects} -o ${runtime_bitcode}
    COMMAND ${CORVANE_CLANGXX} --target=${triplet} -Oz -c ${runtime_bitcode} -o ${runtime_object}
    DEPENDS ${bitcode_objects}
    COMMENT "Optimising the ${folder} runtime as one object"
    VERBATIM)

  add_custom_command(
    OUTPUT ${tool_dir}/libruntime.a
    COMMAND ${CMAKE_COMMAND} -E make_directory ${tool_dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${tool_dir}/libruntime.a
    COMMAND ${CORVANE_LLVM_AR} rcsD ${tool_dir}/libruntime.a ${runtime_object}
    DEPENDS ${runtime_object}
    COMMENT "Archiving ${folder}/libruntime.a"
    VERBATIM)

  corvane_cross_compile("${compiler}" ${CMAKE_CURRENT_SOURCE_DIR}/src/entry/ConsoleEntry.cpp
    ${tool_dir}/c.o ${object_root}/entry/c.o.d console_entry)
  corvane_cross_compile("${compiler}" ${CMAKE_CURRENT_SOURCE_DIR}/src/entry/WindowsEntry.cpp
    ${tool_dir}/w.o ${object_root}/entry/w.o.d windows_entry)
  corvane_cross_compile("${compiler}" ${CMAKE_CURRENT_SOURCE_DIR}/src/start/Startup.cpp
    ${tool_dir}/start.o ${object_root}/start/start.o.d start_object)

  set(import_libraries)
  set(definitions)
  foreach(dll kernel32 msvcrt)
    list(APPEND definitions ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${dll}.def)
    set(definition ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${dll}.def)
    set(library ${tool_dir}/lib${dll}.a)
    add_custom_command(
      OUTPUT ${library}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${tool_dir}
      COMMAND ${CORVANE_LLVM_DLLTOOL} -m arm64 -d ${definition} -l ${library}
      DEPENDS ${definition}
      COMMENT "Import library ${folder}/lib${dll}.a"
      VERBATIM)
    list(APPEND import_libraries ${library})
  endforeach()

  set(imports_checked ${object_root}/imports-checked)
  set(importing_objects ${runtime_object} ${console_entry} ${windows_entry} ${start_object})
  add_custom_command(
    OUTPUT ${imports_checked}
    COMMAND ${CMAKE_COMMAND} -DNM=${CORVANE_LLVM_NM}
            "-DOBJECTS=${importing_objects}"
            "-DDEFINITIONS=${definitions}" -DSTAMP=${imports_checked}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckImports.cmake
    DEPENDS ${importing_objects} ${definitions} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckImports.cmake
    COMMENT "Checking that runtime/${folder}/*.def list every function the runtime imports"
    VERBATIM)

  add_custom_target(corvane_runtime_${folder} ALL
    DEPENDS ${tool_dir}/libruntime.a ${console_entry} ${windows_entry} ${start_object} ${import_libraries}
            ${imports_checked})
endfunction()
