/*
 * Supplies the texts that register the project file type, read from resources built into the
 * program, and converts between a program path and the Exec value of a desktop entry. The file
 * type is taken from the package text itself, so the two cannot disagree. Writing an Exec value
 * applies the quoting first and the string escapes second; reading one undoes these layers in
 * reverse order.
 */
#include "editor/shell/DesktopFiles.h"

#include <algorithm>

#include <QFile>
#include <QRegularExpression>

namespace corvane::editor {

namespace {

constexpr char ProgramPlaceholder[] = "@PROGRAM@";

QString Resource(const QString& name) {
    QFile file(QStringLiteral(":/desktop/") + name);
    // A missing resource ends the program here, so callers need no error path.
    if (!file.open(QIODevice::ReadOnly)) qFatal("Resource missing from the editor: %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// Characters an Exec word must quote, by the freedesktop desktop-entry rules.
bool IsReserved(QChar c) { return c.isSpace() || QStringLiteral("\"'\\><~|&;$*?#()`").contains(c); }

}  // namespace

QString MimePackageText() { return Resource(QString::fromLatin1(MimePackageFileName)); }

QString ProjectMimeType() {
    // Matched once, on the first call, and kept for the rest of the run; a package without such a
    // declaration would give an empty type.
    static const QString type = [] {
        const QRegularExpression declaration(QStringLiteral("<mime-type\\s+type=\"([^\"]+)\""));
        return declaration.match(MimePackageText()).captured(1);
    }();
    return type;
}

QString DesktopEntryText(const QString& program) {
    return Resource(QString::fromLatin1(DesktopEntryId) + QStringLiteral(".in"))
        .replace(QString::fromLatin1(ProgramPlaceholder), ExecArgument(program));
}

QString ExecArgument(const QString& path) {
    QString word = path;
    // Example: /opt/a$b becomes "/opt/a\$b" here, and the doubling below turns its one backslash
    // into two.
    if (std::any_of(path.begin(), path.end(), IsReserved)) {
        word.clear();
        for (const QChar c : path) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                word += QLatin1Char('\\');
            word += c;
        }
        word = QLatin1Char('"') + word + QLatin1Char('"');
    }
    // The string value's own escape comes on top of the Exec quoting.
    word.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    word.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return word;
}

QString ExecProgram(const QString& exec) {
    // First the string value's escapes, then the Exec quoting.
    QString value;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (exec[i] != QLatin1Char('\\') || i + 1 == exec.size()) {
            value += exec[i];
            continue;
        }
        const QChar next = exec[++i];
        if (next == QLatin1Char('s'))
            value += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            value += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            value += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            value += QLatin1Char('\r');
        else
            value += next;  // "\\" and, leniently, anything else
    }
    value = value.trimmed();
    QString program;
    if (!value.startsWith(QLatin1Char('"'))) {
        program = value.section(QLatin1Char(' '), 0, 0);
    } else {
        qsizetype i = 1;
        for (; i < value.size() && value[i] != QLatin1Char('"'); ++i) {
            // The character after a backslash is taken literally, so an escaped quote does not end
            // the word.
            if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) ++i;
            program += value[i];
        }
        if (i == value.size()) return {};  // no closing quote
    }
    return program.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

}  // namespace corvane::editor
