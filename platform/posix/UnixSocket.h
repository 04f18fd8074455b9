#pragma once

// What the local message server and sender share about AF_UNIX stream sockets.

#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/posix/FileDescriptor.h"

namespace corvane::platform {

// The address of the socket file at `path`; none when the path does not fit.
std::optional<sockaddr_un> UnixAddress(const std::string& path);

// A new stream socket, closed on exec; `flags` adds SOCK_NONBLOCK.
FileDescriptor NewUnixSocket(int flags = 0);

// Connects `socket` (blocking) to `address`, giving up after `timeout` when
// the listener's queue stays full. False when nobody listens there.
bool ConnectWithin(int socket, const sockaddr_un& address, std::chrono::milliseconds timeout);

// Whether the process at the other end runs as this process's user.
bool PeerIsThisUser(int socket);

}  // namespace corvane::platform
