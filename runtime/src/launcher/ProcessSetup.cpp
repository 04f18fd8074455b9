#include "launcher/ProcessSetup.h"

#include <windows.h>

#include "base/Path.h"
#include "base/Text.h"
#include "contract/LauncherContract.h"
#include "launcher/Messages.h"

namespace corvane::runtime {

bool EnterWorkingDirectory(const WString& appDir, bool stayInCurrent, const WString& exeFolder, Failure& failure) {
    if (stayInCurrent) return true;
    WString folder = appDir.Empty() ? exeFolder : ResolvePath(exeFolder, ExpandEnvironment(appDir));
    if (!SetCurrentDirectoryW(folder.CStr())) return failure.Set(MsgFileAccess, folder, SystemErrorText(GetLastError()));
    return true;
}

void ApplyProcessPriority(int setting) {
    namespace priority = contract::Priority;
    const DWORD classes[priority::Count] = {
        REALTIME_PRIORITY_CLASS, HIGH_PRIORITY_CLASS,         ABOVE_NORMAL_PRIORITY_CLASS,
        NORMAL_PRIORITY_CLASS,   BELOW_NORMAL_PRIORITY_CLASS, IDLE_PRIORITY_CLASS};
    if (setting < 0 || setting >= priority::Count || setting == priority::Normal) return;
    SetPriorityClass(GetCurrentProcess(), classes[setting]);
}

bool RedirectStream(DWORD stream, const WString& file, bool append, Failure& failure) {
    WString path = FullPath(ExpandEnvironment(file));
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE handle = CreateFileW(path.CStr(), append ? FILE_APPEND_DATA : GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, append ? OPEN_ALWAYS : CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return failure.Set(MsgFileWrite, path, SystemErrorText(GetLastError()));
    // The handle stays open for the life of the process: it is the stream.
    SetStdHandle(stream, handle);
    return true;
}

}  // namespace corvane::runtime
