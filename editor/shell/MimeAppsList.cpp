/*
 * Holds a mimeapps.list as a list of lines and edits it in place. The constructor splits the text,
 * Defaults() and SetDefault() look for a type's entry under the defaults header, and Text() joins
 * the lines again with one break at the end.
 */
#include "editor/shell/MimeAppsList.h"

#include <optional>

namespace corvane::editor {

namespace {

const QString DefaultsSection = QStringLiteral("[Default Applications]");

bool IsSection(const QString& line) { return line.trimmed().startsWith(QLatin1Char('[')); }

// The value of `key=value` when the line sets `key`.
std::optional<QString> ValueOf(const QString& line, const QString& key) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0 || line.left(equals).trimmed() != key) return std::nullopt;
    return line.mid(equals + 1).trimmed();
}

}  // namespace

MimeAppsList::MimeAppsList(QString text) {
    if (!text.isEmpty()) lines_ = text.remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    // A final line break leaves an empty last element; Text() adds that break back, so keeping the
    // element would add a blank line on each round.
    if (!lines_.isEmpty() && lines_.constLast().isEmpty()) lines_.removeLast();
}

QStringList MimeAppsList::Defaults(const QString& mimeType) const {
    bool inDefaults = false;
    for (const QString& line : lines_) {
        if (IsSection(line))
            inDefaults = line.trimmed() == DefaultsSection;
        else if (inDefaults)
            if (const auto value = ValueOf(line, mimeType)) return value->split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return {};
}

void MimeAppsList::SetDefault(const QString& mimeType, const QString& desktopId) {
    QStringList ids = Defaults(mimeType);
    // With "a;b;" stored, setting b gives "b;a;" and no duplicate.
    ids.removeAll(desktopId);
    ids.prepend(desktopId);
    const QString entry = mimeType + QLatin1Char('=') + ids.join(QLatin1Char(';')) + QLatin1Char(';');

    qsizetype section = -1;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (IsSection(lines_[i])) {
            // The next header ends the defaults section, so an entry for the same type under
            // another header is left alone.
            if (section >= 0) break;
            if (lines_[i].trimmed() == DefaultsSection) section = i;
        } else if (section >= 0 && ValueOf(lines_[i], mimeType)) {
            lines_[i] = entry;
            return;
        }
    }
    if (section < 0) {
        if (!lines_.isEmpty()) lines_.append(QString());
        lines_.append(DefaultsSection);
        section = lines_.size() - 1;
    }
    lines_.insert(section + 1, entry);
}

QString MimeAppsList::Text() const { return lines_.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

}  // namespace corvane::editor
