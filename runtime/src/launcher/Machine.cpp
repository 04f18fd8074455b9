/*
 * Maps builds and PE machine values to processor names, and uses those names to explain which Java
 * runtimes were passed over.
 */
#include "launcher/Machine.h"

namespace corvane::runtime {

// The pointer size counts only when `arm` is false: (false, 4) gives I386, (false, 8) gives Amd64.
unsigned short MachineOfBuild(bool arm, unsigned pointerSize) {
    if (arm) return Machine::Arm64;
    return pointerSize == 8 ? Machine::Amd64 : Machine::I386;
}

const wchar_t* MachineName(unsigned short machine) {
    switch (machine) {
    case Machine::I386:
        return L"32-bit";
    case Machine::Amd64:
        return L"64-bit";
    case Machine::Arm64:
        return L"ARM64";
    default:
        return L"other processor";
    }
}

WString ForeignRuntimeNote(const Vector<ForeignRuntime>& foreign, unsigned short launcherMachine) {
    if (foreign.Empty()) return WString();
    WString note =
        WString(L"Skipped Java runtimes of another bitness (this launcher is ") + MachineName(launcherMachine) + L"):";
    // Two entries read " C:\a\jvm.dll (32-bit, 1.8); D:\b\jvm.dll (ARM64)", the second one having
    // no known version.
    for (int i = 0; i < foreign.Count(); ++i) {
        note += i ? L"; " : L" ";
        note += foreign[i].jvmDll + L" (" + MachineName(foreign[i].machine);
        if (!foreign[i].version.Empty()) note += WString(L", ") + foreign[i].version;
        note += L")";
    }
    return note;
}

}  // namespace corvane::runtime
