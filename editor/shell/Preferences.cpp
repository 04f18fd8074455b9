/*
 * Reads and writes the editor's preferences as text, opening a settings store for each call and
 * caching nothing here. The folder and yes/no settings go through ReadSetting and WriteSetting.
 */
#include "editor/shell/Preferences.h"

#include <QByteArray>
#include <QDir>

#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/System.h"

namespace corvane::editor {

std::string ProgramFolder() {
    std::string folder = platform::ProgramFolder();
    // The length check keeps a root such as "/" from becoming empty.
    if (folder.size() > 1 && folder.back() == platform::PathSeparator) folder.pop_back();
    return folder;
}

std::string ReadSetting(const std::string& name) { return platform::SettingsStore().Read(name); }

void WriteSetting(const std::string& name, const std::string& value) {
    platform::SettingsStore store;
    store.Write(name, value);
}

std::string ReadCurrentDir() {
    std::string folder = ReadSetting("CurrentDir");
    // An installed program folder is not the user's to write in.
    return folder.empty() ? QDir::homePath().toStdString() : folder;
}

void WriteCurrentDir(const std::string& folder) { WriteSetting("CurrentDir", folder); }

bool ReadBoolSetting(const std::string& name, bool fallback) {
    bool ok = false;
    // Any non-zero number counts as true, with blanks around it ignored; "yes" fails to convert
    // and gives the fallback.
    const int value = QByteArray::fromStdString(ReadSetting(name)).trimmed().toInt(&ok);
    return ok ? value != 0 : fallback;
}

void WriteBoolSetting(const std::string& name, bool value) { WriteSetting(name, value ? "1" : "0"); }

}  // namespace corvane::editor
