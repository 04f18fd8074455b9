# The installed programs keep res/, w32/ and w64/ beside themselves, exactly as
# in the build's program folder, so the whole folder is installed as one tree
# under lib/corvane; bin/ only holds relative links to the programs, which the
# programs resolve (/proc/self/exe) to find their folder. Nothing in the tree
# names the install prefix, so it can be moved as a whole.

set(CORVANE_INSTALL_PROGRAM_DIR lib/corvane)

# bin/<name> -> ../lib/corvane/<name>
function(corvane_install_program_link name)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${name}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK \"../${CORVANE_INSTALL_PROGRAM_DIR}/${name}\" \"\${link}\" SYMBOLIC)
    message(STATUS \"Installing: \${link}\")
  ")
endfunction()
