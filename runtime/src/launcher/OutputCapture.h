#pragma once

#include <windows.h>

#include "base/Handles.h"
#include "base/String.h"

namespace corvane::runtime {

// A standard stream of the application sent into a pipe and read on a
// thread of the launcher: for a service each line goes to the event log,
// otherwise the text is kept (its last part) and shown when the application
// ends.
class OutputCapture {
public:
    OutputCapture() = default;
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;
    ~OutputCapture();

    // `eventSource` empty: keep the text for Show.
    bool Start(DWORD stream, const WString& eventSource, bool isErrorStream);
    // Ends the capture (the stream gets its old handle back) and shows what
    // was kept in a message box titled `title`, once.
    void Show(const WString& title);

private:
    static DWORD WINAPI ReadLoop(void* self);
    void Take(const char* bytes, int length);
    void LogLines(bool flushAll);

    DWORD stream_ = 0;
    HANDLE original_ = nullptr;
    KernelHandle readEnd_;
    KernelHandle writeEnd_;
    KernelHandle thread_;
    CRITICAL_SECTION lock_;
    bool started_ = false;
    bool isError_ = false;
    WString eventSource_;
    AString text_;
};

// The handle a standard stream had before a capture took it over, else its
// current one: the launcher's own messages bypass the capture.
HANDLE UncapturedStream(DWORD stream);

}  // namespace corvane::runtime
