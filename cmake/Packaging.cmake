# The packages: a .deb (the program folder under /usr/lib/corvane, /usr/bin
# links, desktop integration, man pages) and a .tar.gz of the same tree, which
# is relocatable because every link in it is relative. Made by the "package"
# target: cmake --build build --target package.
include_guard(GLOBAL)

set(CORVANE_PACKAGE_MAINTAINER "Corvane developers <corvane@brenmoor.example>"
    CACHE STRING "Maintainer field of the .deb")

set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VENDOR Brenmoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${CORVANE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Java application launcher generator for Windows")
set(CPACK_PACKAGE_DESCRIPTION
    "Corvane turns a Java application into native Windows launchers. A project
file describes the application once: its JAR files and main class, the Java
runtime it needs and how to find it, JVM options, service settings, splash
screen, version information and messages in several languages. The command
corvanec and the editor corvane generate a 32-bit, a 64-bit and an ARM64
launcher from it with the resource compiler and linker that come with the
package. The ARM64 tools are LLVM's resource compiler and linker, which load
the system's LLVM library: hence the dependency on libllvm.")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES TRUE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wine, osslsigncode")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
