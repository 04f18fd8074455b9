// One editor per session: claiming the socket, handing a path over, a
// socket left behind by a crash, and what a later start says.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QSignalSpy>
#include <QThread>

#include "EditorTestSupport.h"
#include "editor/shell/SingleInstance.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

// Runs `send` on a thread of its own, as a second process would, while the
// test's event loop serves the first instance.
bool SendFromAnotherThread(const std::function<bool()>& send) {
    bool delivered = false;
    // The thread writes the result through a reference to this frame, and it is read only after
    // wait() has reported the thread finished, so it needs no lock.
    std::unique_ptr<QThread> sender(QThread::create([&] { delivered = send(); }));
    // wait(10) gives up after 10 ms while the thread still runs, and events are then processed
    // before the next try. One blocking wait would stop the event loop that serves the receiving
    // instance.
    sender->start();
    while (!sender->wait(10)) QCoreApplication::processEvents();
    return delivered;
}

// A socket file nobody listens on, as an editor that crashed leaves it.
void LeaveStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // A failed QVERIFY in here returns from this helper only, not from the test that called it.
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The strict comparison leaves room for a final zero byte, which the zeroed address already
    // holds.
    QVERIFY(static_cast<std::size_t>(name.size()) < sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    // bind() creates the socket file. Without listen() nobody can connect to it, and close() does
    // not remove it, so the file stays behind.
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(path));
}

// A start that connects, sends the first bytes of its message and then
// hangs, until the object goes away.
class StalledSender {
public:
    explicit StalledSender(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::copy(name.begin(), name.end(), address.sun_path);
        // The two bytes are sent only if the connection succeeded, and both must go out for the
        // sender to count as connected. The length is given explicitly because the data is zero
        // bytes, and MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE.
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::send(fd_, "\0\0", 2, MSG_NOSIGNAL) == 2;
    }
    // A copy would close the same descriptor a second time.
    StalledSender(const StalledSender&) = delete;
    StalledSender& operator=(const StalledSender&) = delete;
    ~StalledSender() { ::close(fd_); }

    bool Connected() const { return connected_; }

private:
    int fd_;
    bool connected_ = false;
};

}  // namespace

// Runs several instances inside one process, all on a socket name in a temporary folder. Where a
// path is handed over, the sender works on a second thread while the test's own thread serves the
// instance that holds the name.
class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every data row, so each starts with a new folder and a name no
    // earlier socket has used.
    void init() {
        folder = std::make_unique<Folder>();
        name = folder->Path("Corvane");
    }
    // Runs after each test, also a failed one, so a leftover dialog handler or an unexpected
    // dialog is reported against the test that caused it.
    void cleanup() {
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    void defaultNameLivesInTheRuntimeFolder() {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        // The full path can be compared only when the variable is set; otherwise just the ending
        // is checked.
        if (!runtime.isEmpty()) QCOMPARE(SingleInstance::DefaultName(), QString::fromLocal8Bit(runtime) + "/Corvane");
        QVERIFY(SingleInstance::DefaultName().endsWith("/Corvane"));
    }

    void theDisplayKeysTheName_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("key");
        QTest::newRow("X display") << "xcb"
                                   << ":0"
                                   << ""
                                   << "-:0";
        // The screen number after the dot is dropped, so :0.1 and :0 give the same key.
        QTest::newRow("its screens share it") << "xcb"
                                              << ":0.1"
                                              << ""
                                              << "-:0";
        QTest::newRow("another display") << "xcb"
                                         << ":1"
                                         << ""
                                         << "-:1";
        QTest::newRow("forwarded display") << "xcb"
                                           << "localhost:10.0"
                                           << ""
                                           << "-localhost:10";
        // Slashes become underscores, which keeps the key within one file name when it is appended
        // to a path. The dot before the colon is no screen number and stays.
        QTest::newRow("display path") << "xcb"
                                      << "/tmp/launch-x/org.x:0"
                                      << ""
                                      << "-_tmp_launch-x_org.x:0";
        // The platform in use decides, not which variables are set: xcb takes the X display even
        // with a Wayland socket named.
        QTest::newRow("X under Wayland") << "xcb"
                                         << ":0"
                                         << "wayland-0"
                                         << "-:0";
        QTest::newRow("Wayland socket") << "wayland"
                                        << ":0"
                                        << "wayland-1"
                                        << "-wayland-1";
        QTest::newRow("Wayland default") << "wayland"
                                         << ""
                                         << ""
                                         << "-wayland-0";
        // Only the last part of a socket path goes into the key.
        QTest::newRow("Wayland socket path") << "wayland"
                                             << ""
                                             << "/run/user/1/wayland-2"
                                             << "-wayland-2";
        // An empty key leaves the name it is appended to unchanged.
        QTest::newRow("no display") << "offscreen"
                                    << ":0"
                                    << ""
                                    << "";
    }
    void theDisplayKeysTheName() {
        QFETCH(QString, platform);
        QFETCH(QString, x11);
        QFETCH(QString, wayland);
        QFETCH(QString, key);
        QCOMPARE(SingleInstance::DisplayKey(platform, x11, wayland), key);
    }

    // A start on a second display becomes that display's editor; it hands
    // nothing to the window on the first.
    void eachDisplayHasItsOwnEditor() {
        const QString first = name + SingleInstance::DisplayKey("xcb", ":0", "");
        const QString second = name + SingleInstance::DisplayKey("xcb", ":1", "");
        SingleInstance onFirst(first);
        QVERIFY(onFirst.Claim());
        QSignalSpy handed(&onFirst, &SingleInstance::HandedOver);
        SingleInstance onSecond(second);
        QVERIFY(onSecond.Claim());
        // Screen 1 of display :0 yields the key -:0 again, so this claim meets the first editor's
        // and must fail.
        SingleInstance onFirstScreenTwo(name + SingleInstance::DisplayKey("xcb", ":0.1", ""));
        QVERIFY(!onFirstScreenTwo.Claim());
        // Gives a wrongly sent message time to arrive before the count is checked; a refused claim
        // alone must hand nothing over.
        QTest::qWait(50);
        QCOMPARE(handed.count(), 0);
    }

    void onlyTheFirstClaimSucceedsUntilItEnds() {
        {
            SingleInstance first(name);
            QVERIFY(first.Claim());
            SingleInstance second(name);
            QVERIFY(!second.Claim());
        }
        // Both earlier instances are destroyed at the end of the block, which must free the name
        // for a new claim.
        SingleInstance next(name);
        QVERIFY(next.Claim());
    }

    void aSocketLeftByACrashIsTakenOver() {
        LeaveStaleSocket(name);
        SingleInstance instance(name);
        QVERIFY(instance.Claim());
        QSignalSpy handed(&instance, &SingleInstance::HandedOver);
        QVERIFY(SendFromAnotherThread([this] { return SingleInstance::HandOver(name, "/p/a.cvp"); }));
        // The signal may already have come while the sender was being waited for. wait() sees only
        // later emissions, so the count is checked first.
        QVERIFY(handed.count() == 1 || handed.wait());
        QCOMPARE(handed.at(0).at(0).toString(), QStringLiteral("/p/a.cvp"));
    }

    void pathsOfAnyLengthArriveWhole_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("short") << QStringLiteral("/home/u/Shop.cvp");
        QTest::newRow("non-ASCII") << QStringLiteral("/home/u/Проект €/Shop.cvp");
        // 3 + 300 + 9 = 312 characters, too many for a length kept in a single byte.
        QTest::newRow("beyond 255") << "/p/" + QString(300, 'a') + "/Shop.cvp";
        QTest::newRow("beyond a socket buffer") << "/p/" + QString(200000, 'b') + ".cvp";
    }
    void pathsOfAnyLengthArriveWhole() {
        QFETCH(QString, path);
        SingleInstance instance(name);
        QVERIFY(instance.Claim());
        QSignalSpy handed(&instance, &SingleInstance::HandedOver);
        QVERIFY(SendFromAnotherThread([&] { return SingleInstance::HandOver(name, path); }));
        QVERIFY(handed.count() == 1 || handed.wait());
        // A long path may be read in several pieces, yet it must be reported once and whole.
        QCOMPARE(handed.count(), 1);
        QCOMPARE(handed.at(0).at(0).toString(), path);
    }

    void aStalledStartHoldsUpNeitherTheWindowNorTheNextStart() {
        SingleInstance instance(name);
        QVERIFY(instance.Claim());
        QSignalSpy handed(&instance, &SingleInstance::HandedOver);
        {
            StalledSender stalled(name);
            QVERIFY(stalled.Connected());
            QTest::qWait(50);  // the window takes the connection and reads what came
            QVERIFY(SendFromAnotherThread([this] { return SingleInstance::HandOver(name, "/p/b.cvp"); }));
            QVERIFY(handed.count() == 1 || handed.wait());
            QCOMPARE(handed.at(0).at(0).toString(), QStringLiteral("/p/b.cvp"));
        }
        // The stalled connection closed at the end of the block. The wait lets the instance notice
        // this, and the unfinished message must not be reported as a path.
        QTest::qWait(50);
        QCOMPARE(handed.count(), 1);
    }

    // Nothing has claimed the name in this test's new folder, so there is no socket to connect to.
    void handOverWithoutAnInstanceFails() { QVERIFY(!SingleInstance::HandOver(name, "/p/a.cvp")); }

    void aLaterStartHandsOneArgumentOverAsAFullPath() {
        SingleInstance instance(name);
        QVERIFY(instance.Claim());
        QSignalSpy handed(&instance, &SingleInstance::HandedOver);
        const QString previous = QDir::currentPath();
        // The current folder belongs to the whole process, so the sender thread resolves sub/b.cvp
        // against it. The file itself is never created.
        QVERIFY(QDir::setCurrent(folder->Path()));
        int status = -1;
        SendFromAnotherThread([&] {
            status = RunAsLaterInstance(name, {"sub/b.cvp"});
            return true;
        });
        // Restored before the checks, because a failing one returns at once and would leave later
        // tests in this folder.
        QDir::setCurrent(previous);
        QCOMPARE(status, 0);
        QVERIFY(handed.count() == 1 || handed.wait());
        QCOMPARE(handed.at(0).at(0).toString(), folder->Path("sub/b.cvp"));
    }

    void aLaterStartWithNoneOrSeveralArgumentsSaysSo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("two") << QStringList{"a.cvp", "b.cvp"};
    }
    void aLaterStartWithNoneOrSeveralArgumentsSaysSo() {
        QFETCH(QStringList, arguments);
        SingleInstance instance(name);
        QVERIFY(instance.Claim());
        QSignalSpy handed(&instance, &SingleInstance::HandedOver);
        MessageBoxSeen seen;
        // The answer has to be set up first, since the call below shows its message box before it
        // returns. That call runs on the test's own thread because Qt allows widgets only on the
        // GUI thread.
        AnswerNextMessageBox(QMessageBox::Ok, &seen);
        // The exit status is 0 here too, although nothing is handed over.
        QCOMPARE(RunAsLaterInstance(name, arguments), 0);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QCOMPARE(seen.text, QStringLiteral("An instance of this program is already running."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QTest::qWait(50);
        QCOMPARE(handed.count(), 0);
    }

private:
    std::unique_ptr<Folder> folder;
    QString name;
};

CORVANE_EDITOR_TEST_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
