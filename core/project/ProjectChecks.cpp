/*
 * Decides whether a project is fit to generate by running a fixed table of predicates over it.
 * CheckProject first looks up the files the project names and puts the results beside the project
 * in a CheckedProject, so the predicates read flags for them. Each entry is then run, and those
 * that fail come back in table order as pointers into the table. RefusesGeneration needs only the
 * weights of that result.
 */
#include "core/project/ProjectChecks.h"

#include <algorithm>

#include "contract/LauncherContract.h"
#include "core/generate/Paths.h"
#include "core/project/ListText.h"
#include "platform/Files.h"
#include "platform/PathText.h"

namespace corvane {

namespace {

constexpr ProblemWeight Refusal = ProblemWeight::Refusal;
constexpr ProblemWeight Warning = ProblemWeight::Warning;

// The cast keeps bytes of 0x80 and above from turning negative where char is signed. They would
// then count as blank, and Trimmed would cut non-ASCII letters off the ends of names.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

bool IsListBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ListLineMark; }

// A "|"-marked list with nothing in it but blanks and line breaks.
bool IsBlankList(std::string_view list) {
    // An empty list counts as blank too, since all_of is true for an empty range.
    return std::all_of(list.begin(), list.end(), [](char c) { return IsBlankOrControl(c) || c == ListLineMark; });
}

// Only A to Z are folded. Other bytes, such as those of non-ASCII letters, are compared as they
// stand.
char FoldedPathChar(char c) {
    if (c == '\\') return '/';
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Windows, where the launchers are written and run, ignores letter case in
// file names and takes either separator.
bool NameTheSameFile(std::string_view a, std::string_view b) {
    // Passing both end iterators makes names of different length unequal without reading past the
    // shorter one. "Bin\App.exe" and "bin/app.exe" are equal here.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldedPathChar(x) == FoldedPathChar(y); });
}

// Whether a class path entry names a file by a path rooted on this machine.
// A network share ("\\server\share") reaches other machines too.
bool IsPathOfThisMachine(std::string_view entry) {
    entry = Trimmed(entry);
    // The length test comes first because the two index reads need two characters.
    const bool share = entry.size() >= 2 && platform::IsPathSeparator(entry[0]) && platform::IsPathSeparator(entry[1]);
    return !share && platform::IsRootedPath(entry);
}

// Cuts the list at semicolons, marks and line breaks, and stops at the first entry that is rooted
// on this machine.
bool NamesPathOfThisMachine(std::string_view list) {
    std::size_t start = 0;
    while (start <= list.size()) {
        // The last entry has no delimiter after it, so find_first_of gives npos. The clamp to the
        // list's size matters: npos + 1 would wrap to 0 and start the scan again. For "a;bc" the
        // entries are at 0 to 1 and 2 to 4, then start becomes 5 and the loop ends.
        const std::size_t end = std::min(list.find_first_of(";|\r\n", start), list.size());
        if (IsPathOfThisMachine(list.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

using C = CheckedProject;

bool IsCustomManifest(const C& c) { return c.project.ManifestFileType == ManifestKind::CustomFile; }
bool IsService(const C& c) { return c.project.AllowAsService != 0; }

// The redirection, instance-argument and splash-title checks look at the
// untrimmed text: a field of spaces passes them.
bool HasOtherTarget(const C& c) {
    return !Trimmed(c.project.TargetExe64).empty() || !Trimmed(c.project.TargetExeArm64).empty();
}

// Whether the ARM64 launcher would overwrite one of the others.
bool Arm64TargetTaken(const C& c) {
    const std::string_view arm64 = Trimmed(c.project.TargetExeArm64);
    // A blank name means no ARM64 launcher, so there is nothing to overwrite. Blank names among
    // the others are skipped below for the same reason.
    if (arm64.empty()) return false;
    for (const std::string* other : {&c.project.TargetExe, &c.project.TargetExe64}) {
        const std::string_view name = Trimmed(*other);
        if (!name.empty() && NameTheSameFile(name, arm64)) return true;
    }
    return false;
}

// The order is what users see, since the editor reports the first failure; the codes do not follow
// it. Lambdas here must capture nothing, because `fails` is a plain function pointer. Whatever a
// check needs beyond the project has to come through CheckedProject.
const ProjectCheck checks[] = {
    {1, "The project needs an executable filename.", "TargetExe", Refusal,
     [](const C& c) { return Trimmed(c.project.TargetExe).empty() && !HasOtherTarget(c); }},
    // The editor asks for a 32-bit launcher; corvanec builds the others alone.
    {1, "The project needs an executable filename.", "TargetExe", Warning,
     [](const C& c) { return Trimmed(c.project.TargetExe).empty() && HasOtherTarget(c); }},
    {1, "The 32-bit and 64-bit executable filename cannot be the same.", "TargetExe64", Refusal,
     [](const C& c) {
         // Two blank names would compare as equal, so without this test a project with only an
         // ARM64 launcher would be refused here.
         return !Trimmed(c.project.TargetExe).empty() &&
                NameTheSameFile(Trimmed(c.project.TargetExe), Trimmed(c.project.TargetExe64));
     }},
    {1, "The ARM64 executable filename cannot be the same as the 32-bit or 64-bit one.", "TargetExeArm64", Refusal,
     Arm64TargetTaken},
    {16, "The executable icon file is missing.", "AppIcon", Refusal, [](const C& c) { return !c.iconPresent; }},
    {2, "The redirection file for stdout is not specified.", "RedirectStdOut", Refusal,
     [](const C& c) {
         return c.project.RedirectStdOutType == contract::Redirect::ToFile && c.project.RedirectStdOut.empty();
     }},
    {3, "The redirection file for stderr is not specified.", "RedirectStdErr", Refusal,
     [](const C& c) {
         return c.project.RedirectStdErrType == contract::Redirect::ToFile && c.project.RedirectStdErr.empty();
     }},
    {4,
     "The minimum JVM version string is invalid. Use whole numbers joined by dots, such as 17, 21, 1.8, 11.0.2 or "
     "1.8.0_381.",
     "JvmMinVer", Refusal, [](const C& c) { return !IsValidMinVersion(c.project.JvmMinVer); }},
    {6, "The project needs a valid classpath.", "Classpath", Refusal,
     [](const C& c) { return IsBlankList(c.project.Classpath) && IsBlankList(c.project.EmbeddedJars); }},
    {6, "Classpath is invalid. Please check that the entries are delimited by semi-colons.", "Classpath", Refusal,
     [](const C& c) { return !IsValidPathList(c.project.Classpath); }},
    // The launcher runs on another machine, where such a path leads nowhere.
    {6,
     "The classpath names a file by an absolute path of this computer. The launcher runs on other computers: name "
     "the file relative to the project folder.",
     "Classpath", Refusal, [](const C& c) { return NamesPathOfThisMachine(c.project.Classpath); }},
    {7,
     "Classpath specified for embedded JAR files is invalid. Please check that the entries are delimited by "
     "semi-colons.",
     "EmbeddedJars", Refusal, [](const C& c) { return !IsValidPathList(c.project.EmbeddedJars); }},
    {8, "The project needs a main application class.", "AppClass", Refusal,
     [](const C& c) { return IsBlankList(c.project.AppClass); }},
    {9, "Arguments for multiple instance invocation needs to be provided.", "MultiInstanceInvokeArgs", Warning,
     [](const C& c) {
         // The arguments matter only when a second start is handed to the running instance, so a
         // project that allows multiple instances passes whatever the other two fields hold.
         return c.project.AllowMultipleInstance == 0 &&
                c.project.MultiInstanceInvoke == contract::SecondStart::CallMainWithArguments &&
                c.project.MultiInstanceInvokeArgs.empty();
     }},
    {11, "The project needs a service name.", "ServiceName", Refusal,
     [](const C& c) { return IsService(c) && Trimmed(c.project.ServiceName).empty(); }},
    {12, "The service install command cannot be identical to the service uninstall command.", "InstallCmd", Refusal,
     [](const C& c) { return IsService(c) && Trimmed(c.project.InstallCmd) == Trimmed(c.project.UninstallCmd); }},
    {10, "The project needs a title for the splash screen.", "SplashScreenTitle", Warning,
     [](const C& c) {
         return c.project.ApplicationType == ApplicationKind::Graphical && !c.project.SplashScreenBitmap.empty() &&
                c.project.SplashScreenTitle.empty();
     }},
    // Console projects too: a bitmap the project still names has to exist.
    {17, "The splash screen bitmap file is missing.", "SplashScreenBitmap", Refusal,
     [](const C& c) { return !c.splashPresent; }},
    {13, "The project needs a custom manifest file.", "ManifestFile", Refusal,
     [](const C& c) { return IsCustomManifest(c) && Trimmed(c.project.ManifestFile).empty(); }},
    {14, "The custom manifest file is missing.", "ManifestFile", Refusal,
     [](const C& c) { return IsCustomManifest(c) && !Trimmed(c.project.ManifestFile).empty() && !c.manifestPresent; }},
    {15, "This project needs to be saved to disk before it can be generated.", "", Warning,
     [](const C& c) { return c.project.ProjectFile.empty(); }},
};

// Where a file a field names is looked for.
std::string Locate(const Project& project, const std::string& unsavedFolder, const std::string& name) {
    // The given folder counts only while the project has no file. Once it is saved, or when no
    // folder is given, ResolvePath decides.
    if (project.ProjectFile.empty() && !unsavedFolder.empty()) return ResolveAgainst(unsavedFolder + "/", name);
    return project.ResolvePath(name);
}

// Present when the field is empty, or when the file exists.
bool FilePresent(const Project& project, const std::string& unsavedFolder, const std::string& name) {
    // A blank name passes so that optional files stay optional. A custom manifest without a name
    // is caught by its own check, code 13, and not reported as missing as well.
    if (Trimmed(name).empty()) return true;
    const auto attributes = platform::GetFileAttributes(platform::NativePath(Locate(project, unsavedFolder, name)));
    // A failed lookup counts as absent, and so does a folder of that name.
    return attributes && !attributes->isDirectory;
}

}  // namespace

std::span<const ProjectCheck> ProjectChecks() { return checks; }

std::vector<const ProjectCheck*> CheckProject(const Project& project, const std::string& unsavedFolder) {
    // The three flags are initialized by position, in the order icon, splash screen, manifest.
    // They are all bool, so a swapped pair would still compile and report the wrong file.
    const CheckedProject checked{project, FilePresent(project, unsavedFolder, project.AppIcon),
                                 FilePresent(project, unsavedFolder, project.SplashScreenBitmap),
                                 FilePresent(project, unsavedFolder, project.ManifestFile)};
    std::vector<const ProjectCheck*> failed;
    // A failure does not end the loop, so one call gathers all the problems. The pointers stay
    // valid after the call because the table is static.
    for (const ProjectCheck& check : checks)
        if (check.fails(checked)) failed.push_back(&check);
    return failed;
}

bool RefusesGeneration(const std::vector<const ProjectCheck*>& problems) {
    // Warnings alone give false, as does an empty list.
    return std::any_of(problems.begin(), problems.end(),
                       [](const ProjectCheck* problem) { return problem->weight == ProblemWeight::Refusal; });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
    // The result is a view into the caller's text and must not outlive it. Text of nothing but
    // blanks ends up empty.
    return text;
}

bool IsValidMinVersion(std::string_view text) {
    const std::string_view version = Trimmed(text);
    // The length goes along because a trimmed view need not end in a null character.
    return contract::JavaVersion::IsMinimumVersion(version.data(), static_cast<int>(version.size()));
}

bool IsValidPathList(std::string_view text) {
    while (!text.empty() && IsListBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsListBlank(text.back())) text.remove_suffix(1);

    // Tells whether only spaces and line breaks have come since the last semicolon. "a;|b" and "a;
    // ||b" are valid, while "a|b" fails because "a" leaves the flag false. Breaks at either end
    // were stripped above, so "|a;b|" is valid too.
    bool afterSemicolon = false;
    for (const char c : text) {
        if (c == ';')
            afterSemicolon = true;
        else if (c == ListLineMark || c == '\r' || c == '\n') {
            // The flag is left set, so several breaks may follow one semicolon.
            if (!afterSemicolon) return false;
        } else if (c != ' ')
            afterSemicolon = false;
    }
    return true;
}

}  // namespace corvane
