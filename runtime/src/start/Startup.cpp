// start.o of the ARM64 tool folder: Debian has no mingw-w64 C runtime for
// ARM64, so this is the little of one that launchers need. The linker enters
// at mainCRTStartup (console) or WinMainCRTStartup (graphical); c.o defines
// main and w.o WinMain, so each link finds only one of the two.
#include <windows.h>

extern "C" {

using Routine = void (*)();

// Made by the linker, as for gcc: -1, the constructors, a null end.
extern Routine __CTOR_LIST__[];

// C++ lets no program call main; the entry reaches it by its symbol.
int ConsoleMain() __asm__("main") __attribute__((weak));
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) __attribute__((weak));

namespace {

struct ExitRoutine {
    Routine routine;
    ExitRoutine* next;
};

ExitRoutine* exitRoutines = nullptr;

// In gcc's order: the list is built so that the last constructor runs first.
void RunConstructors() {
    unsigned count = 0;
    while (__CTOR_LIST__[count + 1] != nullptr) ++count;
    for (unsigned i = count; i > 0; --i) __CTOR_LIST__[i]();
}

// Routines registered during the exit ones run too, latest first.
[[noreturn]] void Finish(int exitCode) {
    while (exitRoutines != nullptr) {
        ExitRoutine* entry = exitRoutines;
        exitRoutines = entry->next;
        entry->routine();
        HeapFree(GetProcessHeap(), 0, entry);
    }
    ExitProcess(static_cast<UINT>(exitCode));
}

}  // namespace

int atexit(Routine routine) {
    auto* entry = static_cast<ExitRoutine*>(HeapAlloc(GetProcessHeap(), 0, sizeof(ExitRoutine)));
    if (entry == nullptr) return -1;
    *entry = {routine, exitRoutines};
    exitRoutines = entry;
    return 0;
}

[[noreturn]] void mainCRTStartup() {
    RunConstructors();
    Finish(ConsoleMain());
}

// w.o ignores WinMain's arguments; they are given as a C runtime would.
[[noreturn]] void WinMainCRTStartup() {
    RunConstructors();
    char noArguments[] = "";
    Finish(WinMain(GetModuleHandleW(nullptr), nullptr, noArguments, SW_SHOWDEFAULT));
}

}  // extern "C"

// The compiler calls __chkstk before it lowers the stack by more than a page,
// with the size in 16-byte units in x15: each page below is touched in turn,
// so the guard page moves down before it can be skipped. Only x16 and x17
// may change.
asm(R"(
    .text
    .globl __chkstk
    .p2align 2
__chkstk:
    lsl     x16, x15, #4
    mov     x17, sp
1:
    sub     x17, x17, #4096
    ldr     xzr, [x17]
    subs    x16, x16, #4096
    b.gt    1b
    ret
)");
