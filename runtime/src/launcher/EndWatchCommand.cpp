/*
 * Carries the launcher's request to its watcher process as text: Format writes the switch and a
 * row of decimal numbers, and Parse reads them back by position. Each has its own field list, and
 * the two must keep the same order.
 */
#include "launcher/EndWatchCommand.h"

#include "base/Text.h"
#include "contract/LauncherContract.h"

namespace corvane::runtime {

WString EndWatchSwitchText() { return FromUtf16(contract::EndWatchSwitch); }

unsigned long long ProcessCreationTime(HANDLE process) {
    FILETIME creation, exit, kernel, user;
    if (!GetProcessTimes(process, &creation, &exit, &kernel, &user)) return 0;
    return static_cast<unsigned long long>(creation.dwHighDateTime) << 32 | creation.dwLowDateTime;
}

namespace {

// The switch, the process id and its creation time, which tells the process from a later one given
// the same id.
constexpr int ProcessFields = 3;

WString Number(unsigned long long value) { return IntToText(static_cast<long long>(value)); }

}  // namespace

bool EndWatchCommand::Parse(const Vector<WString>& arguments) {
    int count = arguments.Count();
    if ((count != ProcessFields && count != ProcessFields + contract::EndWatchFields) ||
        arguments[0] != EndWatchSwitchText())
        return false;
    unsigned long long id = 0;
    // The range is checked before the cast, which would otherwise cut a larger number down to some
    // other process's id.
    if (!TextToUnsigned(arguments[1], id) || id > 0xFFFFFFFFULL || !TextToUnsigned(arguments[2], creationTime))
        return false;
    processId = static_cast<DWORD>(id);
    // The short form keeps the defaults: JARs are deleted, no service, no handles.
    if (count == ProcessFields) return true;
    unsigned long long deletes = 0;
    unsigned long long asService = 0;
    unsigned long long* fields[] = {&deletes,     &asService,   &outRead, &errRead,
                                    &outOriginal, &errOriginal, &ready,   &endReported};
    static_assert(sizeof(fields) / sizeof(fields[0]) == contract::EndWatchFields);
    for (int i = 0; i < contract::EndWatchFields; ++i)
        if (!TextToUnsigned(arguments[ProcessFields + i], *fields[i])) return false;
    deleteJars = deletes == 1;
    service = asService == 1;
    return true;
}

WString EndWatchCommand::Format() const {
    const unsigned long long fields[] = {processId, creationTime, deleteJars,  service, outRead,
                                         errRead,   outOriginal,  errOriginal, ready,   endReported};
    // One less than ProcessFields because the switch is text and not in the array: 3 - 1 + 8 = 10
    // numbers.
    static_assert(sizeof(fields) / sizeof(fields[0]) == ProcessFields - 1 + contract::EndWatchFields);
    WString text = EndWatchSwitchText();
    for (unsigned long long field : fields) text += WString(L" ") + Number(field);
    return text;
}

}  // namespace corvane::runtime
