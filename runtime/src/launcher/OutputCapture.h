#pragma once

#include <windows.h>

#include "base/Handles.h"
#include "base/String.h"
#include "launcher/CapturedOutput.h"

namespace corvane::runtime {

// A standard stream of the application sent into a pipe. Its reader is the
// end watcher when one took the read end, so the text outlives the process
// however the VM ends it; otherwise a thread of the launcher.
class OutputCapture {
public:
    OutputCapture() = default;
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    // Sends `stream` into a new pipe; the launcher's own messages keep the
    // old handle (UncapturedStream).
    bool Open(DWORD stream);
    bool IsOpen() const { return writeEnd_.Valid(); }
    HANDLE ReadEnd() const { return readEnd_.Get(); }
    HANDLE Original() const { return original_; }

    // The end watcher holds its own copy of the read end and reads it.
    void HandOver() { readEnd_.Reset(); }
    // Reads the pipe on a thread of the launcher. `eventSource` empty: the
    // text is kept for End.
    bool ReadHere(const WString& eventSource, bool isErrorStream);
    // Gives the stream its old handle back and closes the pipe's write end;
    // text read here is shown then, in a message box titled `title`.
    void End(const WString& title);

private:
    DWORD stream_ = 0;
    HANDLE original_ = nullptr;
    KernelHandle readEnd_;
    KernelHandle writeEnd_;
    CapturedOutput reader_;
};

// The handle a standard stream had before a capture took it over, else its
// current one: the launcher's own messages bypass the capture.
HANDLE UncapturedStream(DWORD stream);

}  // namespace corvane::runtime
