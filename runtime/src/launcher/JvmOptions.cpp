/*
 * Turns configured option text into the strings the VM is created with. Text from a setting or an
 * ini file is split into wide strings first, and ToVmOption then expands and narrows them one at a
 * time.
 */
#include "launcher/JvmOptions.h"

#include "base/FileData.h"
#include "base/Path.h"
#include "base/Text.h"
#include "launcher/CommandLine.h"

namespace corvane::runtime {

namespace {

constexpr int IniFileLimit = 1024 * 1024;

}  // namespace

Vector<WString> SplitJvmOptions(const WString& text) {
    // An empty pair of quotes names no option.
    Vector<WString> options;
    for (WString& option : SplitCommandLine(text.CStr(), false))
        if (!option.Empty()) options.Push(Move(option));
    return options;
}

// An unreadable file gives an empty list, the same as a file without options.
Vector<WString> ReadIniFileOptions(const WString& path) {
    Vector<WString> options;
    AString data;
    if (!ReadFileData(path, data, IniFileLimit)) return options;
    // With the byte order mark left in, the first line would not be recognised as a '#' comment.
    int start = data.StartsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < data.Length()) {
        // For "-Xa\n-Xb" the first end is 3 and start becomes 4; no newline follows, so end is the
        // length 7 and start becomes 8, which ends the loop.
        int end = data.Find('\n', start);
        if (end < 0) end = data.Length();
        AString line = data.Substring(start, end - start).Trimmed();
        start = end + 1;
        if (line.Empty() || line[0] == '#') continue;
        options.AppendAll(SplitJvmOptions(FromNarrow(line.CStr(), line.Length())));
    }
    return options;
}

AString ToVmOption(const WString& option) {
    WString expanded = ExpandEnvironment(option);
    bool lossless = true;
    AString narrow = ToAnsi(expanded, &lossless);
    if (lossless) return narrow;
    // For "-Dhome=C:\x" equals is 6: "-Dhome=" stays as it is and only the path after it is
    // shortened.
    int equals = expanded.Find(L'=');
    if (equals < 0) return narrow;
    WString value = expanded.Substring(equals + 1);
    if (!FileExists(value) && !FolderExists(value)) return narrow;
    return ToAnsi(expanded.Substring(0, equals + 1) + ShortPath(value));
}

}  // namespace corvane::runtime
