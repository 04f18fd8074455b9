#include "editor/shell/SingleInstance.h"

#include <memory>

#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringList>

#include "editor/pages/MessageBoxes.h"
#include "platform/Files.h"

namespace corvane::editor {

namespace {

constexpr int ConnectTimeoutMs = 2000;
// The receiver confirms as soon as it has the path; opening it may wait for
// the user's answer to the save question, which the sender need not see.
constexpr int ConfirmTimeoutMs = 5000;
constexpr char Confirmation = '1';
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;

bool AnotherInstanceAnswers(const QString& name) {
    QLocalSocket probe;
    probe.connectToServer(name);
    return probe.waitForConnected(ConnectTimeoutMs);
}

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
    // No access options: with them Qt renames its socket over an existing one
    // instead of failing; the runtime folder is the user's alone anyway.
    auto server = std::make_unique<QLocalServer>(this);
    if (!server->listen(name_)) {
        if (server->serverError() != QAbstractSocket::AddressInUseError || AnotherInstanceAnswers(name_)) return false;
        QLocalServer::removeServer(name_);
        if (!server->listen(name_)) return false;
    }
    server_ = server.release();
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::AcceptConnection);
    return true;
}

void SingleInstance::AcceptConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadPath(socket); });
        if (socket->bytesAvailable() > 0) ReadPath(socket);
    }
}

void SingleInstance::ReadPath(QLocalSocket* socket) {
    QDataStream stream(socket);
    stream.setVersion(StreamVersion);
    stream.startTransaction();
    QString path;
    stream >> path;
    if (!stream.commitTransaction()) return;  // the rest of the path is still on its way
    socket->write(&Confirmation, 1);
    socket->flush();
    socket->disconnectFromServer();
    // Opening may ask questions; they belong to the event loop, not to this socket's signal.
    QMetaObject::invokeMethod(
        this, [this, path] { emit HandedOver(path); }, Qt::QueuedConnection);
}

bool SingleInstance::HandOver(const QString& name, const QString& path) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(ConnectTimeoutMs)) return false;
    QDataStream stream(&socket);
    stream.setVersion(StreamVersion);
    stream << path;
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(ConfirmTimeoutMs)) return false;
    char answer = 0;
    return socket.waitForReadyRead(ConfirmTimeoutMs) && socket.read(&answer, 1) == 1 && answer == Confirmation;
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
