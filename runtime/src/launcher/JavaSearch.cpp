/*
 * Finds the Java runtime to start by going through the places of the search order one after
 * another. Each place yields a list of candidates, from the configured private path, JAVA_HOME or
 * the registry, and the candidates are then filtered by file existence, minimum version and
 * processor type. The first place with a usable candidate ends the search, and its highest version
 * wins. Candidates that fail only on the processor type are gathered along the way and handed out
 * when the whole search fails.
 */
#include "launcher/JavaSearch.h"

#include <windows.h>

#include "base/Path.h"
#include "launcher/JavaVersion.h"
#include "launcher/Machine.h"
#include "launcher/Registry.h"
#include "launcher/RuntimeProbe.h"

namespace corvane::runtime {

namespace {

// Unknown marks roots whose keys do not tell a JRE from a JDK; RegistryRuntimes then looks at the
// disk.
enum class InstallKind { Unknown, Jre, Jdk };

struct RegistryRoot {
    const wchar_t* path;
    InstallKind kind;
};

// The JavaSoft keys of both Java eras, then the vendors' own roots.
const RegistryRoot registryRoots[] = {
    {L"SOFTWARE\\JavaSoft\\Java Runtime Environment", InstallKind::Jre},
    {L"SOFTWARE\\JavaSoft\\JRE", InstallKind::Jre},
    {L"SOFTWARE\\JavaSoft\\Java Development Kit", InstallKind::Jdk},
    {L"SOFTWARE\\JavaSoft\\JDK", InstallKind::Jdk},
    {L"SOFTWARE\\Eclipse Adoptium", InstallKind::Unknown},
    {L"SOFTWARE\\Eclipse Foundation", InstallKind::Unknown},
    {L"SOFTWARE\\AdoptOpenJDK", InstallKind::Unknown},
    {L"SOFTWARE\\Amazon Corretto", InstallKind::Unknown},
    {L"SOFTWARE\\Microsoft\\JDK", InstallKind::Jdk},
    {L"SOFTWARE\\Azul Systems\\Zulu", InstallKind::Unknown},
    {L"SOFTWARE\\BellSoft\\Liberica", InstallKind::Unknown},
};

// Values under which installers record a runtime's folder.
const wchar_t* const homeValueNames[] = {L"JavaHome", L"Path", L"InstallationPath"};

constexpr int MaxKeyDepth = 4;

struct Installation {
    WString home;
    WString runtimeLib;  // the JRE's own pointer to its jvm.dll, if any
    WString keyVersion;  // the first key name on the way that is a version
    InstallKind kind;
};

// A key named JRE or JDK sets the kind for everything below it until a deeper key of that sort
// changes it; other names pass the inherited kind on.
InstallKind KindOfKeyName(const WString& name, InstallKind inherited) {
    if (name.Equals(L"JRE", true)) return InstallKind::Jre;
    if (name.Equals(L"JDK", true)) return InstallKind::Jdk;
    return inherited;
}

// Walks the key tree depth first, with `path` carrying what the key names above have revealed so
// far. A key that records a home folder ends its branch: one installation is added and its subkeys
// are not visited.
void CollectInstallations(const RegistryReader& key, const Installation& path, int depth, Vector<Installation>& found) {
    for (const wchar_t* valueName : homeValueNames) {
        WString home = key.StringValue(valueName);
        if (home.Empty()) continue;
        Installation installation = path;
        installation.home = home;
        installation.runtimeLib = key.StringValue(L"RuntimeLib");
        found.Push(Move(installation));
        return;
    }
    if (depth >= MaxKeyDepth) return;
    for (const WString& name : key.SubKeyNames()) {
        Installation below = path;
        below.kind = KindOfKeyName(name, path.kind);
        // Only the first version-like name counts, so a deeper key that happens to start with a
        // digit cannot replace it.
        if (below.keyVersion.Empty() && IsJavaVersion(name)) below.keyVersion = name;
        CollectInstallations(key.SubKey(name), below, depth + 1, found);
    }
}

// The current user's installations come before the machine's. The order matters because
// FindJavaRuntime keeps the earlier of two equal versions. An installation registered in both
// hives appears twice.
Vector<Installation> RegistryInstallations() {
    Vector<Installation> found;
    HKEY hives[] = {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE};
    for (HKEY hive : hives) {
        for (const RegistryRoot& root : registryRoots) {
            RegistryReader key = RegistryReader::Open(hive, root.path);
            if (!key.Valid()) continue;
            Installation start{WString(), WString(), WString(), root.kind};
            CollectInstallations(key, start, 0, found);
        }
    }
    return found;
}

InstallKind KindOnDisk(const WString& home) {
    return FileExists(JoinPath(home, L"bin\\javac.exe")) ? InstallKind::Jdk : InstallKind::Jre;
}

// The version from the key name is preferred, and the runtime's release file is consulted only
// when no key on the way looked like a version.
WString VersionOf(const Installation& installation) {
    if (IsJavaVersion(installation.keyVersion)) return installation.keyVersion;
    return ReleaseFileVersion(installation.home);
}

// Lists the registered runtimes of the one kind the place asks for. A JRE may use any of the three
// VM types, while a JDK place accepts only its own, so the same JDK can have a DLL for one place
// and an empty jvmDll for another. Such entries stay in the list and are dropped later by
// Qualifies.
Vector<JavaRuntime> RegistryRuntimes(JavaPlace place) {
    const wchar_t* jreVms[] = {L"client", L"server", L"classic"};
    const wchar_t* jdkVm[] = {place == JavaPlace::JdkClient   ? L"client"
                              : place == JavaPlace::JdkServer ? L"server"
                                                              : L"classic"};
    InstallKind wanted = place == JavaPlace::Jre ? InstallKind::Jre : InstallKind::Jdk;
    Vector<JavaRuntime> runtimes;
    for (const Installation& installation : RegistryInstallations()) {
        InstallKind kind =
            installation.kind == InstallKind::Unknown ? KindOnDisk(installation.home) : installation.kind;
        if (kind != wanted) continue;
        JavaRuntime runtime;
        runtime.home = installation.home;
        // RuntimeLib is used only if its file exists; a stale registry value falls through to the
        // search in the home folder.
        if (kind == InstallKind::Jre && FileExists(installation.runtimeLib))
            runtime.jvmDll = installation.runtimeLib;
        else if (kind == InstallKind::Jre)
            runtime.jvmDll = FindJvmDll(installation.home, jreVms, 3);
        else
            runtime.jvmDll = FindJvmDll(installation.home, jdkVm, 1);
        runtime.version = VersionOf(installation);
        runtimes.Push(Move(runtime));
    }
    return runtimes;
}

JavaRuntime RuntimeFromDll(const WString& jvmDll) {
    JavaRuntime runtime;
    runtime.jvmDll = jvmDll;
    runtime.home = RuntimeHomeOf(jvmDll);
    runtime.version = ReleaseFileVersion(runtime.home);
    return runtime;
}

// Returns at most one runtime. Environment variables are expanded before the path is resolved,
// because a value starting with a variable may turn out to be absolute.
Vector<JavaRuntime> PrivateRuntimes(const JavaSearchRequest& request) {
    Vector<JavaRuntime> runtimes;
    if (!request.privateJvmDll.Empty())
        runtimes.Push(RuntimeFromDll(ResolvePath(request.baseFolder, ExpandEnvironment(request.privateJvmDll))));
    return runtimes;
}

Vector<JavaRuntime> JavaHomeRuntimes() {
    Vector<JavaRuntime> runtimes;
    WString home = EnvironmentVariable(L"JAVA_HOME").Trimmed();
    // Strips one pair of surrounding quotes: "C:\jdk" with quotes is 8 characters, and the 6 from
    // index 1 remain. The length check keeps a lone quote from counting as both ends.
    if (home.Length() >= 2 && home[0] == L'"' && home.Last() == L'"') home = home.Substring(1, home.Length() - 2);
    if (home.Empty()) return runtimes;
    const wchar_t* vms[] = {L"server", L"client", L"classic"};
    WString dll = FindJvmDll(home, vms, 3);
    if (!dll.Empty()) {
        JavaRuntime runtime = RuntimeFromDll(dll);
        // The folder named by JAVA_HOME replaces the one derived from the DLL, and the version is
        // read again from there to match.
        runtime.home = home;
        runtime.version = ReleaseFileVersion(home);
        runtimes.Push(Move(runtime));
    }
    return runtimes;
}

bool MeetsMinimum(const JavaRuntime& runtime, JavaPlace place, const JavaSearchRequest& request) {
    if (request.minimumVersion.Trimmed().Empty()) return true;
    // A runtime without a readable version is accepted only where it was named
    // explicitly: the private runtime and JAVA_HOME.
    if (runtime.version.Empty()) return place == JavaPlace::Private || place == JavaPlace::JavaHome;
    return CompareJavaVersions(runtime.version, request.minimumVersion) >= 0;
}

// The same DLL can turn up through several keys or places; it is noted once.
void NoteForeign(const JavaRuntime& runtime, unsigned short machine, Vector<ForeignRuntime>& foreign) {
    for (const ForeignRuntime& known : foreign)
        if (IsSameFile(known.jvmDll, runtime.jvmDll)) return;
    foreign.Push(ForeignRuntime{runtime.jvmDll, runtime.version, machine});
}

// Usable by this launcher; a runtime of another processor that would
// otherwise qualify is noted in `foreign`.
bool Qualifies(const JavaRuntime& runtime, JavaPlace place, const JavaSearchRequest& request,
               Vector<ForeignRuntime>& foreign) {
    if (runtime.jvmDll.Empty() || !FileExists(runtime.jvmDll) || !MeetsMinimum(runtime, place, request)) return false;
    unsigned short machine = ImageMachine(runtime.jvmDll);
    if (machine == OwnMachine()) return true;
    // A machine of 0 is treated as unknown: the runtime is rejected but not reported as built for
    // another processor.
    if (machine != 0) NoteForeign(runtime, machine, foreign);
    return false;
}

}  // namespace

Vector<JavaRuntime> RuntimesOfPlace(JavaPlace place, const JavaSearchRequest& request) {
    switch (place) {
    case JavaPlace::Private:
        return PrivateRuntimes(request);
    case JavaPlace::JavaHome:
        return JavaHomeRuntimes();
    default:
        return RegistryRuntimes(place);
    }
}

// The order of places outranks the version: a qualifying runtime in an earlier place is taken even
// if a later place has a newer one.
bool FindJavaRuntime(const JavaSearchRequest& request, JavaRuntime& found, Vector<ForeignRuntime>* foreign) {
    Vector<ForeignRuntime> passedOver;
    for (int i = 0; i < request.searchOrder.Length(); ++i) {
        const int placeNumber = contract::JavaPlace::OfDigit(request.searchOrder[i]);
        if (placeNumber < 0) continue;
        const JavaRuntime* best = nullptr;
        JavaPlace place = static_cast<JavaPlace>(placeNumber);
        Vector<JavaRuntime> runtimes = RuntimesOfPlace(place, request);
        for (const JavaRuntime& runtime : runtimes) {
            if (!Qualifies(runtime, place, request, passedOver)) continue;
            // The comparison is strict, so the first of equal versions stays. Parts compare as
            // numbers: 17.0.10 replaces 17.0.9.
            if (!best || CompareJavaVersions(runtime.version, best->version) > 0) best = &runtime;
        }
        if (best) {
            // `best` points into `runtimes`, which lasts only for this pass of the loop, so the
            // runtime is copied out here.
            found = *best;
            return true;
        }
    }
    // Filled only on failure; after a successful search the caller's list is left as it was.
    if (foreign) *foreign = Move(passedOver);
    return false;
}

WString ForeignRuntimeNote(const Vector<ForeignRuntime>& foreign) { return ForeignRuntimeNote(foreign, OwnMachine()); }

}  // namespace corvane::runtime
