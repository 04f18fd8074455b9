#pragma once

#include <windows.h>

#include "base/Handles.h"
#include "base/String.h"

namespace corvane::runtime {

// The text of one captured standard stream, read from its pipe on a thread
// of its own: for a service each line goes to the event log, otherwise the
// text (its last part) is kept and shown when the application has ended.
// The launcher reads its pipes itself only when no end watcher took them.
class CapturedOutput {
public:
    CapturedOutput() = default;
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;
    ~CapturedOutput();

    // Takes `readEnd`. `eventSource` empty: keep the text for Show.
    bool Start(HANDLE readEnd, const WString& eventSource, bool isErrorStream);
    // Once every write end is closed, or after `waitMilliseconds` (a child
    // process may hold one): shows what was kept in a message box titled
    // `title` or, with dialogs suppressed, writes it to `unattended`; a
    // service's unfinished last line goes to the event log. Once.
    void Show(const WString& title, HANDLE unattended, DWORD waitMilliseconds);

private:
    static DWORD WINAPI ReadLoop(void* self);
    void Take(const char* bytes, int length);
    void LogLines(bool flushAll);

    KernelHandle readEnd_;
    KernelHandle thread_;
    // Set once the pipe is at its end and everything read is taken.
    KernelHandle drained_;
    CRITICAL_SECTION lock_;
    bool started_ = false;
    bool shown_ = false;
    bool isError_ = false;
    WString eventSource_;
    AString text_;
};

}  // namespace corvane::runtime
