#pragma once

// What the generator writes into a launcher and the launcher runtime reads back.
// Included by both sides; the runtime is built without the C++ standard library,
// so this header uses built-in types only.

namespace corvane::contract {

// Settings string table, in the order the generator writes it.
enum SettingId : int {
    JvmMinVer = 1001,
    JvmDll = 1002,
    JvmOptions = 1003,
    Classpath = 1004,
    JvmSearchOrder = 1005,
    DeleteJars = 1006,
    ExtractJarsLocal = 1007,
    InstallCmd = 1008,
    UninstallCmd = 1009,
    ServiceModeSwitch = 1010,
    AppDir = 1011,
    AppClass = 1012,  // encoded with ClassNameKey; also names the extraction subfolder
    AppOptions = 1013,
    AppIniFile = 1014,
    AllPathsRelative = 1015,
    StayInCurrentDir = 1016,
    ServiceName = 1017,
    ServiceDesc = 1018,
    StartOptions = 1019,
    StopOptions = 1020,
    StopExit = 1021,
    ServiceManual = 1022,
    ServiceInteractWithDesktop = 1023,
    ServiceDependency = 1024,
    RedirectStdOutType = 1025,
    RedirectStdErrType = 1026,
    RedirectStdOut = 1027,
    RedirectStdErr = 1028,
    StdOutAppend = 1042,
    StdErrAppend = 1043,
    AllowMultipleInstance = 1029,
    SplashScreenTitle = 1030,
    SplashScreenWatch = 1031,
    SplashScreenTimeout = 1032,
    ProcessPriority = 1033,
    RunAsServiceOnly = 1034,
    StaticAppOptions = 1035,
    SvcAllowCustomize = 1036,
    MultiInstanceInvoke = 1037,
    MultiInstanceInvokeArgs = 1038,
    JvmErrMsg = 1039,
    JvmErrUrl = 1040,
    JvmErrExe = 1041,
};

inline constexpr int FirstSettingId = 1001;
inline constexpr int LastSettingId = 1043;

// The order of the settings string table in the resource script.
inline constexpr SettingId SettingOrder[] = {
    JvmMinVer,
    JvmDll,
    JvmOptions,
    Classpath,
    JvmSearchOrder,
    DeleteJars,
    ExtractJarsLocal,
    InstallCmd,
    UninstallCmd,
    ServiceModeSwitch,
    AppDir,
    AppClass,
    AppOptions,
    AppIniFile,
    AllPathsRelative,
    StayInCurrentDir,
    ServiceName,
    ServiceDesc,
    StartOptions,
    StopOptions,
    StopExit,
    ServiceManual,
    ServiceInteractWithDesktop,
    ServiceDependency,
    RedirectStdOutType,
    RedirectStdErrType,
    RedirectStdOut,
    RedirectStdErr,
    StdOutAppend,
    StdErrAppend,
    AllowMultipleInstance,
    SplashScreenTitle,
    SplashScreenWatch,
    SplashScreenTimeout,
    ProcessPriority,
    RunAsServiceOnly,
    StaticAppOptions,
    SvcAllowCustomize,
    MultiInstanceInvoke,
    MultiInstanceInvokeArgs,
    JvmErrMsg,
    JvmErrUrl,
    JvmErrExe,
};

// A setting string with this text stands for an empty value.
inline constexpr char EmptySettingText[] = "<null>";

// The fixed text of setting ServiceModeSwitch: the switch with which the
// service manager starts the launcher.
inline constexpr char ServiceModeSwitchText[] = "-startlauncherinservicemode";

// Named values of the number settings. Plain enums in a namespace each, so
// they stay the ints that the project file and the string table hold.

// RedirectStdOutType, RedirectStdErrType.
namespace Redirect {
enum type : int {
    Off = 0,
    ToFile = 1,     // the file of RedirectStdOut / RedirectStdErr
    ToMessage = 2,  // a message box at the end, the event log for a service
};
inline constexpr int Count = 3;
}  // namespace Redirect

// ExtractJarsLocal: the folder that receives the embedded JARs.
namespace JarExtraction {
enum type : int {
    AppFolder = 0,
    AppTempFolder = 1,     // a subfolder of the launcher's folder, named by AppClass
    SystemTempFolder = 2,  // a subfolder of the user's temporary folder, named by AppClass
};
inline constexpr int Count = 3;
}  // namespace JarExtraction

// ProcessPriority.
namespace Priority {
enum type : int { Realtime = 0, High = 1, AboveNormal = 2, Normal = 3, BelowNormal = 4, Idle = 5 };
inline constexpr int Count = 6;
}  // namespace Priority

// MultiInstanceInvoke: what a second start does while only one instance is allowed.
namespace SecondStart {
enum type : int {
    ShowError = 0,
    CallMainWithArguments = 1,  // the running instance calls main with MultiInstanceInvokeArgs
};
inline constexpr int Count = 2;
}  // namespace SecondStart

// Java version numbers. A project states its minimum as whole numbers joined
// by "." or "_"; the launcher reads the numbers of any version text in order,
// where "-" and "+" join them too ("17.0.2+8"), and counts the "1.N" of the
// releases up to Java 8 as N ("1.8.0_381" is 8, 0, 381).
namespace JavaVersion {
inline constexpr unsigned long LastLegacyRelease = 8;

template <typename Char> constexpr bool IsDigit(Char c) { return c >= Char('0') && c <= Char('9'); }
template <typename Char> constexpr bool JoinsNumbers(Char c) { return c == Char('.') || c == Char('_'); }
template <typename Char> constexpr bool SeparatesParts(Char c) {
    return JoinsNumbers(c) || c == Char('-') || c == Char('+');
}

// The launcher holds each number exactly up to this many digits.
inline constexpr int MaxDigits = 8;

// A minimum version as a project may state it.
template <typename Char> constexpr bool IsMinimumVersion(const Char* text, int length) {
    int digits = 0;
    for (int i = 0; i < length; ++i) {
        if (IsDigit(text[i])) {
            if (++digits > MaxDigits) return false;
        } else if (digits > 0 && JoinsNumbers(text[i])) {
            digits = 0;
        } else {
            return false;
        }
    }
    return digits > 0;
}
}  // namespace JavaVersion

// JvmSearchOrder: one digit per place, "0" + the place; other characters are
// ignored.
namespace JavaPlace {
enum type : int { Private = 0, Jre = 1, JdkClient = 2, JdkServer = 3, JdkClassic = 4, JavaHome = 5 };
inline constexpr int Count = 6;
// The names users see for the places, by place.
inline constexpr const char* Names[Count] = {"Private",      "JRE",           "JDK (client)",
                                             "JDK (server)", "JDK (classic)", "JAVA_HOME"};

// The place a character of a search order names, or -1.
template <typename Char> constexpr int OfDigit(Char digit) {
    return digit >= Char('0') && digit < Char('0' + Count) ? static_cast<int>(digit - Char('0')) : -1;
}
constexpr char DigitOf(type place) { return static_cast<char>('0' + place); }
}  // namespace JavaPlace

// Byte i of the main class name is XORed with ClassNameKey[i % ClassNameKeyLength],
// then written as two upper-case hex digits. The 17th key byte is zero, so
// every 17th byte passes unchanged.
inline constexpr int ClassNameKeyLength = 17;
inline constexpr unsigned char ClassNameKey[ClassNameKeyLength] = {'K', 'q', '7', '#', 'v', 'Z', 'p', '2', 'L',
                                                                   'm', '9', '!', 'x', 'R', '4', 'w', 0};

// Resource ids the runtime looks up.
inline constexpr int ErrorDialogId = 1;
inline constexpr int ErrorDialogOkButton = 1;  // IDOK: ends the dialog
inline constexpr int ErrorDialogIconControl = 1000;
inline constexpr int ErrorDialogTextControl = 1001;
inline constexpr int ErrorDialogDetailsControl = 1002;
inline constexpr int SplashBitmapId = 1;
inline constexpr int JarDataId = 1;              // RCDATA
inline constexpr int ServiceMessageTableId = 1;  // MESSAGETABLE of the event log texts

// End-user messages: string ids 1..MessageCount in each language's table;
// the built-in English texts stand in for a missing string.
inline constexpr int MessageCount = 21;
inline constexpr const char16_t* BuiltInMessages[MessageCount] = {
    u"An instance of this program is already running.",
    u"Error accessing file/directory: %s",
    u"Error writing to file/directory: %s",
    u"Unable to locate suitable Java Runtime (min %s) on this machine.",
    u"Unable to load JVM: %s",
    u"Unable to locate JNI interfaces in %s",
    u"Unable to create JVM instance using %s",
    u"Unable to attach thread to the JVM.",
    u"Error locating class: %s",
    u"Error locating method: %s",
    u"Error instantiating object: %s",
    u"Error assigning string argument: %s",
    u"Error invoking method: %s",
    u"Service installed: %s",
    u"Service uninstalled: %s",
    u"Service is already installed: %s",
    u"The %s service has started.",
    u"The %s service has stopped.",
    u"The %s service failed to start.",
    u"The %s service has timed out during a stop request and will be terminated.",
    u"This program can only be run as a service.",
};

// JAR data (RCDATA 1), little-endian, no padding:
//   u32 count, then per entry:
//     name   zero-terminated 8-bit text ("\app.jar": from the last separator on)
//     u64    last-write time, Windows FILETIME
//     u32    size S
//     S      content bytes
inline constexpr int JarCountSize = 4;
inline constexpr int JarTimeSize = 8;
inline constexpr int JarSizeSize = 4;

// A launcher started with this switch, a process id and that process's
// creation time (FILETIME) waits for the process's end and then does what
// the launcher leaves for after it: with only those, deletes the JARs the
// launcher extracts. The launcher adds, in this order, EndWatchFields more
// numbers: delete JARs (0/1), service (0/1), then handle values in its own
// process, 0 for none: captured standard output's and error's read ends,
// the streams they replaced, an event to set once the watcher holds its
// copies, an event the launcher sets once it logged a service's end.
// Exit code 0 unless extracted JARs are left.
inline constexpr const char16_t* EndWatchSwitch = u"-finishafterlauncherexit";
inline constexpr int EndWatchFields = 8;

}  // namespace corvane::contract
