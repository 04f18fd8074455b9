# The tool folders of the Windows program folder: windres.exe and ld.exe
# built for a Windows host from Debian's binutils-source by
# scripts/build-windows-binutils.sh (cached outside the build folder, built
# when missing), our own preprocessor as cpp.exe, and the startup objects and
# libraries as on Linux. Included by ProgramFolder.cmake, after tools/.
corvane_copy_toolchain_files(w32 i686-w64-mingw32 CORVANE_PROGRAM_FOLDER_FILES)
corvane_copy_toolchain_files(w64 x86_64-w64-mingw32 CORVANE_PROGRAM_FOLDER_FILES)

# cpp.exe: our own preprocessor (tools/rcpp), built for the Windows host,
# with UTF-8 as its code page like the binutils that start it.
target_sources(corvane_rcpp PRIVATE ${CORVANE_UTF8_CODE_PAGE_RC})
foreach(platform w32 w64)
  add_custom_command(
    OUTPUT ${CORVANE_PROGRAM_DIR}/${platform}/cpp.exe
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:corvane_rcpp> ${CORVANE_PROGRAM_DIR}/${platform}/cpp.exe
    DEPENDS corvane_rcpp
    COMMENT "Program folder: ${platform}/cpp.exe"
    VERBATIM)
  list(APPEND CORVANE_PROGRAM_FOLDER_FILES ${CORVANE_PROGRAM_DIR}/${platform}/cpp.exe)
endforeach()

option(CORVANE_WINDOWS_TOOLS
       "Put the Windows-hosted windres.exe and ld.exe into the tool folders (builds binutils once, 10+ minutes)" ON)
if(NOT CORVANE_WINDOWS_TOOLS)
  # Without them the program folder cannot build launchers: the expected
  # digests stay empty and generation reports the missing tools.
  foreach(platform w32 w64)
    set(CORVANE_${platform}_WINDRES_COPY "")
    set(CORVANE_${platform}_LD_COPY "")
  endforeach()
  return()
endif()

set(CORVANE_WINDOWS_BINUTILS_SCRIPT ${PROJECT_SOURCE_DIR}/scripts/build-windows-binutils.sh)
set(CORVANE_WINDOWS_BINUTILS_CACHE "" CACHE PATH
    "Cache root of the Windows-hosted binutils (empty: ~/.cache/corvane)")
execute_process(
  COMMAND ${CORVANE_WINDOWS_BINUTILS_SCRIPT} --print-folder ${CORVANE_WINDOWS_BINUTILS_CACHE}
  OUTPUT_VARIABLE CORVANE_WINDOWS_BINUTILS_DIR OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE result)
# A changed recipe names another cache folder.
file(GLOB binutils_recipe CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/windows-binutils/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CORVANE_WINDOWS_BINUTILS_SCRIPT} ${binutils_recipe})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Windows-hosted binutils: install binutils-source (scripts/install-deps.sh)")
endif()
if(NOT EXISTS ${CORVANE_WINDOWS_BINUTILS_DIR}/complete)
  message(STATUS "Windows-hosted binutils missing in ${CORVANE_WINDOWS_BINUTILS_DIR}: the build makes them (10+ minutes)")
endif()

set(binutils_outputs "")
foreach(platform w32 w64)
  list(APPEND binutils_outputs ${CORVANE_WINDOWS_BINUTILS_DIR}/${platform}/windres.exe
                               ${CORVANE_WINDOWS_BINUTILS_DIR}/${platform}/ld.exe)
endforeach()
add_custom_command(
  OUTPUT ${binutils_outputs}
  COMMAND ${CORVANE_WINDOWS_BINUTILS_SCRIPT} ${CORVANE_WINDOWS_BINUTILS_CACHE}
  COMMENT "Building windres.exe and ld.exe for the Windows host (cached)"
  USES_TERMINAL
  VERBATIM)

foreach(platform w32 w64)
  set(folder ${CORVANE_PROGRAM_DIR}/${platform})
  foreach(tool windres ld)
    corvane_copy_into_program_folder(${CORVANE_WINDOWS_BINUTILS_DIR}/${platform}/${tool}.exe ${folder}/${tool}.exe
                                     CORVANE_PROGRAM_FOLDER_FILES)
  endforeach()
  set(CORVANE_${platform}_WINDRES_COPY ${folder}/windres.exe)
  set(CORVANE_${platform}_LD_COPY ${folder}/ld.exe)
endforeach()
