#include "editor/shell/SingleInstance.h"

#include <chrono>
#include <string_view>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStringList>

#include "editor/pages/MessageBoxes.h"
#include "platform/Files.h"

namespace corvane::editor {

namespace {

constexpr std::chrono::milliseconds ConnectTimeout{2000};
// The receiver confirms as soon as it has the path; opening it may wait for
// the user's answer to the save question, which the sender need not see.
constexpr std::chrono::milliseconds ConfirmTimeout{5000};

std::string SocketPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

QString SingleInstance::DefaultName() {
    // Qt checks that the folder belongs to the user and is private to them,
    // and makes one under the temporary folder when the session has none.
    const QString key = DisplayKey(QGuiApplication::platformName(), qEnvironmentVariable("DISPLAY"),
                                   qEnvironmentVariable("WAYLAND_DISPLAY"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("Corvane") + key);
}

QString SingleInstance::DisplayKey(const QString& platformName, const QString& x11Display,
                                   const QString& waylandDisplay) {
    QString display;
    if (platformName == QLatin1String("xcb")) {
        // "host:display.screen": the screens of one display share one editor.
        display = x11Display;
        const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
        const qsizetype dot = display.indexOf(QLatin1Char('.'), colon + 1);
        if (colon >= 0 && dot > colon) display.truncate(dot);
    } else if (platformName == QLatin1String("wayland")) {
        // The socket's name; it may be given as a full path.
        display = waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay;
        display = display.mid(display.lastIndexOf(QLatin1Char('/')) + 1);
    }
    // The key becomes part of a file name.
    display.replace(QLatin1Char('/'), QLatin1Char('_'));
    return display.isEmpty() ? QString() : QLatin1Char('-') + display;
}

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Claim() {
    if (server_) return true;
    server_ = platform::LocalMessageServer::Listen(SocketPath(name_), ConnectTimeout);
    if (!server_) return false;
    auto* listening = new QSocketNotifier(server_->ListeningHandle(), QSocketNotifier::Read, this);
    connect(listening, &QSocketNotifier::activated, this, &SingleInstance::AcceptConnections);
    return true;
}

void SingleInstance::AcceptConnections() {
    // Each connection is read as its bytes arrive: a sender that stalls
    // holds up neither the window nor the next sender.
    for (const int handle : server_->AcceptWaiting()) {
        auto* connection = new QSocketNotifier(handle, QSocketNotifier::Read, this);
        connect(connection, &QSocketNotifier::activated, this, [this, connection] { ReadPath(connection); });
    }
}

void SingleInstance::ReadPath(QSocketNotifier* connection) {
    const platform::LocalMessageReceipt receipt = server_->Receive(static_cast<int>(connection->socket()));
    if (receipt.state == platform::LocalMessageReceipt::State::Waiting) return;
    // The connection is closed: its notifier stops watching before the
    // handle's number can come back for another connection.
    connection->setEnabled(false);
    connection->deleteLater();
    if (receipt.state != platform::LocalMessageReceipt::State::Received) return;
    const QString path = QString::fromUtf8(receipt.message.data(), static_cast<qsizetype>(receipt.message.size()));
    // Opening may ask questions; they belong to the event loop, not to this socket's signal.
    QMetaObject::invokeMethod(
        this, [this, path] { emit HandedOver(path); }, Qt::QueuedConnection);
}

bool SingleInstance::HandOver(const QString& name, const QString& path) {
    const QByteArray utf8 = path.toUtf8();
    return platform::SendLocalMessage(SocketPath(name), std::string_view(utf8.constData(), utf8.size()), ConnectTimeout,
                                      ConfirmTimeout);
}

int RunAsLaterInstance(const QString& name, const QStringList& arguments) {
    if (arguments.size() == 1)
        SingleInstance::HandOver(name,
                                 QString::fromStdString(platform::FullPath(arguments.constFirst().toStdString())));
    else
        ShowError(nullptr, QStringLiteral("An instance of this program is already running."));
    return 0;
}

}  // namespace corvane::editor
