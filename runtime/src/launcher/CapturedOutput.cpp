/*
 * Drains a captured stream on a thread of its own and keeps the text under a lock. With an event
 * source, finished lines go to the event log as they arrive; without one, the latest text is kept
 * until Show writes it out or puts it in a message box. Start must succeed before Show has an
 * effect.
 */
#include "launcher/CapturedOutput.h"

#include "base/SystemLibrary.h"
#include "base/Text.h"
#include "launcher/ErrorReporter.h"
#include "launcher/EventLog.h"

namespace corvane::runtime {

namespace {

// Text is cut to this size once it passes twice as much: nine full blocks of 4096 bytes make
// 36864, above 32768, and shrink to the last 16384. The slack avoids a cut for each block.
constexpr int KeptBytes = 16 * 1024;

}  // namespace

CapturedOutput::~CapturedOutput() {
    // A reader still blocked on a pipe a child holds keeps using the lock
    // until the process ends.
    if (started_ && WaitForSingleObject(drained_.Get(), 0) == WAIT_OBJECT_0) DeleteCriticalSection(&lock_);
}

bool CapturedOutput::Start(HANDLE readEnd, const WString& eventSource, bool isErrorStream) {
    readEnd_.Reset(readEnd);
    // Manual-reset, so that the wait in Show does not use up the signal the destructor tests.
    drained_.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!drained_) return false;
    InitializeCriticalSection(&lock_);
    eventSource_ = eventSource;
    isError_ = isErrorStream;
    // The thread may run at once, so the lock and the fields it reads are set before this.
    thread_.Reset(CreateThread(nullptr, 0, ReadLoop, this, 0, nullptr));
    started_ = thread_.Valid();
    if (!started_) DeleteCriticalSection(&lock_);
    return started_;
}

DWORD WINAPI CapturedOutput::ReadLoop(void* context) {
    auto* self = static_cast<CapturedOutput*>(context);
    char block[4096];
    DWORD read = 0;
    while (ReadFile(self->readEnd_.Get(), block, sizeof(block), &read, nullptr) && read > 0)
        self->Take(block, static_cast<int>(read));
    // Set after the last Take, so whoever sees the event knows the reader is done with the lock.
    SetEvent(self->drained_.Get());
    // Parked, not ended, until the process ends: Wine under qemu crashes a
    // thread that the process's end catches half-way through ending.
    Sleep(INFINITE);
    return 0;
}

void CapturedOutput::Take(const char* bytes, int length) {
    EnterCriticalSection(&lock_);
    text_.Append(bytes, length);
    if (!eventSource_.Empty())
        LogLines(false);
    else if (text_.Length() > 2 * KeptBytes)
        text_ = text_.Substring(text_.Length() - KeptBytes);
    LeaveCriticalSection(&lock_);
}

// The caller holds the lock. "one\r\ntwo" logs "one" and keeps "two" until its line break comes or
// flushAll sends it.
void CapturedOutput::LogLines(bool flushAll) {
    EventKind kind = isError_ ? EventKind::Warning : EventKind::Information;
    int start = 0;
    for (;;) {
        int end = text_.Find('\n', start);
        if (end < 0) break;
        AString line = text_.Substring(start, end - start).Trimmed();
        if (!line.Empty()) WriteEvent(eventSource_, kind, FromNarrow(line.CStr(), line.Length()));
        start = end + 1;
    }
    text_ = text_.Substring(start);
    if (flushAll && !text_.Trimmed().Empty()) {
        WriteEvent(eventSource_, kind, FromNarrow(text_.CStr(), text_.Length()));
        text_ = AString();
    }
}

void CapturedOutput::Show(const WString& title, HANDLE unattended, DWORD waitMilliseconds) {
    if (!started_ || shown_) return;
    shown_ = true;
    WaitForSingleObject(drained_.Get(), waitMilliseconds);
    // The reader may still be running if the wait timed out, hence the lock. Swapping the text out
    // lets the lock go before a dialog blocks.
    EnterCriticalSection(&lock_);
    AString text;
    if (eventSource_.Empty())
        Swap(text, text_);
    else
        LogLines(true);
    LeaveCriticalSection(&lock_);
    if (text.Trimmed().Empty()) return;
    if (DialogsSuppressed()) {
        DWORD written = 0;
        WriteFile(unattended, text.CStr(), static_cast<DWORD>(text.Length()), &written, nullptr);
        return;
    }
    auto messageBox = SystemFunctionAs<decltype(&MessageBoxW)>(L"user32.dll", "MessageBoxW");
    UINT icon = isError_ ? MB_ICONWARNING : MB_ICONINFORMATION;
    if (messageBox) messageBox(nullptr, FromNarrow(text.CStr(), text.Length()).CStr(), title.CStr(), MB_OK | icon);
}

}  // namespace corvane::runtime
