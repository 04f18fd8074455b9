#pragma once

#include "base/String.h"
#include "base/Vector.h"

namespace corvane::runtime {

// Option text split as a Windows command line: blanks separate, double
// quotes group and are removed, backslashes escape only before a quote;
// empty options are dropped.
Vector<WString> SplitJvmOptions(const WString& text);

// The options of an application ini file: each line split as option text,
// blank lines and lines starting with '#' skipped. UTF-8 (with or without
// BOM) or ANSI.
Vector<WString> ReadIniFileOptions(const WString& path);

// An option in the VM's 8-bit encoding (the ANSI code page), %VAR%
// references expanded. When the code page cannot hold it and its value
// after '=' names an existing file or folder, that path is given in its
// short (8.3) form.
AString ToVmOption(const WString& option);

}  // namespace corvane::runtime
