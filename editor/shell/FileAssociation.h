#pragma once

#include <QString>

class QWidget;

namespace corvane::editor {

// The association of project files with this program, in the freedesktop
// form: the MIME package of the project type, a desktop entry that runs this
// program, and that entry as the type's default application.

// True when the desktop knows the project type, and its default application
// is a desktop entry whose program is this program file (links resolved), in
// the user's folders or the system's.
bool CheckFileAssociation();

// Writes the MIME package and the desktop entry under $XDG_DATA_HOME and makes
// the entry the type's default in $XDG_CONFIG_HOME/mimeapps.list; then lets
// update-mime-database, update-desktop-database and xdg-mime refresh the
// desktop's caches, each when installed. Returns an error text, or empty.
QString WriteFileAssociation();

// Asks whether to associate (TFileAssocDialog), remembers "Don't ask me
// again" in CheckAssociation, and on Yes writes the association.
void AskFileAssociation(QWidget* owner);

// The running program file, as the association names it.
QString ProgramFile();

}  // namespace corvane::editor
