/*
 * Exercises a channel over Unix sockets in which a sender passes one message to a listening server
 * and waits for its confirmation. Server and sender first run against each other: the sender
 * blocks on a background thread while a poll loop on the test thread accepts and reads. Each side
 * is then tried against raw sockets that send partial frames, answer wrongly or stay silent. Other
 * tests cover who may take over the socket's name, its permissions and its removal. The fixture
 * gives each test its own folder and socket path.
 */
#include "platform/LocalSocket.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <thread>

#include "platform/posix/FileDescriptor.h"
#include "platform/posix/LocalMessageWire.h"
#include "tests/support/TestSupport.h"

namespace corvane::platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds ConnectTimeout = 2s;
constexpr std::chrono::milliseconds ConfirmTimeout = 5s;
// Only keeps a broken test from hanging; nothing here measures time.
constexpr std::chrono::seconds GiveUpAfter = 30s;

// The address starts zeroed and at most size - 1 bytes are copied, so the path stays terminated. A
// longer path would be cut here without notice, so callers need a short one.
sockaddr_un AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

// A socket file nobody listens on, as a program that crashed leaves it.
void LeaveStaleSocket(const std::string& path) {
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    const sockaddr_un address = AddressOf(path);
    // Closing a Unix socket does not remove the file that bind created. As listen is never called,
    // a connect to the name is refused.
    ASSERT_EQ(::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

// A listener of the test's own, to see what the sender does with each answer.
FileDescriptor ListenRaw(const std::string& path) {
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    const sockaddr_un address = AddressOf(path);
    EXPECT_EQ(::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // From here the kernel queues connections, so a client can connect before anyone calls accept.
    EXPECT_EQ(::listen(socket.Get(), 4), 0);
    return socket;
}

FileDescriptor ConnectRaw(const std::string& path) {
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    const sockaddr_un address = AddressOf(path);
    EXPECT_EQ(::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return socket;
}

void SendRaw(int socket, std::string_view bytes) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error; otherwise SIGPIPE would end the
    // whole test run.
    ASSERT_EQ(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

std::string ReadRaw(int socket, std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t have = 0;
    // One recv may return only part of the bytes. The loop stops early on end of stream or error,
    // so a result shorter than `count` tells the caller that the peer ended first.
    while (have < count) {
        const ssize_t got = ::recv(socket, bytes.data() + have, count - have, 0);
        if (got <= 0) break;
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    return bytes;
}

// What the server answered before it closed: its byte, or none.
std::optional<char> AnswerTo(int socket) {
    pollfd watched{socket, POLLIN, 0};
    // poll also returns 1 when the peer closes, so only silence until the time limit counts as a
    // failure here.
    if (::poll(&watched, 1, static_cast<int>(std::chrono::milliseconds(GiveUpAfter).count())) != 1) {
        ADD_FAILURE() << "the server neither answered nor closed";
        return std::nullopt;
    }
    char answer = 0;
    // recv gives 0 after an orderly close and -1 after a reset; both mean that no answer came.
    return ::recv(socket, &answer, 1, 0) == 1 ? std::optional<char>(answer) : std::nullopt;
}

// A wait of zero only looks at the state and does not block the serving loop.
bool Ready(const std::future<bool>& future) { return future.wait_for(0s) == std::future_status::ready; }

// Serves the server as the editor's event loop does: waits until one of its
// handles is readable, then accepts or reads what is there.
class ServingLoop {
public:
    // Only a reference is kept, so the server must outlive the loop.
    explicit ServingLoop(LocalMessageServer& server) : server_(server) {}

    // False when `done` still does not hold after a generous while.
    bool ServeUntil(const std::function<bool()>& done) {
        const Clock::time_point giveUp = Clock::now() + GiveUpAfter;
        while (!done()) {
            if (Clock::now() > giveUp) return false;
            // Rebuilt on each pass because accepting and finishing connections change `open_`.
            std::vector<pollfd> watched{{server_.ListeningHandle(), POLLIN, 0}};
            for (const int handle : open_) watched.push_back({handle, POLLIN, 0});
            // The 10 ms limit lets `done` be checked again even if no handle becomes readable, for
            // example when the sender's future becomes ready. After EINTR all `revents` are still
            // 0, so the pass does nothing.
            if (::poll(watched.data(), watched.size(), 10) < 0 && errno != EINTR) return false;
            // Walks the polled copy and not `open_`, which both branches may change. A connection
            // accepted in this pass is first polled in the next one.
            for (const pollfd& entry : watched) {
                if (entry.revents == 0) continue;
                if (entry.fd == server_.ListeningHandle())
                    for (const int handle : server_.AcceptWaiting()) open_.insert(handle);
                else
                    Read(entry.fd);
            }
        }
        return true;
    }

    std::vector<std::string> received;
    // Connections that ended without a whole message.
    int dropped = 0;
    std::size_t Open() const { return open_.size(); }

private:
    void Read(int handle) {
        // A message can take several calls: while the state is Waiting the handle stays in `open_`
        // and is read again when more bytes arrive.
        LocalMessageReceipt receipt = server_.Receive(handle);
        if (receipt.state == LocalMessageReceipt::State::Waiting) return;
        // Any other state ends the connection. Its handle must leave the set, or the next poll
        // would still watch a number that no longer stands for it.
        open_.erase(handle);
        if (receipt.state == LocalMessageReceipt::State::Received)
            received.push_back(std::move(receipt.message));
        else
            ++dropped;
    }

    LocalMessageServer& server_;
    // Handles accepted but neither received nor dropped yet.
    std::set<int> open_;
};

class LocalSocketTest : public ::testing::Test {
protected:
    // Sends `message` from another thread while `server` serves: it arrives
    // whole, confirmed, and leaves no connection open.
    void ExpectDelivered(LocalMessageServer& server, const std::string& message) {
        ServingLoop loop(server);
        std::future<bool> sent = SendInBackground(message);
        // The sender returns only once it is confirmed or gives up, so serving has to go on until
        // its future is ready, not just until the message is in.
        ASSERT_TRUE(loop.ServeUntil([&] { return Ready(sent); }));
        EXPECT_TRUE(sent.get());
        ASSERT_EQ(loop.received.size(), 1u);
        // Not EXPECT_EQ: a failure would print megabytes.
        EXPECT_TRUE(loop.received.front() == message) << "a message of " << message.size() << " bytes changed";
        EXPECT_EQ(loop.Open(), 0u);
    }

    std::future<bool> SendInBackground(std::string message) {
        // The task owns its copy of the message but reads `path` through `this`. The future's
        // destructor waits for the task, so a test that stops early does not destroy the fixture
        // under a running sender.
        return std::async(std::launch::async, [this, message = std::move(message)] {
            return SendLocalMessage(path, message, ConnectTimeout, ConfirmTimeout);
        });
    }

    test::ScratchFolder scratch;
    // Must stay below `scratch`, from which it is initialized.
    const std::string path = scratch / "instance";
};

TEST_F(LocalSocketTest, TakesOverASocketLeftBehind) {
    // bind fails on a name that already exists, so Listen can succeed only by replacing the dead
    // file.
    LeaveStaleSocket(path);
    std::optional<LocalMessageServer> server = LocalMessageServer::Listen(path, ConnectTimeout);
    ASSERT_TRUE(server);
    ExpectDelivered(*server, "/p/a.cvp");
}

TEST_F(LocalSocketTest, RefusesWhileAnotherServerAnswersAndLeavesItServing) {
    std::optional<LocalMessageServer> first = LocalMessageServer::Listen(path, ConnectTimeout);
    ASSERT_TRUE(first);
    // The delivery below shows that the refused start did not take the first server's socket file
    // away.
    EXPECT_FALSE(LocalMessageServer::Listen(path, ConnectTimeout));
    ExpectDelivered(*first, "/p/a.cvp");
}

// Whether someone waits for the lock on `file` (Linux lists waiters in
// /proc/locks with "->" before the lock they wait for).
bool SomeoneWaitsForLockOn(int file) {
    struct stat info {};
    if (::fstat(file, &info) != 0) return false;
    // The colon and the space bound the number: ":12 " matches neither ":123 " nor ":512 ".
    const std::string inode = ":" + std::to_string(info.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("-> FLOCK") != std::string::npos && line.find(inode) != std::string::npos) return true;
    return false;
}

// Another start holds the claim and listens before letting go: a start that
// came at the same instant must then find it, not take the name as well.
TEST_F(LocalSocketTest, AStartWaitsForOneThatIsClaimingTheName) {
    const FileDescriptor claim(::open((path + LocalMessageClaimSuffix).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    // flock locks belong to the open file, not to the process, so Listen, opening the claim file
    // itself, has to wait even though it runs in this same process.
    ASSERT_EQ(::flock(claim.Get(), LOCK_EX), 0);
    std::future<bool> listened =
        std::async(std::launch::async, [this] { return LocalMessageServer::Listen(path, ConnectTimeout).has_value(); });
    const auto giveUp = Clock::now() + GiveUpAfter;
    // Ends when the waiter shows up, when Listen returns too early, or when time runs out. The
    // assertion below catches the early return.
    while (!SomeoneWaitsForLockOn(claim.Get()) && !Ready(listened) && Clock::now() < giveUp)
        std::this_thread::sleep_for(1ms);
    ASSERT_FALSE(Ready(listened)) << "the start did not wait for the claim";
    const FileDescriptor other = ListenRaw(path);
    ASSERT_EQ(::flock(claim.Get(), LOCK_UN), 0);
    ASSERT_EQ(listened.wait_for(GiveUpAfter), std::future_status::ready);
    EXPECT_FALSE(listened.get());
}

TEST_F(LocalSocketTest, TakesOverNothingButASocket) {
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before Listen looks at it.
    std::ofstream(path) << "a file of the user's";
    EXPECT_FALSE(LocalMessageServer::Listen(path, ConnectTimeout));
    std::ifstream kept(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "a file of the user's");
}

TEST_F(LocalSocketTest, AnAddressThatDoesNotFitIsRefusedNotCut) {
    // The name alone fills sun_path, and the folder comes on top. A cut address would create a
    // file under some shorter name, which is why the folder must still be empty at the end.
    const std::string tooLong = scratch / std::string(sizeof(sockaddr_un::sun_path), 'n');
    EXPECT_FALSE(LocalMessageServer::Listen(tooLong, ConnectTimeout));
    EXPECT_FALSE(SendLocalMessage(tooLong, "/p/a.cvp", ConnectTimeout, ConfirmTimeout));
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
}

TEST_F(LocalSocketTest, OnlyTheUserMayUseTheSocketWhateverTheUmask) {
    // With a umask of 0 the system masks no permission bits, so 0600 must come from the server
    // itself. The umask holds for the whole process and is put back before the first assertion can
    // leave the test.
    const mode_t previous = ::umask(0);
    std::optional<LocalMessageServer> server = LocalMessageServer::Listen(path, ConnectTimeout);
    ::umask(previous);
    ASSERT_TRUE(server);
    struct stat info {};
    // lstat looks at the entry itself, so a symbolic link to a socket would not pass.
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_uid, ::geteuid());
}

TEST_F(LocalSocketTest, ServerHandlesAreNonBlockingAndNotInherited) {
    std::optional<LocalMessageServer> server = LocalMessageServer::Listen(path, ConnectTimeout);
    ASSERT_TRUE(server);
    // A local connect returns with the connection queued at the listener.
    const FileDescriptor client = ConnectRaw(path);
    const std::vector<int> accepted = server->AcceptWaiting();
    ASSERT_EQ(accepted.size(), 1u);
    // Both kinds of handle are checked because on Linux an accepted socket does not inherit these
    // flags from its listener.
    for (const int handle : {server->ListeningHandle(), accepted.front()}) {
        EXPECT_TRUE(::fcntl(handle, F_GETFD) & FD_CLOEXEC) << handle;
        EXPECT_TRUE(::fcntl(handle, F_GETFL) & O_NONBLOCK) << handle;
    }
    // The client has sent nothing, so Receive has to return at once instead of blocking.
    EXPECT_EQ(server->Receive(accepted.front()).state, LocalMessageReceipt::State::Waiting);
}

TEST_F(LocalSocketTest, RemovesItsSocketFileWhenDoneButNoOtherOne) {
    {
        std::optional<LocalMessageServer> server = LocalMessageServer::Listen(path, ConnectTimeout);
        ASSERT_TRUE(server);
    }
    EXPECT_FALSE(std::filesystem::exists(path));

    std::optional<LocalMessageServer> replaced = LocalMessageServer::Listen(path, ConnectTimeout);
    ASSERT_TRUE(replaced);
    // The first server still holds its socket, but the name is free, so a successor can bind a new
    // file there.
    std::filesystem::remove(path);
    std::optional<LocalMessageServer> successor = LocalMessageServer::Listen(path, ConnectTimeout);
    ASSERT_TRUE(successor);
    // The file at `path` now belongs to the successor, so the old server must tell it from its own
    // before removing anything.
    replaced.reset();
    EXPECT_TRUE(std::filesystem::exists(path));
    ExpectDelivered(*successor, "/p/a.cvp");
}

TEST_F(LocalSocketTest, MessagesArriveWhole) {
    std::optional<LocalMessageServer> server = LocalMessageServer::Listen(path, ConnectTimeout);
    ASSERT_TRUE(server);
    // Covers the empty message, a zero byte inside the text (the explicit length 8 keeps what
    // follows it), and the exact size limit. One byte more is refused in a later test.
    const std::string messages[] = {
        "",
        "/home/u/Shop.cvp",
        "/home/u/\xd0\x9f\xd1\x80\xd0\xbe\xd0\xb5\xd0\xba\xd1\x82 \xe2\x82\xac/Shop.cvp",
        std::string("/p/\0zero", 8),
        "/p/" + std::string(100 * 1024, 'b') + ".cvp",
        std::string(LocalMessageLimit, 'c'),
    };
    for (const std::string& message : messages) {
        SCOPED_TRACE("message of " + std::to_string(message.size()) + " bytes");
        ExpectDelivered(*server, message);
    }
}

TEST_F(LocalSocketTest, AStalledSenderHoldsUpNoOtherSender) {
    std::optional<LocalMessageServer> server = LocalMessageServer::Listen(path, ConnectTimeout);
    ASSERT_TRUE(server);
    ServingLoop loop(*server);
    const std::string stalledFrame = wire::Frame("/p/" + std::string(1000, 's') + ".cvp");
    const FileDescriptor stalled = ConnectRaw(path);
    SendRaw(stalled.Get(), std::string_view(stalledFrame).substr(0, 2));
    // Makes sure the stalled connection is accepted and open before the second sender starts.
    ASSERT_TRUE(loop.ServeUntil([&] { return loop.Open() == 1; }));
    SendRaw(stalled.Get(), std::string_view(stalledFrame).substr(2, 500));

    std::future<bool> sent = SendInBackground("/p/second.cvp");
    ASSERT_TRUE(loop.ServeUntil([&] { return Ready(sent); }));
    EXPECT_TRUE(sent.get());
    EXPECT_EQ(loop.received, std::vector<std::string>{"/p/second.cvp"});
    EXPECT_EQ(loop.Open(), 1u);

    // 2 + 500 bytes have been sent, so the rest starts at 502.
    SendRaw(stalled.Get(), std::string_view(stalledFrame).substr(502));
    ASSERT_TRUE(loop.ServeUntil([&] { return loop.received.size() == 2; }));
    // A frame is the length followed by the message, so skipping LengthSize bytes leaves the
    // message.
    EXPECT_EQ(loop.received.back(), stalledFrame.substr(wire::LengthSize));
    EXPECT_EQ(AnswerTo(stalled.Get()), wire::Confirmation);
}

TEST_F(LocalSocketTest, DropsAConnectionThatAnnouncesTooMuchOrEndsEarly) {
    std::optional<LocalMessageServer> server = LocalMessageServer::Listen(path, ConnectTimeout);
    ASSERT_TRUE(server);
    struct Case {
        const char* name;
        std::string bytes;  // all the sender sends
        bool endsWriting;   // false: it keeps the connection open for more
    };
    // One byte over the limit. Only the beginning of this frame is ever sent.
    const std::string overLong = wire::Frame(std::string(LocalMessageLimit + 1, 'x'));
    const Case cases[] = {
        // Dropped on the length alone, without waiting for the rest.
        {"over the limit", overLong.substr(0, wire::LengthSize), false},
        {"over the limit, with part of it", overLong.substr(0, wire::LengthSize + 1000), false},
        {"largest length", std::string(wire::LengthSize, '\xff'), false},
        {"ends within the length", std::string("\0\0", 2), true},
        {"ends within the message", wire::Frame("/p/a.cvp").substr(0, 7), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new loop for each case starts `dropped` at 0 again, while the server stays the same
        // throughout.
        ServingLoop loop(*server);
        const FileDescriptor sender = ConnectRaw(path);
        SendRaw(sender.Get(), c.bytes);
        // Closes the sending direction only: the server sees the end of the stream, and the sender
        // can still read an answer.
        if (c.endsWriting) ::shutdown(sender.Get(), SHUT_WR);
        ASSERT_TRUE(loop.ServeUntil([&] { return loop.dropped == 1; }));
        EXPECT_TRUE(loop.received.empty());
        EXPECT_EQ(loop.Open(), 0u);
        // The connection has to be closed without a confirmation. Left open, it would run into the
        // time limit and fail.
        EXPECT_EQ(AnswerTo(sender.Get()), std::nullopt);
    }
    // The server goes on serving.
    ExpectDelivered(*server, "/p/after.cvp");
}

TEST_F(LocalSocketTest, ASenderSucceedsOnlyWhenTheServerConfirms) {
    struct Case {
        const char* name;
        std::optional<char> answer;  // none: the listener reads the message and closes
        bool expected;
    };
    const Case cases[] = {
        {"confirmed", wire::Confirmation, true},
        {"another answer", '0', false},
        {"closed unanswered", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own folder, since the socket file of the previous listener would
        // make bind fail.
        test::ScratchFolder folder;
        const std::string listenerPath = folder / "listener";
        const FileDescriptor listener = ListenRaw(listenerPath);
        // SendLocalMessage blocks this thread until it is answered, so the listener's side needs
        // its own.
        std::thread serve([&] {
            const FileDescriptor connection(::accept(listener.Get(), nullptr, nullptr));
            const std::string length = ReadRaw(connection.Get(), wire::LengthSize);
            // AnnouncedLength needs the complete length bytes, so a short read ends the thread
            // here.
            if (length.size() != wire::LengthSize) return;
            EXPECT_EQ(ReadRaw(connection.Get(), wire::AnnouncedLength(length)), "/p/a.cvp");
            // Without an answer the lambda just ends, and its connection closes with it.
            if (c.answer) ::send(connection.Get(), &*c.answer, 1, MSG_NOSIGNAL);
        });
        // Must not become an ASSERT: that would return before join, and destroying a joinable
        // thread terminates the program.
        EXPECT_EQ(SendLocalMessage(listenerPath, "/p/a.cvp", ConnectTimeout, ConfirmTimeout), c.expected);
        serve.join();
    }
}

TEST_F(LocalSocketTest, ASenderGivesUpOnAServerThatNeverAnswers) {
    const FileDescriptor listener = ListenRaw(path);
    // Nobody accepts, but connecting succeeds through the listen queue. So it is the 50 ms confirm
    // timeout that ends the call.
    EXPECT_FALSE(SendLocalMessage(path, "/p/a.cvp", ConnectTimeout, 50ms));
}

TEST_F(LocalSocketTest, ASenderFindsNoServer) {
    EXPECT_FALSE(SendLocalMessage(path, "/p/a.cvp", ConnectTimeout, ConfirmTimeout));
    // The first call found no file at all; now there is one that refuses connections.
    LeaveStaleSocket(path);
    EXPECT_FALSE(SendLocalMessage(path, "/p/a.cvp", ConnectTimeout, ConfirmTimeout));
}

}  // namespace
}  // namespace corvane::platform
