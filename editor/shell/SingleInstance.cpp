#include "editor/shell/SingleInstance.h"

#include <memory>

#include <QDataStream>
#include <QDir>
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
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(QStringLiteral("Corvane"));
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
