#include "platform/Process.h"

#include <array>

#include "platform/win32/UniqueHandle.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace corvane::platform {

namespace {

// Large enough that a chatty tool seldom waits for us.
constexpr DWORD PipeBufferSize = 64 * 1024;
constexpr DWORD PassMilliseconds = 200;
constexpr std::size_t ReadChunkSize = 64 * 1024;

struct PipeEnds {
    UniqueHandle server;  // ours, overlapped, not inherited
    UniqueHandle client;  // the tool's stdout and stderr, inherited
    RunFailure failure = RunFailure::None;
};

PipeEnds CreatePipeEnds(const std::string& runName) {
    PipeEnds ends;
    const std::wstring name = Wide(runName);
    ends.server.Reset(::CreateNamedPipeW(name.c_str(),
                                         PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                         PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                                         1, 0, PipeBufferSize, 0, nullptr));
    if (!ends.server) {
        ends.failure = RunFailure::CreatePipe;
        return ends;
    }
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    ends.client.Reset(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, &inherited, OPEN_EXISTING, 0, nullptr));
    if (!ends.client) {
        ends.failure = RunFailure::OpenPipeClient;
        return ends;
    }
    OVERLAPPED connecting{};
    UniqueHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    connecting.hEvent = event.Get();
    if (!event) {
        ends.failure = RunFailure::ConnectPipe;
        return ends;
    }
    if (!::ConnectNamedPipe(ends.server.Get(), &connecting)) {
        DWORD ignored = 0;
        const DWORD error = ::GetLastError();
        const bool connected =
            error == ERROR_PIPE_CONNECTED ||
            (error == ERROR_IO_PENDING && ::GetOverlappedResult(ends.server.Get(), &connecting, &ignored, TRUE));
        if (!connected) ends.failure = RunFailure::ConnectPipe;
    }
    return ends;
}

// One overlapped read of the server end at a time; every byte that arrives
// is appended once, in order, up to `limit` bytes in all: past it the reader
// overflows and reads no more.
class PipeReader {
public:
    PipeReader(HANDLE pipe, std::string& output, std::size_t limit)
        : pipe_(pipe), output_(output), room_(limit), event_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        overlapped_.hEvent = event_.Get();
    }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;
    // A read still pending must end before its buffer goes away.
    ~PipeReader() {
        if (!pending_) return;
        DWORD ignored = 0;
        ::CancelIoEx(pipe_, &overlapped_);
        ::GetOverlappedResult(pipe_, &overlapped_, &ignored, TRUE);
    }

    bool IsReady() const { return static_cast<bool>(event_); }
    HANDLE Event() const { return event_.Get(); }
    bool AtEnd() const { return atEnd_; }
    bool Overflowed() const { return overflowed_; }

    // Collects whatever the pipe holds now and leaves one read pending. A
    // tool that writes as fast as we read would keep this loop going but for
    // the limit.
    bool Pump() {
        while (!atEnd_ && !overflowed_) {
            if (pending_) {
                DWORD got = 0;
                if (!::GetOverlappedResult(pipe_, &overlapped_, &got, FALSE)) {
                    const DWORD error = ::GetLastError();
                    if (error == ERROR_IO_INCOMPLETE) return true;
                    pending_ = false;
                    if (error == ERROR_BROKEN_PIPE)
                        atEnd_ = true;
                    else
                        return false;
                    continue;
                }
                pending_ = false;
                Append(got);
            }
            if (!Start()) return false;
        }
        return true;
    }

private:
    // A read that completes at once is collected like one that completes later.
    bool Start() {
        ::ResetEvent(event_.Get());
        if (::ReadFile(pipe_, chunk_.data(), static_cast<DWORD>(chunk_.size()), nullptr, &overlapped_) ||
            ::GetLastError() == ERROR_IO_PENDING) {
            pending_ = true;
            return true;
        }
        if (::GetLastError() != ERROR_BROKEN_PIPE) return false;
        atEnd_ = true;
        return true;
    }

    // Tool output is text: a zero byte ends what its chunk contributes.
    void Append(DWORD got) {
        std::string_view bytes(chunk_.data(), got);
        bytes = bytes.substr(0, bytes.find('\0'));
        if (bytes.size() > room_) {
            overflowed_ = true;
            return;
        }
        room_ -= bytes.size();
        output_.append(bytes);
    }

    HANDLE pipe_;
    std::string& output_;
    std::size_t room_;
    UniqueHandle event_;
    OVERLAPPED overlapped_{};
    std::array<char, ReadChunkSize> chunk_{};
    bool pending_ = false;
    bool atEnd_ = false;
    bool overflowed_ = false;
};

struct StartedProcess {
    UniqueHandle process;
    UniqueHandle thread;
};

// The null device, inheritable: a tool that reads its input ends at once
// rather than waiting for a console that is not there.
UniqueHandle OpenNullInput() {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return UniqueHandle(
        ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr));
}

bool StartProcess(const ProcessLaunch& launch, HANDLE output, StartedProcess& started) {
    const std::wstring program = launch.program ? Wide(*launch.program) : std::wstring();
    std::wstring commandLine = Wide(launch.commandLine);  // CreateProcessW may write to it
    const std::wstring folder = launch.folder ? Wide(*launch.folder) : std::wstring();
    const UniqueHandle input = OpenNullInput();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.Get();
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION information{};
    if (!::CreateProcessW(launch.program ? program.c_str() : nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                          CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, nullptr,
                          launch.folder ? folder.c_str() : nullptr, &startup, &information))
        return false;
    started.process.Reset(information.hProcess);
    started.thread.Reset(information.hThread);
    return true;
}

// A tool whose output passed the limit is stopped and waited for, so that it
// is gone when the run fails.
RunOutcome StopOverflowedTool(HANDLE process) {
    ::TerminateProcess(process, 1);
    ::WaitForSingleObject(process, INFINITE);
    return {RunFailure::OutputLimit, -1};
}

}  // namespace

RunOutcome RunWithCapturedOutput(const ProcessLaunch& launch, std::string& output) {
    PipeEnds ends = CreatePipeEnds(launch.runName);
    if (ends.failure != RunFailure::None) return {ends.failure, -1};

    StartedProcess started;
    if (!StartProcess(launch, ends.client.Get(), started)) return {RunFailure::StartProcess, -1};
    // The pipe breaks for us once the tool and whatever inherited from it are done.
    ends.client.Reset();

    PipeReader reader(ends.server.Get(), output, launch.outputLimit);
    if (!reader.IsReady() || !reader.Pump()) return {RunFailure::ReadPipe, -1};
    for (;;) {
        if (reader.Overflowed()) return StopOverflowedTool(started.process.Get());
        const std::array<HANDLE, 2> events{started.process.Get(), reader.Event()};
        const DWORD woken = ::WaitForMultipleObjects(reader.AtEnd() ? 1 : 2, events.data(), FALSE, PassMilliseconds);
        if (woken == WAIT_FAILED) return {RunFailure::Wait, -1};
        if (!reader.Pump()) return {RunFailure::ReadPipe, -1};
        if (::WaitForSingleObject(started.process.Get(), 0) == WAIT_OBJECT_0) break;
    }
    // What the tool wrote before it ended may still be on its way; the pipe
    // breaks as soon as nothing holds its other end, and a leftover holder
    // cannot keep us longer than one quiet pass.
    while (!reader.AtEnd() && !reader.Overflowed() &&
           ::WaitForSingleObject(reader.Event(), PassMilliseconds) == WAIT_OBJECT_0)
        if (!reader.Pump()) return {RunFailure::ReadPipe, -1};
    if (reader.Overflowed()) return {RunFailure::OutputLimit, -1};
    DWORD exitCode = 0;
    if (!::GetExitCodeProcess(started.process.Get(), &exitCode)) return {RunFailure::Wait, -1};
    return {RunFailure::None, static_cast<int>(exitCode)};
}

std::uint32_t CurrentProcessId() { return ::GetCurrentProcessId(); }

std::uint32_t CurrentThreadId() { return ::GetCurrentThreadId(); }

std::uint32_t TickCount() { return ::GetTickCount(); }

}  // namespace corvane::platform
