#pragma once

#include "base/String.h"

namespace corvane::runtime {

// Facts about a Java runtime read from its files.

// JAVA_VERSION of the runtime's `release` file, looked for in `home` and
// its parent (a JDK 8 keeps it beside its jre folder); empty when none.
WString ReleaseFileVersion(const WString& home);

// The processor a DLL's PE image is built for (IMAGE_FILE_MACHINE_...); 0
// when it is no PE image.
unsigned short ImageMachine(const WString& dllPath);

// home\bin\<vm>\jvm.dll or home\jre\bin\<vm>\jvm.dll for the first VM name of
// the list that exists; empty when none does.
WString FindJvmDll(const WString& home, const wchar_t* const* vmNames, int vmCount);

// The runtime folder above bin\<vm>\jvm.dll.
WString RuntimeHomeOf(const WString& jvmDll);

}  // namespace corvane::runtime
