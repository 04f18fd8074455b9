#pragma once

#include "base/String.h"
#include "base/Vector.h"
#include "contract/LauncherContract.h"

namespace corvane::runtime {

struct JavaRuntime {
    WString jvmDll;
    WString home;
    WString version;  // empty when no version could be read
};

// Where to look, as the digits of the search order name them.
using JavaPlace = contract::JavaPlace::type;

struct JavaSearchRequest {
    WString searchOrder;     // digits "0".."5"; others are ignored
    WString minimumVersion;  // empty accepts any
    WString privateJvmDll;   // the private runtime's jvm.dll, as configured
    WString baseFolder;      // what a relative private path is taken against
};

// A runtime that would have qualified but for its jvm.dll being built for
// another processor than the launcher.
struct ForeignRuntime {
    WString jvmDll;
    WString version;
    unsigned short machine;  // IMAGE_FILE_MACHINE_...
};

// The runtime the launcher should start: the first place of the order that
// has a qualifying runtime, and there the highest version. False when none;
// then `foreign` (when given) lists what was passed over for its bitness.
bool FindJavaRuntime(const JavaSearchRequest& request, JavaRuntime& found, Vector<ForeignRuntime>* foreign = nullptr);

// One line naming the runtimes passed over for their bitness and why; empty
// when there are none.
WString ForeignRuntimeNote(const Vector<ForeignRuntime>& foreign);

// All runtimes a place offers, qualifying or not (exposed for diagnostics).
Vector<JavaRuntime> RuntimesOfPlace(JavaPlace place, const JavaSearchRequest& request);

}  // namespace corvane::runtime
