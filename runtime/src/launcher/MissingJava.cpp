#include "launcher/MissingJava.h"

#include <windows.h>
#include <shellapi.h>

#include "base/Path.h"

namespace corvane::runtime {

void HandleMissingJava(const Settings& settings, const ErrorReporter& reporter, const WString& exeFolder) {
    using namespace contract;
    if (settings.Flag(JvmErrMsg)) reporter.Report(MsgNoJava, settings.Text(JvmMinVer));
    const WString& url = settings.Text(JvmErrUrl);
    if (!url.Empty()) ShellExecuteW(nullptr, L"open", url.CStr(), nullptr, nullptr, SW_SHOWNORMAL);
    const WString& program = settings.Text(JvmErrExe);
    if (!program.Empty()) {
        WString path = ResolvePath(exeFolder, ExpandEnvironment(program));
        ShellExecuteW(nullptr, L"open", path.CStr(), nullptr, exeFolder.CStr(), SW_SHOWNORMAL);
    }
}

}  // namespace corvane::runtime
