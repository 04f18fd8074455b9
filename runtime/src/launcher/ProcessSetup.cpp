/*
 * Sets up the process environment the application will run in: its current directory, its priority
 * class and the files behind its standard streams. Relative stream files are resolved against the
 * current directory, so EnterWorkingDirectory has to run before RedirectStandardStreams. Both
 * report a failed step through Failure, while a priority that cannot be set is passed over.
 */
#include "launcher/ProcessSetup.h"

#include <windows.h>

#include "base/Path.h"
#include "base/Text.h"
#include "contract/LauncherContract.h"
#include "launcher/Messages.h"

namespace corvane::runtime {

bool EnterWorkingDirectory(const WString& appDir, bool stayInCurrent, const WString& exeFolder, Failure& failure) {
    if (stayInCurrent) return true;
    // Variables are expanded before the path is resolved, so one that expands to an absolute path
    // can work too.
    WString folder = appDir.Empty() ? exeFolder : ResolvePath(exeFolder, ExpandEnvironment(appDir));
    if (!SetCurrentDirectoryW(folder.CStr()))
        return failure.Set(MsgFileAccess, folder, SystemErrorText(GetLastError()));
    return true;
}

void ApplyProcessPriority(int setting) {
    namespace priority = contract::Priority;
    const DWORD classes[priority::Count] = {REALTIME_PRIORITY_CLASS,     HIGH_PRIORITY_CLASS,
                                            ABOVE_NORMAL_PRIORITY_CLASS, NORMAL_PRIORITY_CLASS,
                                            BELOW_NORMAL_PRIORITY_CLASS, IDLE_PRIORITY_CLASS};
    // The setting is an index into `classes`, so the range check must come first. Normal also
    // returns here, leaving the process in the class it was started with.
    if (setting < 0 || setting >= priority::Count || setting == priority::Normal) return;
    SetPriorityClass(GetCurrentProcess(), classes[setting]);
}

namespace {

WString RedirectPath(const StreamFile& target) { return FullPath(ExpandEnvironment(target.file)); }

// The handle stays open for the life of the process: it is the stream.
HANDLE OpenStreamFile(const WString& path, bool append, Failure& failure) {
    // The file itself can be created below, but CreateFileW does not create missing folders.
    if (!CreateFolderPath(FolderOf(path))) {
        failure.Set(MsgFileWrite, path, SystemErrorText(GetLastError()));
        return INVALID_HANDLE_VALUE;
    }
    // Inheritable, so that child processes of the application can write to the same file.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // FILE_APPEND_DATA without general write access makes each write land at the end of the file,
    // wherever that is by then. Without `append`, CREATE_ALWAYS empties an existing file.
    HANDLE handle =
        CreateFileW(path.CStr(), append ? FILE_APPEND_DATA : GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inheritable, append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) failure.Set(MsgFileWrite, path, SystemErrorText(GetLastError()));
    return handle;
}

}  // namespace

bool RedirectStandardStreams(const StreamFile& out, const StreamFile& err, Failure& failure) {
    WString outPath = out.enabled ? RedirectPath(out) : WString();
    WString errPath = err.enabled ? RedirectPath(err) : WString();
    // The resolved paths are compared, not the settings, so two spellings of one file can still be
    // recognised.
    if (out.enabled && err.enabled && IsSameFile(outPath, errPath)) {
        // One file, one handle: two would each write from the start over
        // the other. What either stream keeps is kept.
        HANDLE shared = OpenStreamFile(outPath, out.append || err.append, failure);
        if (shared == INVALID_HANDLE_VALUE) return false;
        SetStdHandle(STD_OUTPUT_HANDLE, shared);
        SetStdHandle(STD_ERROR_HANDLE, shared);
        return true;
    }
    // Each stream is switched as soon as its file is open. If the error file then fails, standard
    // output already points at its own file.
    if (out.enabled) {
        HANDLE handle = OpenStreamFile(outPath, out.append, failure);
        if (handle == INVALID_HANDLE_VALUE) return false;
        SetStdHandle(STD_OUTPUT_HANDLE, handle);
    }
    if (err.enabled) {
        HANDLE handle = OpenStreamFile(errPath, err.append, failure);
        if (handle == INVALID_HANDLE_VALUE) return false;
        SetStdHandle(STD_ERROR_HANDLE, handle);
    }
    return true;
}

}  // namespace corvane::runtime
