/*
 * Supplies the last OS error code when the thrower gives none.
 */
#include "core/project/Errors.h"

#include "platform/System.h"

namespace corvane {

Win32Exception::Win32Exception(const char* location, int line)
    : Win32Exception(location, line, platform::LastErrorCode()) {}

}  // namespace corvane
