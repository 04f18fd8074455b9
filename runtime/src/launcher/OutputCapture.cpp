#include "launcher/OutputCapture.h"

namespace corvane::runtime {

namespace {

// Output a child process of the application still writes is not waited for.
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

bool OutputCapture::Open(DWORD stream) {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    // The write end is inherited by the application's child processes.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) return false;
    readEnd_.Reset(readEnd);
    writeEnd_.Reset(writeEnd);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    stream_ = stream;
    original_ = GetStdHandle(stream);
    (stream == STD_ERROR_HANDLE ? originalError : originalOutput) = original_;
    SetStdHandle(stream, writeEnd);
    return true;
}

bool OutputCapture::ReadHere(const WString& eventSource, bool isErrorStream) {
    return readEnd_ && reader_.Start(readEnd_.Release(), eventSource, isErrorStream);
}

void OutputCapture::End(const WString& title) {
    if (!writeEnd_) return;
    SetStdHandle(stream_, original_);
    // Closing the write end lets the reader take in everything written.
    writeEnd_.Reset();
    reader_.Show(title, original_, ReaderEndMilliseconds);
}

}  // namespace corvane::runtime
