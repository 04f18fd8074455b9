#pragma once

#include <string>

#include <QObject>
#include <QProcess>
#include <QStringList>

namespace corvane::editor {

// One try of a generated launcher: started through Wine in its own folder,
// its standard output and error read as they come, line by line. The run
// lasts as long as this object; destroying it ends the launcher.
class LauncherRun : public QObject {
    Q_OBJECT

public:
    LauncherRun(std::string exePath, bool is32Bit, QObject* parent = nullptr);
    ~LauncherRun() override;

    // False when the launcher cannot be started at all (no Wine, no file, the
    // start failed); Reason() says why.
    bool Start();
    QString Reason() const { return reason_; }

signals:
    // Whole lines of output, in the order printed; a last line without its
    // break comes when the launcher ends.
    void Output(const QStringList& lines);
    // Wine began but could not run the launcher (a Wine without 32-bit
    // support, say); `reason` says why. Nothing follows.
    void CannotStart(const QString& reason);
    void Ended(int exitCode);

private:
    static QProcessEnvironment LaunchEnvironment();
    void ReadOutput();
    void Finish(int exitCode, QProcess::ExitStatus status);
    void Fail(const QString& reason);

    std::string exePath_;
    bool is32Bit_;
    QProcess process_;
    QByteArray pending_;  // output after the last line break
    QString seen_;        // the start of the output, where Wine tells of failure
    QString reason_;
};

}  // namespace corvane::editor
