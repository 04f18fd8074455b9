#pragma once

#include "base/String.h"
#include "base/Vector.h"

namespace corvane::runtime {

// Splits a command line into arguments as the Windows C runtime does:
// blanks separate, double quotes group, 2n backslashes before a quote give n
// backslashes, 2n+1 give n and a literal quote, "" inside quotes gives ".
// With `hasProgramName` the first word (quoted or up to a blank) is dropped.
Vector<WString> SplitCommandLine(const wchar_t* commandLine, bool hasProgramName);

// One argument quoted so that SplitCommandLine gives it back unchanged.
WString QuoteCommandLineArgument(const WString& argument);

}  // namespace corvane::runtime
