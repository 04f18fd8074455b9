#pragma once

#include "base/String.h"
#include "base/Vector.h"

namespace corvane::runtime {

// The class path entries of the ";"-separated setting: %VAR% references
// expanded, relative entries taken against `baseFolder`, a folder replaced
// by every .jar/.zip below it (depth first, by name), "folder\*" by the
// archives directly in it; then the `extra` files.
Vector<WString> BuildClassPath(const WString& setting, const WString& baseFolder, const Vector<WString>& extra);

// The option text for the VM: "-Djava.class.path=" and the entries joined by
// ";", each in its short (8.3) form when the ANSI code page cannot hold it.
WString ClassPathOption(const Vector<WString>& entries);

}  // namespace corvane::runtime
