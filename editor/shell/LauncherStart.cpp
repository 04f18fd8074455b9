#include "editor/shell/LauncherStart.h"

#include <QStandardPaths>

namespace corvane::editor {

namespace {

// What Wine prints when it cannot run a program at all, and what that means.
struct WineFailureSign {
    const char* text;
    bool lacks32Bit;  // a sign of a Wine that has no 32-bit support
};

constexpr WineFailureSign WineFailureSigns[] = {
    {"wine32 is missing", true},                  // Debian's wine script
    {"load_wow64_ntdll", true},                   // a 64-bit Wine without 32-bit libraries
    {"Bad EXE format", false},                    // a Wine of the other width only
    {"Application could not be started", false},  // Wine's start program gave up
    {"could not load kernel32.dll", false},
    {"could not exec the wine loader", false},
};

}  // namespace

QString WineProgram() { return QStandardPaths::findExecutable(QStringLiteral("wine")); }

bool IsWindows64() { return !WineProgram().isEmpty(); }

QString NoLauncherHostReason() {
    return QStringLiteral("Wine was not found on PATH, so a Windows launcher cannot be started on this system.");
}

QString WineDebugKeepingLoadErrors(const QString& userSetting) {
    // Unset, Wine prints every error already; setting it would also hide
    // Debian's hint, which its script leaves out once WINEDEBUG holds "-all".
    if (userSetting.isEmpty()) return {};
    // Wine applies the channels in order, so the last word on "module" holds.
    return userSetting + QStringLiteral(",err+module");
}

QString WineStartFailure(const QString& output, bool is32Bit, bool failed) {
    bool lacks32Bit = false;
    bool otherSign = false;
    for (const WineFailureSign& sign : WineFailureSigns) {
        if (!output.contains(QLatin1String(sign.text))) continue;
        // Debian's script gives its hint on every run: it tells nothing of a
        // 64-bit program, and a 32-bit one never ran, whatever Wine returned.
        if (sign.lacks32Bit)
            lacks32Bit = lacks32Bit || is32Bit;
        else
            otherSign = true;
    }
    if (lacks32Bit)
        return QStringLiteral(
            "Wine on this system cannot run 32-bit programs. Install its 32-bit part, or try the "
            "64-bit executable.");
    if (!otherSign || !failed) return {};
    if (is32Bit)
        return QStringLiteral(
            "Wine could not start this 32-bit program. A Wine without 32-bit support cannot run "
            "it: install its 32-bit part, or try the 64-bit executable.");
    return QStringLiteral("Wine could not start the program; its own messages are in the console.");
}

}  // namespace corvane::editor
