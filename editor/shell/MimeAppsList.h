#pragma once

#include <QString>
#include <QStringList>

namespace corvane::editor {

// A mimeapps.list file: which desktop entries open which MIME types. Only the
// default of one type is read or changed; every other line is kept as it is.
class MimeAppsList {
public:
    explicit MimeAppsList(QString text = {});

    // The desktop ids listed as defaults of `mimeType`, in order of preference.
    QStringList Defaults(const QString& mimeType) const;

    // Makes `desktopId` the default of `mimeType`, before any it had.
    void SetDefault(const QString& mimeType, const QString& desktopId);

    QString Text() const;

private:
    QStringList lines_;
};

}  // namespace corvane::editor
