/*
 * Runs a command line as a child process, gathers its standard output and error in one string and
 * reports its exit code or the step that failed. RunWithCapturedOutput makes the pipe, finds the
 * program, and has SpawnSetup start it with the pipe's write end. RunningChild then owns the
 * process and reads the pipe until the process ends, killing and reaping it if collecting fails.
 * Small queries for process, thread and elapsed time stand beside this.
 */
#include "platform/Process.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "platform/System.h"
#include "platform/posix/FileDescriptor.h"

extern char** environ;

namespace corvane::platform {

namespace {

constexpr std::size_t ReadChunkSize = 64 * 1024;

bool IsExecutableFile(const std::string& path) {
    // The regular file test is needed because a folder can pass the X_OK check as well.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// A bare program name is looked for beside the running program, then in the
// current directory, then along PATH; a name with a folder part is taken as is.
std::optional<std::string> FindProgram(const std::string& name) {
    if (name.empty()) return std::nullopt;
    // Not checked for existence here; a wrong path shows up later as a failed spawn.
    if (name.find('/') != std::string::npos) return name;
    // Names are appended to these entries directly, so an entry must end with a slash.
    std::vector<std::string> folders{ProgramFolder(), "./"};
    if (const char* path = std::getenv("PATH")) {
        std::string_view rest(path);
        while (true) {
            const auto colon = rest.find(':');
            const std::string_view folder = rest.substr(0, colon);
            // An empty PATH entry means the current directory: "/a::/b" gives "/a/", "./" and
            // "/b/".
            folders.push_back(folder.empty() ? "./" : std::string(folder) + "/");
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    for (const std::string& folder : folders)
        if (IsExecutableFile(folder + name)) return folder + name;
    return std::nullopt;
}

// Owns the two spawn objects, hence no copies. Prepare must succeed before Spawn is called.
class SpawnSetup {
public:
    SpawnSetup() {
        ::posix_spawn_file_actions_init(&actions_);
        ::posix_spawnattr_init(&attributes_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    ~SpawnSetup() {
        ::posix_spawnattr_destroy(&attributes_);
        ::posix_spawn_file_actions_destroy(&actions_);
    }

    // The child performs the file actions in the order added. The pipe has to be copied to
    // descriptors 1 and 2 before everything from 3 up is closed, or it would be gone. Blocked
    // signals and an ignored SIGPIPE would otherwise pass on to the tool, so both are reset.
    // Process group 0 makes the child leader of a new group, which lets the destructor of
    // RunningChild kill its descendants in that group too.
    bool Prepare(int outputPipe, const std::optional<std::string>& folder) {
        sigset_t noSignals;
        sigset_t defaultSignals;
        sigemptyset(&noSignals);
        sigemptyset(&defaultSignals);
        sigaddset(&defaultSignals, SIGPIPE);
        return ::posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
               ::posix_spawn_file_actions_adddup2(&actions_, outputPipe, STDOUT_FILENO) == 0 &&
               ::posix_spawn_file_actions_adddup2(&actions_, outputPipe, STDERR_FILENO) == 0 &&
               ::posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1) == 0 &&
               (!folder || ::posix_spawn_file_actions_addchdir_np(&actions_, folder->c_str()) == 0) &&
               ::posix_spawnattr_setflags(
                   &attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0 &&
               ::posix_spawnattr_setpgroup(&attributes_, 0) == 0 &&
               ::posix_spawnattr_setsigmask(&attributes_, &noSignals) == 0 &&
               ::posix_spawnattr_setsigdefault(&attributes_, &defaultSignals) == 0;
    }

    std::optional<pid_t> Spawn(const std::string& executable, const std::vector<std::string>& arguments) {
        std::vector<char*> argv;
        // The pointers borrow from `arguments`, which must stay unchanged until posix_spawn
        // returns.
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (::posix_spawn(&pid, executable.c_str(), &actions_, &attributes_, argv.data(), environ) != 0)
            return std::nullopt;
        return pid;
    }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

// A descriptor that becomes readable when the process ends; -1 where the
// kernel has none (the end is then polled for).
int OpenProcessDescriptor(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

enum class ReadState { Open, Finished, Failed };

// Appends everything that waits in the pipe.
ReadState ReadWaiting(int pipe, std::string& output) {
    // Relies on a non-blocking pipe: EAGAIN is what ends the loop while a writer still exists. A
    // read of 0 means that no write end is left open.
    std::array<char, ReadChunkSize> chunk;
    for (;;) {
        const ssize_t got = ::read(pipe, chunk.data(), chunk.size());
        if (got > 0) {
            output.append(chunk.data(), static_cast<std::size_t>(got));
            continue;
        }
        if (got == 0) return ReadState::Finished;
        if (errno == EINTR) continue;
        return errno == EAGAIN ? ReadState::Open : ReadState::Failed;
    }
}

class RunningChild {
public:
    explicit RunningChild(pid_t pid) : pid_(pid), pidfd_(OpenProcessDescriptor(pid)) {}
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    // A child that is abandoned after a failure is stopped and reaped.
    ~RunningChild() {
        // Once reaped, the process number may belong to another process, so no signal may be sent.
        // The negative number addresses the whole group, while waitpid collects only the tool
        // itself.
        if (!reaped_) {
            ::kill(-pid_, SIGKILL);
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
        }
    }

    // The end of the process decides, not the end of the pipe, since a background child of the
    // tool may hold the pipe open much longer. Output read before a failure stays in `output`.
    RunOutcome CollectOutput(int pipe, std::string& output) {
        bool pipeOpen = true;
        for (;;) {
            // poll skips negative descriptors. A finished pipe has to be taken out this way, or
            // its hang-up would wake every round at once until the process ends.
            std::array<pollfd, 2> watched{{{pidfd_.Get(), POLLIN, 0}, {pipeOpen ? pipe : -1, POLLIN, 0}}};
            // Without a process descriptor (old kernels) the end is polled for.
            const int timeout = pidfd_.Get() >= 0 ? -1 : 10;
            if (::poll(watched.data(), watched.size(), timeout) < 0) {
                if (errno == EINTR) continue;
                return {RunFailure::PeekPipe, -1};
            }
            if (pipeOpen && watched[1].revents != 0) {
                const ReadState state = ReadWaiting(pipe, output);
                if (state == ReadState::Failed) return {RunFailure::ReadPipe, -1};
                pipeOpen = state == ReadState::Open;
            }
            // Without a process descriptor this test is passed over and each round, at most 10 ms
            // apart, tries to reap.
            if (pidfd_.Get() >= 0 && watched[0].revents == 0) continue;
            const std::optional<int> code = TryReap();
            if (!code) {
                if (failedWait_) return {RunFailure::Wait, -1};
                continue;
            }
            // Everything the tool wrote before it ended is in the pipe now.
            if (pipeOpen && ReadWaiting(pipe, output) == ReadState::Failed) return {RunFailure::ReadPipe, -1};
            return {RunFailure::None, *code};
        }
    }

private:
    // Never blocks. An empty result means either still running or failed, and failedWait_ tells
    // the two apart.
    std::optional<int> TryReap() {
        int status = 0;
        pid_t result;
        do {
            result = ::waitpid(pid_, &status, WNOHANG);
        } while (result < 0 && errno == EINTR);
        if (result < 0) {
            failedWait_ = true;
            // ECHILD means there is no such child to wait for, so the destructor must leave the
            // number alone.
            reaped_ = errno == ECHILD;
            return std::nullopt;
        }
        if (result == 0) return std::nullopt;
        reaped_ = true;
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        // The shell convention for a death by signal: SIGKILL, 9, gives 137.
        return 128 + WTERMSIG(status);
    }

    pid_t pid_;
    FileDescriptor pidfd_;
    bool reaped_ = false;
    bool failedWait_ = false;
};

}  // namespace

RunOutcome RunWithCapturedOutput(const ProcessLaunch& launch, std::string& output) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps the write end out of programs that other threads start meanwhile; they
    // would hold the pipe open.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) return {RunFailure::CreatePipe, -1};
    FileDescriptor reader(ends[0]);
    FileDescriptor writer(ends[1]);
    // Only the read end becomes non-blocking. The tool's writes still wait when the pipe is full,
    // as programs expect.
    if (::fcntl(reader.Get(), F_SETFL, O_NONBLOCK) != 0) return {RunFailure::CreatePipe, -1};

    const std::vector<std::string> arguments = SplitCommandLine(launch.commandLine);
    // A given program replaces only the file to run; the first word of the command line still
    // becomes its argv[0].
    const std::optional<std::string> executable =
        launch.program ? launch.program : FindProgram(arguments.empty() ? std::string() : arguments.front());
    SpawnSetup setup;
    if (!executable || arguments.empty() || !setup.Prepare(writer.Get(), launch.folder))
        return {RunFailure::StartProcess, -1};
    const std::optional<pid_t> pid = setup.Spawn(*executable, arguments);
    if (!pid) return {RunFailure::StartProcess, -1};
    writer.Reset();  // the pipe ends for the reader once the tool and its children are done with it

    RunningChild child(*pid);
    return child.CollectOutput(reader.Get(), output);
}

std::uint32_t CurrentProcessId() { return static_cast<std::uint32_t>(::getpid()); }

std::uint32_t CurrentThreadId() { return static_cast<std::uint32_t>(::gettid()); }

std::uint32_t TickCount() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const auto milliseconds =
        static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
    // Keeps the low 32 bits, so the count returns to 0 after 4,294,967,296 ms, about 49.7 days.
    // Unsigned subtraction still gives correct spans shorter than that.
    return static_cast<std::uint32_t>(milliseconds);
}

}  // namespace corvane::platform
