#pragma once

// Messages between running instances of one program, of one user, on one
// machine: a local stream socket named by a path. Only the POSIX build has
// it (the editor is its only user); code the Windows build compiles must not
// include this header.

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::platform {

// The longest message either side takes; a receiver drops a connection that
// announces more, so a sender cannot make it hold unbounded memory.
inline constexpr std::size_t LocalMessageLimit = 4 * 1024 * 1024;

// The file beside the socket that a start holds while it claims the name:
// `path` followed by this.
inline constexpr char LocalMessageClaimSuffix[] = ".lock";

// What one look at a connection found.
struct LocalMessageReceipt {
    enum class State {
        Waiting,   // the message is not complete yet; the connection stays open
        Received,  // the whole message is in, confirmed to the sender; the connection is closed
        Dropped    // the sender ended early, failed or announced too much; the connection is closed
    };
    State state = State::Waiting;
    std::string message;  // when Received
};

// The listening side. It never blocks: the caller watches ListeningHandle()
// and each connection's handle for readability in its own event loop, and
// reads what has arrived; a sender that stalls holds up nobody else.
class LocalMessageServer {
public:
    // Listens on `path`, a socket only this user can use. A socket file there
    // on which nobody answers within `probeTimeout` (one left by a program
    // that crashed) is removed and taken over. None when another instance
    // answers there or listening fails. Starts at the same instant claim the
    // name one after the other, so only one of them listens.
    static std::optional<LocalMessageServer> Listen(const std::string& path, std::chrono::milliseconds probeTimeout);

    LocalMessageServer(LocalMessageServer&& other) noexcept;
    LocalMessageServer& operator=(LocalMessageServer&& other) noexcept;
    LocalMessageServer(const LocalMessageServer&) = delete;
    LocalMessageServer& operator=(const LocalMessageServer&) = delete;
    // Closes every connection and removes the socket file while it is still this server's.
    ~LocalMessageServer();

    // Readable while connections wait to be accepted.
    int ListeningHandle() const;

    // Accepts every waiting connection of this user; returns their handles.
    std::vector<int> AcceptWaiting();

    // Reads what has arrived on the connection `handle` without waiting.
    LocalMessageReceipt Receive(int handle);

private:
    struct State;
    explicit LocalMessageServer(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// Hands `message` to the server listening on `path`: connects (waiting up to
// `connectTimeout`), sends it whole and waits for the confirmation (each wait
// for progress up to `confirmTimeout`). True only when the server confirmed.
bool SendLocalMessage(const std::string& path, std::string_view message, std::chrono::milliseconds connectTimeout,
                      std::chrono::milliseconds confirmTimeout);

}  // namespace corvane::platform
