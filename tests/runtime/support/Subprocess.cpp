/*
 * Starts a child with posix_spawnp, collects its standard output and error through two pipes and
 * reduces the way it ended to one exit code. RunProgram builds the argument and environment
 * arrays, Drain reads both pipes side by side until they reach end of file, and waitpid comes
 * after that. Waiting first could hang, since a child that fills a pipe blocks until someone
 * reads.
 */
#include "tests/runtime/support/Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

extern char** environ;

namespace corvane::test {

namespace {

class Pipe {
public:
    Pipe() {
        // Close-on-exec keeps the pipe ends themselves out of the child; the copies that dup2
        // makes on descriptors 1 and 2 lack the flag and stay open there.
        if (pipe2(fds_, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    int Read() const { return fds_[0]; }
    int Write() const { return fds_[1]; }
    void CloseRead() { Close(fds_[0]); }
    void CloseWrite() { Close(fds_[1]); }

private:
    static void Close(int& fd) {
        if (fd >= 0) close(fd);
        // -1 marks an end as closed, so the destructor skips one that RunProgram has already
        // closed.
        fd = -1;
    }
    int fds_[2];
};

std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& extra) {
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        auto equals = text.find('=');
        if (equals != std::string::npos) merged[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : extra) merged[name] = value;
    std::vector<std::string> result;
    for (const auto& [name, value] : merged) result.push_back(name + "=" + value);
    return result;
}

void Drain(Pipe& out, Pipe& err, ProcessResult& result) {
    pollfd fds[2] = {{out.Read(), POLLIN, 0}, {err.Read(), POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(count));
            } else {
                // read gave 0 (end of file) or an error. poll ignores a negative descriptor, so
                // this stream drops out while the other goes on.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

ProcessResult RunProgram(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                         const std::string& folder) {
    Pipe out;
    Pipe err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.Write(), 1);
    posix_spawn_file_actions_adddup2(&actions, err.Write(), 2);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envText = MergedEnvironment(env);
    std::vector<char*> envp;
    for (auto& entry : envText) envp.push_back(entry.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    int status = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ProcessResult result;
    if (status != 0) {
        // posix_spawnp returns the error number instead of setting errno; exitCode keeps its
        // default of -1.
        result.err = std::string("cannot start ") + argv[0] + ": " + std::strerror(status);
        return result;
    }
    // Our own write ends must go first, or the pipes would not reach end of file and Drain would
    // not return.
    out.CloseWrite();
    err.CloseWrite();
    Drain(out, err, result);
    int waitStatus = 0;
    waitpid(pid, &waitStatus, 0);
    // Death by a signal becomes 128 plus its number, e.g. SIGKILL (9) gives 137.
    result.exitCode = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
    return result;
}

}  // namespace corvane::test
