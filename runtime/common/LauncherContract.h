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

// A setting string with this text stands for an empty value.
inline constexpr char EmptySettingText[] = "<null>";

// Byte i of the main class name is XORed with ClassNameKey[i % ClassNameKeyLength],
// then written as two upper-case hex digits. The 17th key byte is zero, so
// every 17th byte passes unchanged.
inline constexpr int ClassNameKeyLength = 17;
inline constexpr unsigned char ClassNameKey[ClassNameKeyLength] = {
    'K', 'q', '7', '#', 'v', 'Z', 'p', '2', 'L', 'm', '9', '!', 'x', 'R', '4', 'w', 0};

// Resource ids the runtime looks up.
inline constexpr int ErrorDialogId = 1;
inline constexpr int ErrorDialogIconControl = 1000;
inline constexpr int ErrorDialogTextControl = 1001;
inline constexpr int ErrorDialogDetailsControl = 1002;
inline constexpr int SplashBitmapId = 1;
inline constexpr int JarDataId = 1;  // RCDATA
inline constexpr int MessageCount = 21;  // string ids 1..21 per language

// JAR data (RCDATA 1), little-endian, no padding:
//   u32 count, then per entry:
//     name   zero-terminated 8-bit text ("\app.jar": from the last separator on)
//     u64    last-write time, Windows FILETIME
//     u32    size S
//     S      content bytes
inline constexpr int JarCountSize = 4;
inline constexpr int JarTimeSize = 8;
inline constexpr int JarSizeSize = 4;

}  // namespace corvane::contract
