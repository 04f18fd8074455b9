/*
 * Delivers one message over a local socket and returns true only when the confirmation byte comes
 * back. SendLocalMessage connects, checks the peer, sends the frame and then waits for the answer,
 * stopping at the first step that fails. Both transfer loops use non-blocking calls and turn to
 * WaitUntilReady when the socket has no room or no data.
 */
#include <cerrno>
#include <poll.h>

#include "platform/LocalSocket.h"
#include "platform/posix/FileDescriptor.h"
#include "platform/posix/LocalMessageWire.h"
#include "platform/posix/UnixSocket.h"

namespace corvane::platform {

namespace {

using Clock = std::chrono::steady_clock;

// Whether `socket` became ready for `events` (or failed, which the next call
// reports) within `timeout`.
bool WaitUntilReady(int socket, short events, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        // Rounded up, so 0.4 ms left still polls for 1 ms instead of counting as expired. The
        // deadline stays fixed, so repeated signals cannot stretch the wait.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd watched{socket, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

// The timeout limits a single stall, not the whole transfer: progress gives the next wait its full
// time again.
bool SendAll(int socket, std::string_view bytes, std::chrono::milliseconds stallTimeout) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that could
        // end the process.
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitUntilReady(socket, POLLOUT, stallTimeout))
            continue;
        return false;
    }
    return true;
}

bool AwaitConfirmation(int socket, std::chrono::milliseconds timeout) {
    for (;;) {
        char answer = 0;
        const ssize_t got = ::recv(socket, &answer, 1, MSG_DONTWAIT);
        if (got == 1) return answer == wire::Confirmation;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitUntilReady(socket, POLLIN, timeout)) continue;
        return false;  // closed unanswered, broken, or no answer in time
    }
}

}  // namespace

bool SendLocalMessage(const std::string& path, std::string_view message, std::chrono::milliseconds connectTimeout,
                      std::chrono::milliseconds confirmTimeout) {
    // A message of exactly the limit passes; the server drops longer ones.
    if (message.size() > LocalMessageLimit) return false;
    const std::optional<sockaddr_un> address = UnixAddress(path);
    const FileDescriptor socket = NewUnixSocket();
    // The message goes to no other user's process, whoever listens there.
    return address && socket.IsOpen() && ConnectWithin(socket.Get(), *address, connectTimeout) &&
           PeerIsThisUser(socket.Get()) && SendAll(socket.Get(), wire::Frame(message), confirmTimeout) &&
           AwaitConfirmation(socket.Get(), confirmTimeout);
}

}  // namespace corvane::platform
