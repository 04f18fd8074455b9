/*
 * Works out from a Project what its resource script must carry and holds that against what
 * ReadResourceScript decoded. FindScriptFault checks the error dialog, the string tables, the
 * version resource and the files in turn, and stops at the first fault. Strings are compared as
 * decoded UTF-16, so it makes no difference whether the script wrote them as narrow or wide
 * literals.
 */
#include "fuzz/support/ScriptExpectations.h"

#include <filesystem>
#include <vector>

#include "contract/LauncherContract.h"
#include "core/generate/ClassName.h"
#include "core/generate/JvmOptions.h"
#include "core/project/ListText.h"
#include "core/generate/ResourceScript.h"
#include "platform/CodePage.h"
#include "platform/Files.h"

namespace corvane::fuzz {

namespace {

namespace id = contract;

struct Expected {
    int id;
    std::u16string text;
};

// An empty setting is not left out of the table: it is expected as EmptySettingText.
std::u16string Setting(const std::string& text) {
    return text.empty() ? platform::AnsiToUtf16(id::EmptySettingText) : platform::AnsiToUtf16(text);
}

// Numbers travel as decimal text, so 0 is expected as the string 0 and does not take the empty
// form.
std::u16string Setting(int number) { return platform::AnsiToUtf16(std::to_string(number)); }

// What the launcher runtime reads for each setting id.
std::vector<Expected> ExpectedSettings(const Project& p) {
    // CompareTable looks entries up by id, so their order here is free, but one added or dropped
    // changes the expected count and fails every script. List texts are flattened first; for
    // JvmOptions the translation works on the flattened text, so the two calls cannot be swapped.
    return {
        {id::JvmMinVer, Setting(p.JvmMinVer)},
        {id::JvmDll, Setting(p.JvmDll)},
        {id::JvmOptions, Setting(TranslateJvmOptions(FlattenListText(p.JvmOptions, true)))},
        {id::Classpath, Setting(FlattenListText(p.Classpath, false))},
        {id::JvmSearchOrder, Setting(p.JvmSearchOrder)},
        {id::DeleteJars, Setting(p.DeleteJars)},
        {id::ExtractJarsLocal, Setting(p.ExtractJarsLocal)},
        {id::InstallCmd, Setting(p.InstallCmd)},
        {id::UninstallCmd, Setting(p.UninstallCmd)},
        {id::ServiceModeSwitch, Setting(id::ServiceModeSwitchText)},
        {id::AppDir, Setting(p.AppDir)},
        {id::AppClass, Setting(EncodeClassName(p.AppClass))},
        {id::AppOptions, Setting(p.AppOptions)},
        {id::AppIniFile, Setting(p.AppIniFile)},
        {id::AllPathsRelative, Setting(p.AllPathsRelative)},
        {id::StayInCurrentDir, Setting(p.StayInCurrentDir)},
        {id::ServiceName, Setting(p.ServiceName)},
        {id::ServiceDesc, Setting(p.ServiceDesc)},
        {id::StartOptions, Setting(p.StartOptions)},
        {id::StopOptions, Setting(p.StopOptions)},
        {id::StopExit, Setting(p.StopExit)},
        {id::ServiceManual, Setting(p.ServiceManual)},
        {id::ServiceInteractWithDesktop, Setting(p.ServiceInteractWithDesktop)},
        {id::ServiceDependency, Setting(FlattenListText(p.ServiceDependency, false))},
        {id::RedirectStdOutType, Setting(p.RedirectStdOutType)},
        {id::RedirectStdErrType, Setting(p.RedirectStdErrType)},
        {id::RedirectStdOut, Setting(p.RedirectStdOut)},
        {id::RedirectStdErr, Setting(p.RedirectStdErr)},
        {id::StdOutAppend, Setting(p.StdOutAppend)},
        {id::StdErrAppend, Setting(p.StdErrAppend)},
        {id::AllowMultipleInstance, Setting(p.AllowMultipleInstance)},
        {id::SplashScreenTitle, Setting(p.SplashScreenTitle)},
        {id::SplashScreenWatch, Setting(p.SplashScreenWatch)},
        {id::SplashScreenTimeout, Setting(p.SplashScreenTimeout)},
        {id::ProcessPriority, Setting(p.ProcessPriority)},
        {id::RunAsServiceOnly, Setting(p.RunAsServiceOnly)},
        {id::StaticAppOptions, Setting(p.StaticAppOptions)},
        {id::SvcAllowCustomize, Setting(p.SvcAllowCustomize)},
        {id::MultiInstanceInvoke, Setting(p.MultiInstanceInvoke)},
        {id::MultiInstanceInvokeArgs, Setting(p.MultiInstanceInvokeArgs)},
        {id::JvmErrMsg, Setting(p.JvmErrMsg)},
        {id::JvmErrUrl, Setting(p.JvmErrUrl)},
        {id::JvmErrExe, Setting(p.JvmErrExe)},
    };
}

// Messages go out with an explicit closing zero; an empty one stands for the
// built-in text.
std::u16string ExpectedMessage(const Project& p, const MessageSet& set, int n) {
    // Message ids start at 1 and the array at 0, so n must lie between 1 and MessageCount.
    const auto index = static_cast<std::size_t>(n - 1);
    const std::u16string& text = set.Messages[index].empty() ? p.DefaultMessages.Messages[index] : set.Messages[index];
    // If the built-in text is empty too, the message is expected like an empty setting, without
    // the closing zero. Otherwise the zero is part of the string: a text of 5 units is expected as
    // 6.
    return text.empty() ? Setting(std::string()) : text + u'\0';
}

// Splits a language id into the pair of a LANGUAGE statement: the low ten bits are the primary
// language, the six above them the sublanguage. 1033 is 0x0409 and gives 9 and 1.
ReadScript::Language LanguageOf(int lcid) { return {lcid & 0x3FF, (lcid & 0xFFFF) >> 10}; }

std::string Describe(ReadScript::Language language) {
    return std::to_string(language.first) + "," + std::to_string(language.second);
}

std::optional<std::string> CompareTable(const std::map<int, std::u16string>& table,
                                        const std::vector<Expected>& expected, const std::string& what) {
    // With equal sizes and distinct expected ids, finding each of them below also proves that the
    // table holds no others.
    if (table.size() != expected.size())
        return what + ": " + std::to_string(table.size()) + " strings, expected " + std::to_string(expected.size());
    for (const Expected& entry : expected) {
        const auto found = table.find(entry.id);
        if (found == table.end()) return what + ": string " + std::to_string(entry.id) + " missing";
        if (found->second != entry.text) return what + ": string " + std::to_string(entry.id) + " differs";
    }
    return std::nullopt;
}

std::optional<std::string> CheckStrings(const Project& p, const ReadScript& script) {
    std::map<ReadScript::Language, std::vector<Expected>> expected;
    // Settings belong to the neutral language. Reader starts out in 9,1, so the script has to
    // state LANGUAGE 0, 0 before their table.
    expected[{0, 0}] = ExpectedSettings(p);
    for (const MessageSet& set : p.MessageSets) {
        // Message sets for 1033 and 1031 open the lists 9,1 and 7,1, which makes three tables
        // together with the settings.
        std::vector<Expected>& table = expected[LanguageOf(set.SetLang)];
        for (int n = 1; n <= MessageSet::MessageCount; ++n) table.push_back({n, ExpectedMessage(p, set, n)});
    }
    // The equal count, with each expected language found below, rules out a table in a further
    // language.
    if (script.strings.size() != expected.size()) return "string tables in unexpected languages";
    for (const auto& [language, entries] : expected) {
        const auto table = script.strings.find(language);
        if (table == script.strings.end()) return "no string table in language " + Describe(language);
        if (auto fault = CompareTable(table->second, entries, "language " + Describe(language))) return fault;
    }
    return std::nullopt;
}

std::optional<std::string> CheckVersion(const Project& p, const ReadScript& script) {
    // Tested both ways: the resource must be there when IncludeVersion is not 0 and absent when it
    // is 0.
    if (script.hasVersion != (p.IncludeVersion != 0)) return "version resource present against IncludeVersion";
    if (!script.hasVersion) return std::nullopt;
    if (script.versionLanguage != LanguageOf(p.VerLang)) return "version resource in another language";
    // The compiler keeps 16 bits of each part and says nothing of the rest.
    for (const auto& [name, parts] :
         {std::pair{"FILEVERSION", &p.FileVer}, std::pair{"PRODUCTVERSION", &p.ProductVer}}) {
        // 65535 is the highest part that survives; 65536 would arrive as 0.
        for (int part : *parts)
            if (part < 0 || part > 0xFFFF) return std::string(name) + " part out of range: " + std::to_string(part);
    }
    const std::pair<const char*, const std::u16string*> values[] = {{"CompanyName", &p.CompanyName},
                                                                    {"FileDescription", &p.FileDescription},
                                                                    {"FileVersion", &p.FileVersion},
                                                                    {"InternalName", &p.InternalName},
                                                                    {"LegalCopyright", &p.LegalCopyright},
                                                                    {"LegalTrademarks", &p.LegalTrademarks},
                                                                    {"ProductName", &p.ProductName},
                                                                    {"ProductVersion", &p.ProductVersion},
                                                                    {"Comments", &p.Comments}};
    // Counts the texts the project fills in; an empty one must not appear in the script at all.
    // With three filled in and four values read, the comparison after the loop catches the fourth,
    // whatever its name.
    std::size_t present = 0;
    for (const auto& [name, text] : values) {
        const auto found = script.versionValues.find(name);
        if (text->empty()) continue;
        ++present;
        if (found == script.versionValues.end() || found->second != *text) return std::string(name) + " differs";
    }
    if (present != script.versionValues.size()) return "version values that the project does not hold";
    return std::nullopt;
}

std::optional<std::string> CheckFiles(const ReadScript& script) {
    for (const ReadScript::FileResource& file : script.files) {
        std::error_code error;
        // With an error code, a path that cannot be examined counts as no file instead of
        // throwing. The test needs the files still on disk, so it belongs inside the lifetime of
        // the composition's WorkFiles.
        if (!std::filesystem::is_regular_file(platform::NativePath(file.path), error))
            return file.type + " names no file: " + file.path;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindScriptFault(const Project& project, const ReadScript& script) {
    // The dialog is compared as raw lines, so a change in spacing alone is a difference.
    if (script.dialogLines != ErrorDialogLines()) return "the error dialog differs";
    if (auto fault = CheckStrings(project, script)) return fault;
    if (auto fault = CheckVersion(project, script)) return fault;
    return CheckFiles(script);
}

}  // namespace corvane::fuzz
