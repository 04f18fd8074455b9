/*
 * Holds the single table that ties each project setting to its file key, field, default and
 * launcher id, and offers lookups and text access over it. A caller finds a row by key or by
 * launcher id, then hands that row with a Project to ValueOf or SetSettingFromText. Both dispatch
 * on the kind of field the row points to, through the visitors ValueReader and TextWriter. The
 * table is constant and shared, so the only state that changes is the Project passed in.
 */
#include "core/project/ProjectSettings.h"

#include <type_traits>

#include "core/project/Utf8Conversion.h"
#include "platform/IniInteger.h"

namespace corvane {

namespace {

using namespace std::string_view_literals;
using P = Project;
namespace id = contract;

// Short names that keep each table row readable. KeyGroup and LauncherForm both have a None, so
// the launcher's one is called NotRead here; swapping the two would not compile, as both are
// scoped enumerations.
constexpr KeyGroup None = KeyGroup::None;
constexpr KeyGroup Service = KeyGroup::Service;
constexpr KeyGroup Version = KeyGroup::Version;
constexpr Written Always = Written::Always;
constexpr Written WhenNotEmpty = Written::WhenNotEmpty;
constexpr Written Never = Written::Never;
constexpr LauncherForm NotRead = LauncherForm::None;
constexpr LauncherForm AsIs = LauncherForm::AsIs;
constexpr LauncherForm List = LauncherForm::List;

// Builds the accessor pair for one enumeration field. The member pointer is a template argument,
// not a captured value, so the lambdas capture nothing and convert to the plain function pointers
// EnumField stores. The setter casts without a range check: whoever calls it must first compare
// the value with `count`, as TextWriter does.
template <auto member, int count> constexpr EnumField Enum() {
    using Type = std::remove_reference_t<decltype(std::declval<Project&>().*member)>;
    return {[](const Project& p) { return static_cast<int>(p.*member); },
            [](Project& p, int value) { p.*member = static_cast<Type>(value); }, count};
}

// The keys of the former console and graphical variants; a graphical key
// wins over its console twin.
constexpr std::string_view appClassKeys[] = {"ConsoleAppClass", "GraphicalAppClass"};
// Rows keep only a span over these arrays, so the arrays have to outlive the table; at namespace
// scope they last as long as the program. The order inside each array matters, since the later key
// is the one that wins.
constexpr std::string_view appOptionsKeys[] = {"ConsoleAppOptions", "GraphicalAppOptions"};
constexpr std::string_view staticAppOptionsKeys[] = {"ConsoleStaticAppOptions", "GraphicalStaticAppOptions"};

// Row order is the order of the keys in a saved file, so moving a row changes the output. In each
// row the default has to suit the field: a number for int, enumeration and version fields, a `sv`
// text for byte strings, a `u""sv` text for UTF-16 ones. Launcher id 0 goes together with NotRead,
// and an id other than 0 with a real form. A new enumeration row takes its bound from the Count of
// its own enumeration, because that bound decides which texts SetSettingFromText accepts.
const ProjectSetting settings[] = {
    // key, field, default, group, written, launcher id, launcher form, legacy keys
    {"ApplicationType",
     Enum<&P::ApplicationType, ApplicationKind::Count>(),
     ApplicationKind::Graphical,
     None,
     Always,
     0,
     NotRead,
     {}},
    {"AllowAsService", &P::AllowAsService, 0, None, Always, 0, NotRead, {}},
    {"AppIcon", &P::AppIcon, ""sv, None, WhenNotEmpty, 0, NotRead, {}},
    {"TargetExe", &P::TargetExe, ""sv, None, WhenNotEmpty, 0, NotRead, {}},
    {"TargetExe64", &P::TargetExe64, ""sv, None, WhenNotEmpty, 0, NotRead, {}},
    {"TargetExeArm64", &P::TargetExeArm64, ""sv, None, WhenNotEmpty, 0, NotRead, {}},
    {"RedirectStdOutType",
     Enum<&P::RedirectStdOutType, id::Redirect::Count>(),
     id::Redirect::ToMessage,
     None,
     Always,
     id::RedirectStdOutType,
     AsIs,
     {}},
    {"RedirectStdErrType",
     Enum<&P::RedirectStdErrType, id::Redirect::Count>(),
     id::Redirect::ToMessage,
     None,
     Always,
     id::RedirectStdErrType,
     AsIs,
     {}},
    {"RedirectStdOut", &P::RedirectStdOut, "stdout.log"sv, None, WhenNotEmpty, id::RedirectStdOut, AsIs, {}},
    {"RedirectStdErr", &P::RedirectStdErr, "stderr.log"sv, None, WhenNotEmpty, id::RedirectStdErr, AsIs, {}},
    {"StdOutAppend", &P::StdOutAppend, 0, None, Always, id::StdOutAppend, AsIs, {}},
    {"StdErrAppend", &P::StdErrAppend, 0, None, Always, id::StdErrAppend, AsIs, {}},
    {"ProcessPriority",
     Enum<&P::ProcessPriority, id::Priority::Count>(),
     id::Priority::Normal,
     None,
     Always,
     id::ProcessPriority,
     AsIs,
     {}},
    {"JvmMinVer", &P::JvmMinVer, "1.2.0"sv, None, Always, id::JvmMinVer, AsIs, {}},
    {"JvmDll", &P::JvmDll, ""sv, None, WhenNotEmpty, id::JvmDll, AsIs, {}},
    {"JvmOptions", &P::JvmOptions, ""sv, None, WhenNotEmpty, id::JvmOptions, LauncherForm::JvmOptions, {}},
    {"JvmSearchOrder", &P::JvmSearchOrder, "012345"sv, None, WhenNotEmpty, id::JvmSearchOrder, AsIs, {}},
    {"Classpath", &P::Classpath, ""sv, None, WhenNotEmpty, id::Classpath, List, {}},
    {"EmbeddedJars", &P::EmbeddedJars, ""sv, None, WhenNotEmpty, 0, NotRead, {}},
    {"DeleteJars", &P::DeleteJars, 0, None, Always, id::DeleteJars, AsIs, {}},
    {"ExtractJarsLocal",
     Enum<&P::ExtractJarsLocal, id::JarExtraction::Count>(),
     id::JarExtraction::SystemTempFolder,
     None,
     Always,
     id::ExtractJarsLocal,
     AsIs,
     {}},
    {"AppClass", &P::AppClass, ""sv, None, WhenNotEmpty, id::AppClass, LauncherForm::EncodedClass, appClassKeys},
    {"AppOptions", &P::AppOptions, ""sv, None, WhenNotEmpty, id::AppOptions, AsIs, appOptionsKeys},
    {"StaticAppOptions", &P::StaticAppOptions, ""sv, None, WhenNotEmpty, id::StaticAppOptions, AsIs,
     staticAppOptionsKeys},
    {"AppDir", &P::AppDir, ""sv, None, WhenNotEmpty, id::AppDir, AsIs, {}},
    {"AppIniFile", &P::AppIniFile, ""sv, None, WhenNotEmpty, id::AppIniFile, AsIs, {}},
    {"AllPathsRelative", &P::AllPathsRelative, 0, None, Always, id::AllPathsRelative, AsIs, {}},
    {"StayInCurrentDir", &P::StayInCurrentDir, 0, None, Always, id::StayInCurrentDir, AsIs, {}},
    {"AllowMultipleInstance", &P::AllowMultipleInstance, 0, None, Always, id::AllowMultipleInstance, AsIs, {}},
    {"MultiInstanceInvoke",
     Enum<&P::MultiInstanceInvoke, id::SecondStart::Count>(),
     id::SecondStart::ShowError,
     None,
     Always,
     id::MultiInstanceInvoke,
     AsIs,
     {}},
    {"MultiInstanceInvokeArgs",
     &P::MultiInstanceInvokeArgs,
     ""sv,
     None,
     WhenNotEmpty,
     id::MultiInstanceInvokeArgs,
     AsIs,
     {}},
    {"SplashScreenBitmap", &P::SplashScreenBitmap, ""sv, None, WhenNotEmpty, 0, NotRead, {}},
    {"SplashScreenTitle",
     &P::SplashScreenTitle,
     "Loading application..."sv,
     None,
     WhenNotEmpty,
     id::SplashScreenTitle,
     AsIs,
     {}},
    {"SplashScreenWatch", &P::SplashScreenWatch, 1, None, Always, id::SplashScreenWatch, AsIs, {}},
    {"SplashScreenTimeout", &P::SplashScreenTimeout, 5, None, Always, id::SplashScreenTimeout, AsIs, {}},
    {"ServiceName", &P::ServiceName, ""sv, Service, WhenNotEmpty, id::ServiceName, AsIs, {}},
    {"ServiceDesc", &P::ServiceDesc, ""sv, Service, WhenNotEmpty, id::ServiceDesc, AsIs, {}},
    {"StartOptions", &P::StartOptions, ""sv, Service, WhenNotEmpty, id::StartOptions, AsIs, {}},
    {"StopOptions", &P::StopOptions, ""sv, Service, WhenNotEmpty, id::StopOptions, AsIs, {}},
    {"StopExit", &P::StopExit, 0, Service, Always, id::StopExit, AsIs, {}},
    {"ServiceManual", &P::ServiceManual, 0, Service, Always, id::ServiceManual, AsIs, {}},
    {"InstallCmd", &P::InstallCmd, "-install"sv, Service, WhenNotEmpty, id::InstallCmd, AsIs, {}},
    {"UninstallCmd", &P::UninstallCmd, "-uninstall"sv, Service, WhenNotEmpty, id::UninstallCmd, AsIs, {}},
    {"ServiceDependency", &P::ServiceDependency, ""sv, Service, WhenNotEmpty, id::ServiceDependency, List, {}},
    {"ServiceInteractWithDesktop",
     &P::ServiceInteractWithDesktop,
     0,
     Service,
     Always,
     id::ServiceInteractWithDesktop,
     AsIs,
     {}},
    {"RunAsServiceOnly", &P::RunAsServiceOnly, 0, Service, Always, id::RunAsServiceOnly, AsIs, {}},
    {"SvcAllowCustomize", &P::SvcAllowCustomize, 0, Service, Always, id::SvcAllowCustomize, AsIs, {}},
    {"IncludeVersion", &P::IncludeVersion, 0, None, Always, 0, NotRead, {}},
    {"VerLang", &P::VerLang, SystemLocale{}, Version, Always, 0, NotRead, {}},
    {"FileVer0", VersionPart{&P::FileVer, 0}, 1, Version, Always, 0, NotRead, {}},
    {"FileVer1", VersionPart{&P::FileVer, 1}, 0, Version, Always, 0, NotRead, {}},
    {"FileVer2", VersionPart{&P::FileVer, 2}, 0, Version, Always, 0, NotRead, {}},
    {"FileVer3", VersionPart{&P::FileVer, 3}, 0, Version, Always, 0, NotRead, {}},
    {"ProductVer0", VersionPart{&P::ProductVer, 0}, 1, Version, Always, 0, NotRead, {}},
    {"ProductVer1", VersionPart{&P::ProductVer, 1}, 0, Version, Always, 0, NotRead, {}},
    {"ProductVer2", VersionPart{&P::ProductVer, 2}, 0, Version, Always, 0, NotRead, {}},
    {"ProductVer3", VersionPart{&P::ProductVer, 3}, 0, Version, Always, 0, NotRead, {}},
    {"CompanyName", &P::CompanyName, u""sv, Version, WhenNotEmpty, 0, NotRead, {}},
    {"FileDescription", &P::FileDescription, u""sv, Version, WhenNotEmpty, 0, NotRead, {}},
    {"FileVersion", &P::FileVersion, u""sv, Version, WhenNotEmpty, 0, NotRead, {}},
    {"LegalCopyright", &P::LegalCopyright, u""sv, Version, WhenNotEmpty, 0, NotRead, {}},
    {"LegalTrademarks", &P::LegalTrademarks, u""sv, Version, WhenNotEmpty, 0, NotRead, {}},
    {"InternalName", &P::InternalName, u""sv, Version, WhenNotEmpty, 0, NotRead, {}},
    {"ProductName", &P::ProductName, u""sv, Version, WhenNotEmpty, 0, NotRead, {}},
    {"ProductVersion", &P::ProductVersion, u""sv, Version, WhenNotEmpty, 0, NotRead, {}},
    {"Comments", &P::Comments, u""sv, Version, WhenNotEmpty, 0, NotRead, {}},
    {"ManifestFileType",
     Enum<&P::ManifestFileType, ManifestKind::Count>(),
     ManifestKind::VisualStyle,
     None,
     Always,
     0,
     NotRead,
     {}},
    {"ManifestFile", &P::ManifestFile, ""sv, None, WhenNotEmpty, 0, NotRead, {}},
    // Launcher settings that no project file holds.
    {"JvmErrMsg", &P::JvmErrMsg, 1, None, Never, id::JvmErrMsg, AsIs, {}},
    {"JvmErrUrl", &P::JvmErrUrl, KeptOnReset{}, None, Never, id::JvmErrUrl, AsIs, {}},
    {"JvmErrExe", &P::JvmErrExe, KeptOnReset{}, None, Never, id::JvmErrExe, AsIs, {}},
    {"ServiceModeSwitch",
     &P::ServiceModeSwitch,
     std::string_view(id::ServiceModeSwitchText),
     None,
     Never,
     id::ServiceModeSwitch,
     AsIs,
     {}},
};

// Visitor with one overload for each alternative of ProjectField; a new alternative without an
// overload here stops the build. The three number kinds all come back as the int alternative of
// SettingValue, so callers do not see whether a number was a plain field, an enumeration or a
// version part. Texts come back as copies, independent of later changes to the project.
struct ValueReader {
    const Project& project;

    SettingValue operator()(int Project::*field) const { return project.*field; }
    SettingValue operator()(const EnumField& field) const { return field.get(project); }
    // The parentheses are needed because indexing binds tighter than `.*`. For the row FileVer2
    // the field is FileVer and the index 2, so this yields the third of its four numbers.
    SettingValue operator()(const VersionPart& part) const { return (project.*part.field)[part.index]; }
    SettingValue operator()(std::string Project::*field) const { return project.*field; }
    SettingValue operator()(std::u16string Project::*field) const { return project.*field; }
};

// Texts of the set: a number as the project file writes it, refused when it
// does not parse; texts as they are, UTF-16 ones decoded from UTF-8.
struct TextWriter {
    // Both members refer to the caller's data, so a writer must not outlive the call it is made
    // for; SetSettingFromText creates it as a temporary for one visit.
    Project& project;
    std::string_view text;

    // A plain number has no range check: whatever integer parses is stored, even in a field whose
    // default suggests a 0 or 1 flag.
    bool operator()(int Project::*field) const {
        return Assign([&](int value) { project.*field = value; });
    }
    bool operator()(const EnumField& field) const {
        const std::optional<int> value = platform::ParseIniInteger(text);
        // The bounds are tested before the setter runs, because the setter would cast a number
        // outside the enumeration just the same. With a count of 3, "0" to "2" are stored, while
        // "3", "-1" and a text that does not parse return false and leave the field alone.
        if (!value || *value < 0 || *value >= field.count) return false;
        field.set(project, *value);
        return true;
    }
    bool operator()(const VersionPart& part) const {
        return Assign([&](int value) { (project.*part.field)[part.index] = value; });
    }
    // Byte strings are stored without looking at their encoding, so this overload has no way to
    // refuse, and an empty text clears the field.
    bool operator()(std::string Project::*field) const {
        project.*field = std::string(text);
        return true;
    }
    bool operator()(std::u16string Project::*field) const {
        std::u16string decoded = DecodeUtf8CodeUnits(text);
        // The decoder reports malformed input by an empty result, which is also the right result
        // for an empty text. Looking at the input tells them apart: "" clears the field and
        // succeeds, whereas the single byte C3, a lead byte with nothing after it, decodes to
        // nothing and is refused before the field is touched.
        if (decoded.empty() && !text.empty()) return false;
        project.*field = std::move(decoded);
        return true;
    }

    // Shared by the plain and version numbers, which differ only in where the value goes. `store`
    // runs only after a successful parse, which keeps the promise that a refused text leaves the
    // field unchanged.
    template <class Store> bool Assign(Store store) const {
        const std::optional<int> value = platform::ParseIniInteger(text);
        if (value) store(*value);
        return value.has_value();
    }
};

}  // namespace

// The span views the static table, so callers may keep it, and pointers to its rows, without
// copying.
std::span<const ProjectSetting> ProjectSettings() { return settings; }

// Compares the current key exactly, case included. Rows marked Never are skipped, so JvmErrMsg
// gives null although the table has a row of that name. Legacy keys are not searched either:
// "ConsoleAppClass" gives null, and a caller that wants them goes through the legacyKeys of the
// AppClass row.
const ProjectSetting* FindProjectSetting(std::string_view key) {
    for (const ProjectSetting& setting : settings)
        if (setting.written != Written::Never && setting.key == key) return &setting;
    return nullptr;
}

// Id 0 is shared by all rows the launcher does not read, so it has to be ruled out; otherwise
// asking for 0 would return ApplicationType, the first such row. Rows marked Never are found here,
// unlike in FindProjectSetting, because the launcher does receive them.
const ProjectSetting* FindLauncherSetting(int launcherId) {
    for (const ProjectSetting& setting : settings)
        if (setting.launcherId != 0 && setting.launcherId == launcherId) return &setting;
    return nullptr;
}

// Returns the raw value: the row's launcher form is not applied, so a list still has its markers
// and a class name is not yet encoded.
SettingValue ValueOf(const Project& project, const ProjectSetting& setting) {
    return std::visit(ValueReader{project}, setting.field);
}

// The visitor's answer is passed on as it is. Only the row's field type decides how `text` is
// read; its group, default and written mark play no part, so a row marked Never can be set this
// way too.
bool SetSettingFromText(Project& project, const ProjectSetting& setting, std::string_view text) {
    return std::visit(TextWriter{project, text}, setting.field);
}

}  // namespace corvane
