# Install-time script: writes the desktop entry of res/desktop with the
# installed program's path in its Exec value, quoted and escaped as the
# desktop entry specification wants (the editor does the same for a user).
# In: SOURCE (the .desktop.in), PROGRAM (full path), DESTINATION (file).
cmake_policy(VERSION 3.25)
set(word "${PROGRAM}")
if(word MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" word "${word}")
  set(word "\"${word}\"")
endif()
string(REPLACE "\\" "\\\\" word "${word}")
string(REPLACE "%" "%%" word "${word}")
file(READ "${SOURCE}" entry)
string(REPLACE "@PROGRAM@" "${word}" entry "${entry}")
file(WRITE "${DESTINATION}" "${entry}")
message(STATUS "Installing: ${DESTINATION}")
