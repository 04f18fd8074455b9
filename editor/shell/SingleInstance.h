#pragma once

#include <optional>

#include <QObject>
#include <QString>

#include "platform/LocalSocket.h"

class QSocketNotifier;

namespace corvane::editor {

// One editor per user session and display. The first start listens on a
// local socket in the user's runtime folder; a later start on the same
// display hands its project path to it over that socket and ends. The path
// travels whole, whatever its length.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The socket of this user's session on the display the program shows
    // on: "Corvane" and the display's key in the runtime folder
    // ($XDG_RUNTIME_DIR, which only the user can enter).
    static QString DefaultName();

    // What tells displays apart in the name: "-" and the X display without
    // its screen (":0.1" -> "-:0"), or "-" and the Wayland socket's name;
    // empty for a platform without displays (offscreen).
    static QString DisplayKey(const QString& platformName, const QString& x11Display, const QString& waylandDisplay);

    explicit SingleInstance(QString name = DefaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Becomes the first instance when no other one answers on the socket (a
    // socket left behind by an editor that crashed is taken over). False when
    // another instance runs.
    bool Claim();

    // Sends `path` to the instance listening on `name` and waits until it has
    // taken it (not until it has opened it). False when no instance took it.
    static bool HandOver(const QString& name, const QString& path);

signals:
    // A later start handed over `path` (a full path, as the sender expanded it).
    void HandedOver(const QString& path);

private:
    void AcceptConnections();
    void ReadPath(QSocketNotifier* connection);

    QString name_;
    std::optional<platform::LocalMessageServer> server_;
};

// What a start does when another editor already runs: with exactly one
// argument it hands that path over, expanded against its own current folder
// (the running editor's folder differs); otherwise it says that an instance
// is already running. Returns the exit status, always 0.
int RunAsLaterInstance(const QString& name, const QStringList& arguments);

}  // namespace corvane::editor
