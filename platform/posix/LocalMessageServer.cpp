#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>

#include "platform/FileIdentity.h"
#include "platform/LocalSocket.h"
#include "platform/posix/FileDescriptor.h"
#include "platform/posix/LocalMessageWire.h"
#include "platform/posix/UnixSocket.h"

namespace corvane::platform {

namespace {

constexpr std::size_t ReadChunkSize = 64 * 1024;

// The socket file itself, not what a link there points to.
std::optional<FileIdentity> SocketFileIdentity(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

bool Bind(int socket, const sockaddr_un& address) {
    return ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool AnotherServerAnswers(const sockaddr_un& address, std::chrono::milliseconds timeout) {
    const FileDescriptor probe = NewUnixSocket();
    return probe.IsOpen() && ConnectWithin(probe.Get(), address, timeout);
}

// Only a socket file of this user's is taken over; anything else there stays.
bool RemoveStaleSocket(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    return S_ISSOCK(info.st_mode) && info.st_uid == ::geteuid() && (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

// Held while a start claims the name: two starts at one instant would both
// find it free, or both take over the same stale socket. Released when it ends.
class ClaimLock {
public:
    explicit ClaimLock(const std::string& socketPath)
        : file_(
              ::open((socketPath + LocalMessageClaimSuffix).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        while (file_.IsOpen() && ::flock(file_.Get(), LOCK_EX) != 0) {
            if (errno != EINTR) {
                file_.Reset();
                break;
            }
        }
    }
    bool Held() const { return file_.IsOpen(); }

private:
    FileDescriptor file_;
};

struct Connection {
    FileDescriptor socket;
    std::string bytes;  // the frame as far as it has arrived

    // How many more bytes the frame needs; known once its length has arrived.
    std::size_t Missing() const {
        if (bytes.size() < wire::LengthSize) return wire::LengthSize - bytes.size();
        return wire::LengthSize + wire::AnnouncedLength(bytes) - bytes.size();
    }
    bool AnnouncesTooMuch() const {
        return bytes.size() >= wire::LengthSize && wire::AnnouncedLength(bytes) > LocalMessageLimit;
    }
};

enum class ReadOutcome { Complete, Waiting, Failed };

// Reads no further than the frame reaches, and only what has arrived.
ReadOutcome ReadArrived(Connection& connection) {
    std::array<char, ReadChunkSize> chunk;
    while (const std::size_t missing = connection.Missing()) {
        const ssize_t got = ::recv(connection.socket.Get(), chunk.data(), std::min(missing, chunk.size()), 0);
        if (got > 0) {
            connection.bytes.append(chunk.data(), static_cast<std::size_t>(got));
            if (connection.AnnouncesTooMuch()) return ReadOutcome::Failed;
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return ReadOutcome::Waiting;
        return ReadOutcome::Failed;  // ended early, or broken
    }
    return ReadOutcome::Complete;
}

void Confirm(int socket) {
    // The sender may have gone meanwhile: no SIGPIPE, and the message counts anyway.
    while (::send(socket, &wire::Confirmation, 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno == EINTR) {}
}

}  // namespace

struct LocalMessageServer::State {
    std::string path;
    FileIdentity socketFile;
    FileDescriptor listening;
    std::map<int, Connection> connections;

    State(std::string path, FileIdentity socketFile, FileDescriptor listening)
        : path(std::move(path)), socketFile(socketFile), listening(std::move(listening)) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // Gone from the folder before the socket closes, so a start from now on
    // finds the name free instead of a server that no longer reads.
    ~State() {
        if (SocketFileIdentity(path) == socketFile) ::unlink(path.c_str());
    }
};

std::optional<LocalMessageServer> LocalMessageServer::Listen(const std::string& path,
                                                             std::chrono::milliseconds probeTimeout) {
    const std::optional<sockaddr_un> address = UnixAddress(path);
    FileDescriptor listening = NewUnixSocket(SOCK_NONBLOCK);
    if (!address || !listening.IsOpen()) return std::nullopt;
    const ClaimLock claiming(path);
    if (!claiming.Held()) return std::nullopt;
    // Linux creates the socket file with the socket's own mode, less the
    // umask: owner-only from its first moment. The umask itself is the whole
    // process's and is left alone.
    if (::fchmod(listening.Get(), S_IRUSR | S_IWUSR) != 0) return std::nullopt;
    if (!Bind(listening.Get(), *address)) {
        if (errno != EADDRINUSE || AnotherServerAnswers(*address, probeTimeout) || !RemoveStaleSocket(path) ||
            !Bind(listening.Get(), *address))
            return std::nullopt;
    }
    const std::optional<FileIdentity> socketFile = SocketFileIdentity(path);
    if (!socketFile) return std::nullopt;
    auto state = std::make_unique<State>(path, *socketFile, std::move(listening));
    if (::listen(state->listening.Get(), SOMAXCONN) != 0) return std::nullopt;
    return LocalMessageServer(std::move(state));
}

LocalMessageServer::LocalMessageServer(std::unique_ptr<State> state) : state_(std::move(state)) {}
LocalMessageServer::LocalMessageServer(LocalMessageServer&& other) noexcept = default;
LocalMessageServer& LocalMessageServer::operator=(LocalMessageServer&& other) noexcept = default;
LocalMessageServer::~LocalMessageServer() = default;

int LocalMessageServer::ListeningHandle() const { return state_->listening.Get(); }

std::vector<int> LocalMessageServer::AcceptWaiting() {
    std::vector<int> accepted;
    for (;;) {
        FileDescriptor socket(::accept4(state_->listening.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!socket.IsOpen()) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return accepted;  // none waits any more, or accepting fails for now
        }
        // The socket file's mode keeps other users out, but not root's
        // processes; no one but this user hands the editor a path.
        if (!PeerIsThisUser(socket.Get())) continue;
        const int handle = socket.Get();
        state_->connections.emplace(handle, Connection{std::move(socket), {}});
        accepted.push_back(handle);
    }
}

LocalMessageReceipt LocalMessageServer::Receive(int handle) {
    using Status = LocalMessageReceipt::State;
    const auto found = state_->connections.find(handle);
    if (found == state_->connections.end()) return {Status::Dropped, {}};
    Connection& connection = found->second;
    switch (ReadArrived(connection)) {
    case ReadOutcome::Waiting:
        return {Status::Waiting, {}};
    case ReadOutcome::Failed:
        state_->connections.erase(found);
        return {Status::Dropped, {}};
    case ReadOutcome::Complete:
        break;
    }
    Confirm(connection.socket.Get());
    LocalMessageReceipt receipt{Status::Received, connection.bytes.substr(wire::LengthSize)};
    state_->connections.erase(found);
    return receipt;
}

}  // namespace corvane::platform
