/*
 * Runs a launcher under Wine and passes its output on. Start() checks for Wine and the file, then
 * starts the process and reports its own failures by its return value. From there the process's
 * signals drive the object: ReadOutput() emits whole lines and keeps the head of the output, and
 * Finish() flushes the rest, then emits either CannotStart or Ended, judged by that head and the
 * way the process ended.
 */
#include "editor/shell/LauncherRun.h"

#include <QFileInfo>
#include <QProcessEnvironment>

#include "editor/shell/ConsoleText.h"
#include "editor/shell/LauncherStart.h"

namespace corvane::editor {

namespace {

// Wine tells of a failed start before anything else; this much is enough.
constexpr qsizetype WineFailureWindow = 64 * 1024;

QStringList LinesOf(const QByteArray& text) {
    QStringList lines;
    for (const std::string& line : SplitConsoleLines(text.toStdString())) lines << QString::fromLocal8Bit(line);
    return lines;
}

}  // namespace

LauncherRun::LauncherRun(std::string exePath, bool is32Bit, QObject* parent)
    : QObject(parent), exePath_(std::move(exePath)), is32Bit_(is32Bit) {
    // One pipe for both streams keeps their lines in the order printed.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    connect(&process_, &QProcess::readyReadStandardOutput, this, &LauncherRun::ReadOutput);
    connect(&process_, &QProcess::finished, this, &LauncherRun::Finish);
}

LauncherRun::~LauncherRun() {
    // waitForFinished() emits finished(), so with the connection still in place Finish() would run
    // and emit signals from an object being destroyed.
    process_.disconnect(this);
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
}

bool LauncherRun::Start() {
    const QString wine = WineProgram();
    const QFileInfo launcher(QString::fromStdString(exePath_));
    // Wine itself would start and only then find no file; check first so the
    // user gets the reason at once.
    if (wine.isEmpty()) {
        reason_ = NoLauncherHostReason();
        return false;
    }
    if (!launcher.isFile()) {
        reason_ = QStringLiteral("The file does not exist: %1").arg(launcher.absoluteFilePath());
        return false;
    }
    process_.setWorkingDirectory(launcher.absolutePath());
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setProcessEnvironment(LaunchEnvironment());
    process_.start(wine, {launcher.absoluteFilePath()});
    if (process_.waitForStarted()) return true;
    reason_ = process_.errorString();
    return false;
}

QProcessEnvironment LauncherRun::LaunchEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString wineDebug = WineDebugKeepingLoadErrors(environment.value(QStringLiteral("WINEDEBUG")));
    // An empty result leaves the variable as it was; a user's "-all" becomes "-all,err+module".
    if (!wineDebug.isEmpty()) environment.insert(QStringLiteral("WINEDEBUG"), wineDebug);
    return environment;
}

void LauncherRun::ReadOutput() {
    const QByteArray chunk = process_.readAllStandardOutput();
    if (seen_.size() < WineFailureWindow) seen_ += QString::fromLocal8Bit(chunk);
    pending_ += chunk;
    // Bytes stay undecoded until their line is whole: "abc\nde" passes on "abc" and keeps "de", so
    // a UTF-8 character split between two reads is joined first.
    const qsizetype lastBreak = pending_.lastIndexOf('\n');
    if (lastBreak < 0) return;
    const QStringList lines = LinesOf(pending_.left(lastBreak + 1));
    pending_.remove(0, lastBreak + 1);
    if (!lines.isEmpty()) emit Output(lines);
}

void LauncherRun::Finish(int exitCode, QProcess::ExitStatus status) {
    ReadOutput();
    if (!pending_.isEmpty()) emit Output(LinesOf(pending_));
    pending_.clear();
    // The exit code alone does not decide: a 32-bit launcher whose output shows a missing 32-bit
    // part counts as not started even at exit code 0.
    const QString failure = WineStartFailure(seen_, is32Bit_, exitCode != 0 || status != QProcess::NormalExit);
    if (!failure.isEmpty())
        Fail(failure);
    else
        emit Ended(exitCode);
}

void LauncherRun::Fail(const QString& reason) {
    reason_ = reason;
    emit CannotStart(reason);
}

}  // namespace corvane::editor
