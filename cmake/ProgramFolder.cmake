# Fills the tool folders of the program folder (design: "The program folder")
# from Debian's mingw-w64 packages and compiles the expected tool digests into
# the core. The launcher runtime's own c.o, w.o and libruntime.a come from
# runtime/ (targets corvane_runtime_w32 / corvane_runtime_w64), and so does
# everything in a64/ besides the LLVM tools and cpp (corvane_runtime_a64).
include_guard(GLOBAL)

set(CORVANE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

# Libraries and startup objects of the link line besides the runtime's own.
set(CORVANE_TOOLCHAIN_FILES
  crt2.o crtbegin.o crtend.o
  libmingw32.a libgcc.a libmoldname.a libmingwex.a libmsvcrt.a
  libgdi32.a libuser32.a libkernel32.a libadvapi32.a libshell32.a libcomctl32.a)

# Copies `source` to `destination` at build time; the output is appended to
# the list named by `outputs`.
function(corvane_copy_into_program_folder source destination outputs)
  add_custom_command(
    OUTPUT ${destination}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${destination}
    DEPENDS ${source}
    COMMENT "Program folder: ${destination}"
    VERBATIM)
  set(${outputs} ${${outputs}} ${destination} PARENT_SCOPE)
endfunction()

# Our resource preprocessor, which every tool folder's resource compiler runs.
function(corvane_copy_preprocessor folder outputs)
  add_custom_command(
    OUTPUT ${folder}/cpp
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:corvane_rcpp> ${folder}/cpp
    DEPENDS corvane_rcpp
    COMMENT "Program folder: ${folder}/cpp"
    VERBATIM)
  set(${outputs} ${${outputs}} ${folder}/cpp PARENT_SCOPE)
endfunction()

function(corvane_find_mingw_tool variable triplet tool)
  find_program(${variable} ${triplet}-${tool})
  if(NOT ${variable})
    message(FATAL_ERROR "${triplet}-${tool} not found: run scripts/install-deps.sh (mingw-w64 packages)")
  endif()
endfunction()

# The startup objects and libraries of the link line, from the cross
# compiler of `triplet`, into the tool folder `platform`.
function(corvane_copy_toolchain_files platform triplet outputs)
  set(copied "")
  corvane_find_mingw_tool(CORVANE_${platform}_GCC ${triplet} gcc)
  foreach(name ${CORVANE_TOOLCHAIN_FILES})
    execute_process(COMMAND ${CORVANE_${platform}_GCC} -print-file-name=${name}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "${triplet}: ${name} not found (${path})")
    endif()
    get_filename_component(path ${path} REALPATH)
    corvane_copy_into_program_folder(${path} ${CORVANE_PROGRAM_DIR}/${platform}/${name} copied)
  endforeach()
  set(${outputs} ${${outputs}} ${copied} PARENT_SCOPE)
endfunction()

# One tool folder: windres and ld as real files, our own preprocessor as cpp
# (nothing in the folder refers to the build host), the startup objects and
# libraries. Adds the created files to `outputs`.
function(corvane_fill_tool_folder platform triplet outputs)
  set(folder ${CORVANE_PROGRAM_DIR}/${platform})
  set(created "")
  corvane_find_mingw_tool(CORVANE_${platform}_WINDRES ${triplet} windres)
  corvane_find_mingw_tool(CORVANE_${platform}_LD ${triplet} ld)

  corvane_copy_into_program_folder(${CORVANE_${platform}_WINDRES} ${folder}/windres created)
  corvane_copy_into_program_folder(${CORVANE_${platform}_LD} ${folder}/ld created)

  corvane_copy_preprocessor(${folder} created)

  corvane_copy_toolchain_files(${platform} ${triplet} created)

  set(CORVANE_${platform}_WINDRES_COPY ${folder}/windres PARENT_SCOPE)
  set(CORVANE_${platform}_LD_COPY ${folder}/ld PARENT_SCOPE)
  set(${outputs} ${${outputs}} ${created} PARENT_SCOPE)
endfunction()

# The ARM64 tool folder: binutils cannot link ARM64 PE files, so LLVM's
# resource compiler and linker take the places of windres and ld, copied in as
# real files under those names (each picks its mode from the name it is
# started by). They load the host's LLVM library, which the package therefore
# depends on. cpp is ours, as in the other folders.
function(corvane_fill_llvm_tool_folder platform outputs)
  set(folder ${CORVANE_PROGRAM_DIR}/${platform})
  set(created "")
  foreach(tool windres ld)
    if(tool STREQUAL windres)
      find_program(CORVANE_${platform}_${tool}_FOUND NAMES llvm-windres-14 llvm-windres)
    else()
      find_program(CORVANE_${platform}_${tool}_FOUND NAMES ld.lld-14 ld.lld)
    endif()
    if(NOT CORVANE_${platform}_${tool}_FOUND)
      message(FATAL_ERROR "LLVM's ${tool} for ${platform} not found: run scripts/install-deps.sh (llvm-14, lld-14)")
    endif()
    get_filename_component(real ${CORVANE_${platform}_${tool}_FOUND} REALPATH)
    corvane_copy_into_program_folder(${real} ${folder}/${tool} created)
  endforeach()
  corvane_copy_preprocessor(${folder} created)
  set(CORVANE_${platform}_WINDRES_COPY ${folder}/windres PARENT_SCOPE)
  set(CORVANE_${platform}_LD_COPY ${folder}/ld PARENT_SCOPE)
  set(${outputs} ${${outputs}} ${created} PARENT_SCOPE)
endfunction()

set(CORVANE_PROGRAM_FOLDER_FILES "")
set(CORVANE_a64_WINDRES_COPY "")
set(CORVANE_a64_LD_COPY "")
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsToolFolders.cmake)
else()
  corvane_fill_tool_folder(w32 i686-w64-mingw32 CORVANE_PROGRAM_FOLDER_FILES)
  corvane_fill_tool_folder(w64 x86_64-w64-mingw32 CORVANE_PROGRAM_FOLDER_FILES)
  corvane_fill_llvm_tool_folder(a64 CORVANE_PROGRAM_FOLDER_FILES)

  # The archive tool of the manifest reader; the 32-bit folder serves both.
  find_program(CORVANE_UNZIP unzip)
  if(NOT CORVANE_UNZIP)
    message(FATAL_ERROR "unzip not found: run scripts/install-deps.sh")
  endif()
  get_filename_component(CORVANE_UNZIP_REAL ${CORVANE_UNZIP} REALPATH)
  corvane_copy_into_program_folder(${CORVANE_UNZIP_REAL} ${CORVANE_PROGRAM_DIR}/w32/unzip CORVANE_PROGRAM_FOLDER_FILES)
endif()

# The digests of the tools as placed, compiled into the core.
set(CORVANE_TOOL_DIGESTS_HEADER ${CORVANE_GENERATED_DIR}/ExpectedToolDigests.h)
add_custom_command(
  OUTPUT ${CORVANE_TOOL_DIGESTS_HEADER}
  COMMAND ${CMAKE_COMMAND}
          -DW32_WINDRES=${CORVANE_w32_WINDRES_COPY} -DW32_LD=${CORVANE_w32_LD_COPY}
          -DW64_WINDRES=${CORVANE_w64_WINDRES_COPY} -DW64_LD=${CORVANE_w64_LD_COPY}
          -DA64_WINDRES=${CORVANE_a64_WINDRES_COPY} -DA64_LD=${CORVANE_a64_LD_COPY}
          -DOUTPUT=${CORVANE_TOOL_DIGESTS_HEADER}
          -P ${PROJECT_SOURCE_DIR}/cmake/WriteToolDigests.cmake
  DEPENDS ${CORVANE_w32_WINDRES_COPY} ${CORVANE_w32_LD_COPY} ${CORVANE_w64_WINDRES_COPY} ${CORVANE_w64_LD_COPY}
          ${CORVANE_a64_WINDRES_COPY} ${CORVANE_a64_LD_COPY}
          ${PROJECT_SOURCE_DIR}/cmake/WriteToolDigests.cmake
  COMMENT "Computing the expected tool digests"
  VERBATIM)
add_custom_target(corvane_tool_digests DEPENDS ${CORVANE_TOOL_DIGESTS_HEADER})
add_custom_target(corvane_tool_folders ALL DEPENDS ${CORVANE_PROGRAM_FOLDER_FILES})

target_include_directories(corvane_core PRIVATE ${CORVANE_GENERATED_DIR})
add_dependencies(corvane_core corvane_tool_digests)
