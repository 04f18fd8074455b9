#include "launcher/OutputCapture.h"

#include "base/SystemLibrary.h"
#include "base/Text.h"
#include "launcher/ErrorReporter.h"
#include "launcher/EventLog.h"

namespace corvane::runtime {

namespace {

constexpr int KeptBytes = 16 * 1024;
constexpr DWORD ReaderEndMilliseconds = 1000;

HANDLE originalOutput = nullptr;
HANDLE originalError = nullptr;

}  // namespace

HANDLE UncapturedStream(DWORD stream) {
    HANDLE original = stream == STD_ERROR_HANDLE    ? originalError
                      : stream == STD_OUTPUT_HANDLE ? originalOutput
                                                    : nullptr;
    return original ? original : GetStdHandle(stream);
}

OutputCapture::~OutputCapture() {
    if (started_) DeleteCriticalSection(&lock_);
}

bool OutputCapture::Start(DWORD stream, const WString& eventSource, bool isErrorStream) {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) return false;
    readEnd_.Reset(readEnd);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    InitializeCriticalSection(&lock_);
    started_ = true;
    eventSource_ = eventSource;
    isError_ = isErrorStream;
    writeEnd_.Reset(writeEnd);
    stream_ = stream;
    original_ = GetStdHandle(stream);
    (stream == STD_ERROR_HANDLE ? originalError : originalOutput) = original_;
    SetStdHandle(stream, writeEnd);
    thread_.Reset(CreateThread(nullptr, 0, ReadLoop, this, 0, nullptr));
    return thread_.Valid();
}

DWORD WINAPI OutputCapture::ReadLoop(void* context) {
    auto* self = static_cast<OutputCapture*>(context);
    char block[4096];
    DWORD read = 0;
    while (ReadFile(self->readEnd_.Get(), block, sizeof(block), &read, nullptr) && read > 0)
        self->Take(block, static_cast<int>(read));
    return 0;
}

void OutputCapture::Take(const char* bytes, int length) {
    EnterCriticalSection(&lock_);
    text_.Append(bytes, length);
    if (!eventSource_.Empty())
        LogLines(false);
    else if (text_.Length() > 2 * KeptBytes)
        text_ = text_.Substring(text_.Length() - KeptBytes);
    LeaveCriticalSection(&lock_);
}

void OutputCapture::LogLines(bool flushAll) {
    int start = 0;
    for (;;) {
        int end = text_.Find('\n', start);
        if (end < 0) break;
        AString line = text_.Substring(start, end - start).Trimmed();
        if (!line.Empty())
            WriteEvent(eventSource_, isError_ ? EventKind::Warning : EventKind::Information,
                       FromNarrow(line.CStr(), line.Length()));
        start = end + 1;
    }
    text_ = text_.Substring(start);
    if (flushAll && !text_.Trimmed().Empty()) {
        WriteEvent(eventSource_, isError_ ? EventKind::Warning : EventKind::Information,
                   FromNarrow(text_.CStr(), text_.Length()));
        text_ = AString();
    }
}

void OutputCapture::Show(const WString& title) {
    if (!started_ || !writeEnd_) return;
    // Closing the write end lets the reader take in everything written and
    // end (unless a child process inherited the stream and still holds it).
    SetStdHandle(stream_, original_);
    writeEnd_.Reset();
    WaitForSingleObject(thread_.Get(), ReaderEndMilliseconds);
    EnterCriticalSection(&lock_);
    AString text;
    if (eventSource_.Empty())
        Swap(text, text_);
    else
        LogLines(true);
    LeaveCriticalSection(&lock_);
    if (text.Trimmed().Empty()) return;
    if (DialogsSuppressed()) {
        // Unattended: the text goes where the stream went before.
        DWORD written = 0;
        WriteFile(original_, text.CStr(), static_cast<DWORD>(text.Length()), &written, nullptr);
        return;
    }
    auto messageBox = SystemFunctionAs<decltype(&MessageBoxW)>(L"user32.dll", "MessageBoxW");
    UINT icon = isError_ ? MB_ICONWARNING : MB_ICONINFORMATION;
    if (messageBox) messageBox(nullptr, FromNarrow(text.CStr(), text.Length()).CStr(), title.CStr(), MB_OK | icon);
}

}  // namespace corvane::runtime
