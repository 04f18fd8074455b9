#include "core/generate/TraceFile.h"

#include "platform/Settings.h"

namespace corvane {

TraceFile::TraceFile() {
    const std::string path = platform::SettingsStore().Read("TraceFile");
    if (!path.empty()) file_ = platform::File::CreateForWriting(path);
}

void TraceFile::Record(const std::string& program, const std::string& commandLine, const std::string& output) {
    if (!file_) return;
    // A trace that cannot be written is given up quietly: it only helps diagnosis.
    if (!file_->Write("cmd: [" + program + "] " + commandLine + "\n" + "out: " + output + "\n")) file_.reset();
}

}  // namespace corvane
