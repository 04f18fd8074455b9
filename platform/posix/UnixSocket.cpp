/*
 * Helpers for local stream sockets: build an address, create a socket, connect within a time limit
 * and check who is at the other end. The sockets stay plain descriptors whose state lives in the
 * kernel. ConnectWithin changes the socket's send timeout and leaves it set afterwards, so later
 * sends on that socket are bound by it too.
 */
#include "platform/posix/UnixSocket.h"

#include <cerrno>
#include <cstring>
#include <sys/time.h>
#include <unistd.h>

namespace corvane::platform {

std::optional<sockaddr_un> UnixAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A zero byte would cut the path short and name another file.
    if (path.empty() || path.size() >= sizeof address.sun_path || path.find('\0') != std::string::npos)
        return std::nullopt;
    // The address was zeroed and the path is shorter than sun_path, so a terminating zero remains
    // after the copy.
    std::memcpy(address.sun_path, path.data(), path.size());
    return address;
}

FileDescriptor NewUnixSocket(int flags) {
    return FileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0));
}

bool ConnectWithin(int socket, const sockaddr_un& address, std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        // A local connect waits only while the listener's queue is full; the
        // send timeout bounds that wait.
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        // Must come before the option is set: a zero timeval means no time limit at all.
        if (left.count() <= 0) return false;
        // With 1500000 microseconds left this is 1 s and 500000 us.
        const timeval wait{static_cast<time_t>(left.count() / 1000000),
                           static_cast<suseconds_t>(left.count() % 1000000)};
        if (::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) != 0) return false;
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
        // An interrupted connect may have completed meanwhile, and the repeated call then reports
        // EISCONN.
        if (errno == EISCONN) return true;
        if (errno != EINTR) return false;
    }
}

bool PeerIsThisUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

}  // namespace corvane::platform
