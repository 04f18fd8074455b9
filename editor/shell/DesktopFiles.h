#pragma once

#include <QString>

namespace corvane::editor {

// The texts that make project files known to the desktop (freedesktop form).
// They come from dist/, which `cmake --install` also installs
// system-wide, so the per-user and the system-wide files agree.

inline constexpr char MimePackageFileName[] = "corvane-project.xml";  // under <data>/mime/packages
inline constexpr char DesktopEntryId[] = "corvane.desktop";           // under <data>/applications

// The shared-mime-info package declaring the project file type.
QString MimePackageText();

// The project file type the package declares ("application/x-…").
QString ProjectMimeType();

// The desktop entry that opens a project file with `program`, a full path.
QString DesktopEntryText(const QString& program);

// `path` as one word of a desktop entry's Exec value: quoted when it holds
// a reserved character, with the escapes of both the Exec rules and the
// string value ("%" doubled).
QString ExecArgument(const QString& path);

// The program of an Exec value: its first word with quotes and escapes
// removed; empty when the value is malformed.
QString ExecProgram(const QString& exec);

}  // namespace corvane::editor
