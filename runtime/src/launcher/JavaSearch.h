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

// The runtime the launcher should start: the first place of the order that
// has a qualifying runtime, and there the highest version. False when none.
bool FindJavaRuntime(const JavaSearchRequest& request, JavaRuntime& found);

// All runtimes a place offers, qualifying or not (exposed for diagnostics).
Vector<JavaRuntime> RuntimesOfPlace(JavaPlace place, const JavaSearchRequest& request);

}  // namespace corvane::runtime
