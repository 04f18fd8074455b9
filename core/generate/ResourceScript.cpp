/*
 * Composes the resource script of a launcher from the project's settings. Composer checks the
 * texts first, then writes the resources one after the other into a single ScriptText and returns
 * its text. The setting rows are made once, at construction, so the values checked are the values
 * written. A LANGUAGE line applies to what follows it, so the neutral language set at the start
 * covers everything up to the version block and the message sets, which set their own. A missing
 * icon, custom manifest or splash bitmap ends the work with FileReadException.
 */
#include "core/generate/ResourceScript.h"

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "contract/LauncherContract.h"
#include "core/generate/ClassName.h"
#include "core/generate/JvmOptions.h"
#include "core/project/ListText.h"
#include "core/generate/Paths.h"
#include "core/generate/ResourceTexts.h"
#include "core/generate/ScriptText.h"
#include "core/generate/WorkFiles.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "core/project/ProjectSettings.h"
#include "platform/Files.h"
#include "platform/Locale.h"

namespace corvane {

namespace {

// Windows' own ids, not the runtime's: Explorer shows the first icon group,
// and the loader reads manifest 1 of type 24 (RT_MANIFEST).
constexpr int AppIconId = 1;
constexpr int ManifestId = 1;
constexpr int ManifestType = 24;

// The format must take exactly two ints, and a result above 63 characters would be cut, so this
// serves short lines only.
std::string Format(const char* format, int a, int b) {
    char line[64];
    std::snprintf(line, sizeof line, format, a, b);
    return line;
}

// The low ten bits of a language id are the primary language, the bits above them the sublanguage:
// 1033 (0x409) gives "LANGUAGE 9,1". Callers mask the id to 16 bits, as higher bits would end up
// in the sublanguage.
std::string LanguageLine(int lcid) { return Format("LANGUAGE %d,%d", lcid & 0x3FF, lcid >> 10); }

// A folder of that name does not count, since only a file can be embedded.
bool FileExists(const std::string& path) {
    const auto attributes = platform::GetFileAttributes(platform::NativePath(path));
    return attributes && !attributes->isDirectory;
}

// Returns the path it was given, so the check can stand inside the call that uses the path.
std::string ExistingFile(const std::string& path) {
    if (!FileExists(path)) throw FileReadException(path);
    return path;
}

// Where the launcher will unpack the embedded JARs, for the note to the user.
std::string ExtractionFolderText(const Project& project) {
    switch (project.ExtractJarsLocal) {
    case contract::JarExtraction::AppTempFolder:
        return "<APP FOLDER>\\" + EncodeClassName(project.AppClass);
    case contract::JarExtraction::SystemTempFolder:
        return "<TEMP FOLDER>\\" + EncodeClassName(project.AppClass);
    default:
        return "<APP FOLDER>";
    }
}

// One row of the settings string table: a text or a number.
struct SettingRow {
    int id;
    std::string field;
    std::variant<std::string, int> value;
};

// The bars of a JVM option field separate options, so they must be spaces before the text is
// split: "-verbosegc|-mx64m" becomes "-verbosegc -mx64m" and then "-verbose:gc -Xmx64m". In a list
// they are removed instead.
std::string LauncherText(LauncherForm form, const std::string& text) {
    switch (form) {
    case LauncherForm::List:
        return FlattenListText(text, false);
    case LauncherForm::JvmOptions:
        return TranslateJvmOptions(FlattenListText(text, true));
    case LauncherForm::EncodedClass:
        return EncodeClassName(text);
    default:
        return text;
    }
}

// Turns one setting into its table row. Numbers are taken as they are; the launcher form applies
// to texts only.
SettingRow MakeSettingRow(const Project& p, const ProjectSetting& setting) {
    std::string field(setting.key);
    // The field name goes with the text into its check, and the suffix tells that the encoded name
    // is checked, not the one the project holds.
    if (setting.form == LauncherForm::EncodedClass) field += " (encoded)";
    const SettingValue value = ValueOf(p, setting);
    if (const int* number = std::get_if<int>(&value)) return {setting.launcherId, field, *number};
    return {setting.launcherId, field, LauncherText(setting.form, std::get<std::string>(value))};
}

std::vector<SettingRow> SettingRows(const Project& p) {
    std::vector<SettingRow> rows;
    // The rows follow the contract's order. The result is dereferenced untested, so each id in
    // SettingOrder needs a setting that FindLauncherSetting can find.
    for (const int id : contract::SettingOrder) rows.push_back(MakeSettingRow(p, *FindLauncherSetting(id)));
    return rows;
}

// Serves both the check and the version block, so a value added here is checked as well as
// written.
std::vector<VersionValue> VersionValues(const Project& p) {
    return {{"CompanyName", p.CompanyName},
            {"FileDescription", p.FileDescription},
            {"FileVersion", p.FileVersion},
            {"InternalName", p.InternalName},
            {"LegalCopyright", p.LegalCopyright},
            {"LegalTrademarks", p.LegalTrademarks},
            {"ProductName", p.ProductName},
            {"ProductVersion", p.ProductVersion},
            {"Comments", p.Comments}};
}

// Holds references to the project and the work files, which must outlive it. The console may be
// null, and then no progress is printed. An object is made for one Compose call, as the script
// text builds up in it.
class Composer {
public:
    Composer(const Project& project, ConsoleInterface* console, WorkFiles& workFiles)
        : project_(project), console_(console), workFiles_(workFiles) {}

    std::string Compose() {
        CheckTexts();
        script_.WriteLine("LANGUAGE 0,0");
        WriteIcon();
        WriteManifest();
        WriteSplashScreen();
        WriteEmbeddedJars();
        WriteServiceMessageTable();
        for (const std::string& line : ErrorDialogLines()) script_.WriteLine(line);
        WriteSettings();
        WriteVersion();
        WriteMessageSets();
        return script_.Text();
    }

private:
    // Before any file is written or tool run: a text that does not fit its
    // resource refuses the whole generation.
    void CheckTexts() const {
        for (const SettingRow& row : settings_)
            if (const auto* text = std::get_if<std::string>(&row.value)) CheckedSettingText(row.field, *text);
        // The same condition as in WriteVersion: version values that will not be written cannot
        // refuse the generation.
        if (project_.IncludeVersion != 0) {
            CheckVersionValues(VersionValues(project_));
            CheckVersionNumbers("FileVer", project_.FileVer);
            CheckVersionNumbers("ProductVer", project_.ProductVer);
        }
        std::vector<int> setLanguages;
        for (const MessageSet& set : project_.MessageSets) {
            // The text is checked after the fallback to the built-in message, so it is the one
            // that WriteMessageSets writes. For message 3 of the set for language 1033 the field
            // is named "MSG3 in [MSGS1033]".
            for (int n = 1; n <= MessageSet::MessageCount; ++n)
                CheckMessageText("MSG" + std::to_string(n) + " in [MSGS" + std::to_string(set.SetLang) + "]",
                                 MessageText(set, n));
            setLanguages.push_back(set.SetLang);
        }
        CheckMessageSetLanguages(setLanguages);
    }

    // Each part under its project file key, FileVer0 to FileVer3.
    static void CheckVersionNumbers(const std::string& key, const std::array<int, 4>& parts) {
        for (std::size_t i = 0; i < parts.size(); ++i) CheckVersionNumberPart(key + std::to_string(i), parts[i]);
    }

    // Message n of a set, or the built-in one when the set leaves it empty.
    const std::u16string& MessageText(const MessageSet& set, int n) const {
        // Messages count from 1 and the array from 0. An n of 0 would wrap to a huge index, so
        // callers start at 1.
        const auto index = static_cast<std::size_t>(n - 1);
        const std::u16string& own = set.Messages[index];
        return own.empty() ? project_.DefaultMessages.Messages[index] : own;
    }

    // Writes one "id type path" line. The type is text because it can be a keyword such as ICON or
    // a number such as the manifest's 24. The path is made native first and quoted last, so that
    // the quoting covers the final characters.
    void WriteResourceFile(int id, const std::string& type, const std::string& path) {
        script_.WriteLine(std::to_string(id) + " " + type + " " + QuoteScriptPath(platform::NativePath(path)));
    }

    void WriteIcon() {
        std::string icon;
        if (!project_.AppIcon.empty()) {
            if (console_ != nullptr) console_->Print("Processing icon ...");
            icon = project_.ResolvePath(project_.AppIcon);
        } else {
            icon = ResourceFilePath("icon.ico");
        }
        // The project's own icon and the default one both have to exist.
        WriteResourceFile(AppIconId, "ICON", ExistingFile(icon));
    }

    void WriteManifest() {
        std::string manifest;
        switch (project_.ManifestFileType) {
        case ManifestKind::VisualStyle:
            manifest = ResourceFilePath("style.xml");
            break;
        case ManifestKind::AdminAccess:
            manifest = ResourceFilePath("admin.xml");
            break;
        case ManifestKind::VisualStyleAndAdmin:
            manifest = ResourceFilePath("combine.xml");
            break;
        case ManifestKind::CustomFile:
            if (console_ != nullptr) console_->Print("Processing custom manifest file ...");
            manifest = ExistingFile(project_.ResolvePath(project_.ManifestFile));
            break;
        default:
            // Any other kind leaves the launcher without a manifest resource.
            return;
        }
        WriteResourceFile(ManifestId, std::to_string(ManifestType), manifest);
    }

    void WriteSplashScreen() {
        if (project_.SplashScreenBitmap.empty()) return;
        if (console_ != nullptr) console_->Print("Processing splash screen ...");
        WriteResourceFile(contract::SplashBitmapId, "BITMAP DISCARDABLE",
                          ExistingFile(project_.ResolvePath(project_.SplashScreenBitmap)));
    }

    void WriteEmbeddedJars() {
        if (project_.EmbeddedJars.empty()) return;
        // The data file has to be generated before the script refers to it. If GenerateJars
        // returns false, both the resource line and the note about the extraction folder are left
        // out.
        const std::string dataFile = workFiles_.Choose("");
        if (!project_.GenerateJars(dataFile, console_)) return;
        WriteResourceFile(contract::JarDataId, "RCDATA", dataFile);
        const std::string folder = ExtractionFolderText(project_);
        if (console_ != nullptr)
            console_->Print("Note: Embedded JAR files will be extracted to %s on the target machine.", folder.c_str());
    }

    void WriteServiceMessageTable() {
        // Only a project with a service name gets the message table.
        if (project_.ServiceName.empty()) return;
        WriteResourceFile(contract::ServiceMessageTableId, "MESSAGETABLE", ResourceFilePath("messages.bin"));
    }

    // Writes texts and numbers into one string table, with the row's type choosing the writer.
    // This has to come before WriteVersion, whose LANGUAGE line would otherwise apply to this
    // table too.
    void WriteSettings() {
        script_.WriteLine("STRINGTABLE DISCARDABLE");
        script_.WriteLine("BEGIN");
        for (const SettingRow& row : settings_) {
            if (const auto* text = std::get_if<std::string>(&row.value))
                script_.WriteSettingString(row.id, *text);
            else
                script_.WriteSettingNumber(row.id, std::get<int>(row.value));
        }
        script_.WriteLine("END");
    }

    void WriteVersion() {
        const Project& p = project_;
        if (p.IncludeVersion == 0) return;
        if (console_ != nullptr) console_->Print("Adding version information ...");
        // Language and code page are cut to 16 bits because each must fill exactly four hex digits
        // in the block name below.
        const int language = p.VerLang & 0xFFFF;
        const int codePage = platform::DefaultAnsiCodePage(static_cast<std::uint32_t>(language)) & 0xFFFF;
        script_.WriteLine(LanguageLine(language));
        script_.WriteLine("1 VERSIONINFO");
        script_.WriteLine(VersionNumberLine("FILEVERSION", p.FileVer));
        script_.WriteLine(VersionNumberLine("PRODUCTVERSION", p.ProductVer));
        // The two BEGINs in this list open the version resource and StringFileInfo; the block for
        // the language follows as a third level.
        for (const char* line : {"FILEFLAGSMASK 0x3FL", "FILEFLAGS 0x0L", "FILEOS 0x40004L", "FILETYPE 0x1L",
                                 "FILESUBTYPE 0x0L", "BEGIN", "BLOCK \"StringFileInfo\"", "BEGIN"})
            script_.WriteLine(line);
        // Language 1033 with code page 1252 gives the block name "040904E4".
        script_.WriteLine(Format("BLOCK \"%04X%04X\"", language, codePage));
        script_.WriteLine("BEGIN");
        for (const VersionValue& value : VersionValues(p)) script_.WriteVersionValue(value.name, value.text);
        // The first END closes the language block, the second StringFileInfo. VarFileInfo then
        // opens inside the version resource, and the two ENDs after the Translation line close
        // both.
        for (const char* line : {"END", "END", "BLOCK \"VarFileInfo\"", "BEGIN"}) script_.WriteLine(line);
        // Must hold the same pair as the block name above, because readers of the version resource
        // use it to find that block.
        script_.WriteLine(Format("VALUE \"Translation\", 0x%04X, 0x%04X", language, codePage));
        script_.WriteLine("END");
        script_.WriteLine("END");
    }

    static std::string VersionNumberLine(const char* name, const std::array<int, 4>& parts) {
        // The longer name, PRODUCTVERSION, with a space, four ints of up to 11 characters and
        // three commas takes 62 characters, so the line fits.
        char line[96];
        std::snprintf(line, sizeof line, "%s %d,%d,%d,%d", name, parts[0], parts[1], parts[2], parts[3]);
        return line;
    }

    // Each set becomes a string table under its own LANGUAGE line. The message numbers are the
    // same in every set, so the language alone tells the tables apart.
    void WriteMessageSets() {
        for (const MessageSet& set : project_.MessageSets) {
            script_.WriteLine(LanguageLine(set.SetLang & 0xFFFF));
            script_.WriteLine("STRINGTABLE DISCARDABLE");
            script_.WriteLine("BEGIN");
            for (int n = 1; n <= MessageSet::MessageCount; ++n) {
                script_.WriteMessageString(n, MessageText(set, n));
            }
            script_.WriteLine("END");
        }
    }

    const Project& project_;
    ConsoleInterface* console_;
    WorkFiles& workFiles_;
    // Members are initialized in the order of their declaration, and this one reads project_, so
    // it must stay below it.
    const std::vector<SettingRow> settings_ = SettingRows(project_);
    ScriptText script_;
};

}  // namespace

// The lines of the launcher's error dialog, in script order. The ids come from the contract
// constants, so a changed id needs no edit here; the "Details:" label has -1 because no code has
// to address it.
std::vector<std::string> ErrorDialogLines() {
    const auto id = [](int value) { return std::to_string(value); };
    return {
        id(contract::ErrorDialogId) + " DIALOG DISCARDABLE 0,0,304,166",
        "STYLE 0x80L | 0x80000000L | 0x00C00000L | 0x00080000L",
        "CAPTION \"Error\"",
        "FONT 8, \"MS Sans Serif\"",
        "BEGIN",
        "DEFPUSHBUTTON \"OK\"," + id(contract::ErrorDialogOkButton) + ",134,145,50,14",
        "ICON \"\"," + id(contract::ErrorDialogIconControl) + ",7,7,32,32",
        "LTEXT \"\"," + id(contract::ErrorDialogTextControl) +
            ",45,7,250,32,0x00000000L | 0x00000080L | 0x00000200L | 0x00008000L",
        "LTEXT \"Details:\",-1,7,43,24,8",
        "EDITTEXT " + id(contract::ErrorDialogDetailsControl) +
            ",7,55,290,85,0x0004L | 0x0800L | 0x00100000L | 0x00200000L",
        "END",
    };
}

// The script names its files by path, among them the JAR data file chosen through workFiles, so
// these must still exist when the script is compiled.
std::string ComposeResourceScript(const Project& project, ConsoleInterface* console, WorkFiles& workFiles) {
    return Composer(project, console, workFiles).Compose();
}

}  // namespace corvane
