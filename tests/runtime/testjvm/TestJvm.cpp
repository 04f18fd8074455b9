// A stand-in for a Java VM: exports JNI_CreateJavaVM, implements the JNI
// calls the launcher makes and writes each to the file named by the
// environment variable CORVANE_TESTJVM_LOG, else to jvm-calls.log in the
// current directory (UTF-8, one "key=value" a line).
//
// Main classes with special behaviour:
//   test/Exit<N>        main calls System.exit(N) (the VM's exit hook)
//   test/Throw          main throws java.lang.IllegalStateException: boom
//   test/Missing        FindClass fails with NoClassDefFoundError
//   test/ThreadExit<N>  main starts a non-daemon thread that calls
//                       System.exit(N) after a while; DestroyJavaVM waits
//   test/ThreadEnd      main starts a non-daemon thread that logs
//                       "thread=done" after a while; DestroyJavaVM waits
//   test/Sleep<N>       main starts a non-daemon thread that sleeps N ms
//   test/Window         main shows a window "Application window" for a while
//   test/Print          main writes "out line" to System.out and "err line"
//                       to System.err (the process's standard handles)
//   test/Service        a service: main starts a non-daemon thread that runs
//                       until main is called again with the argument "stop"
// java/lang/System.exit(int) ends the process through the exit hook; with
// CORVANE_TESTJVM_NO_EXIT_HOOK set it ends it without calling the hook, as a
// VM that ignores the hook option does.

#include <windows.h>

// An import resolved while jvm.dll loads, so without its DLL the launcher cannot load this one at
// all. JNI_CreateJavaVM logs the result as "dependency=42".
extern "C" __declspec(dllimport) int TestDependencyMarker();

namespace {

using jint = long;

// One struct stands behind every JNI reference handed out here: classes, strings, arrays,
// throwables and method ids. Text is stored inline, at most 511 units and a terminating zero;
// items and count matter for arrays alone. Objects stay allocated until the process ends, since
// DeleteLocalRef does nothing.
struct Object {
    int kind;  // 0 class, 1 string, 2 array, 3 throwable, 4 method
    wchar_t text[512];
    int length;
    Object* items[64];
    int count;
};

// Matches JavaVMOption of the JNI headers. The launcher fills it in, so field order and types must
// stay as they are.
struct VmOption {
    char* optionString;
    void* extraInfo;
};
// Matches JavaVMInitArgs of the JNI headers, under the same layout rule as VmOption.
struct VmInitArgs {
    jint version;
    jint nOptions;
    VmOption* options;
    unsigned char ignoreUnrecognized;
};

using ExitHook = void (*)(jint);

void* envTable[240];
void* vmTable[8];
// Callers reach a JNI function through a pointer to a struct whose first member points to the
// function table. This struct and the one for the VM reproduce that double indirection.
struct Env {
    void** functions;
} env{envTable};
struct Vm {
    void** functions;
} vm{vmTable};

// The function passed with the "exit" option; null until JNI_CreateJavaVM has seen one.
ExitHook exitHook = nullptr;
// The exception in flight, or null. It is shared by the whole process rather than kept per thread
// as in a real VM.
Object* pending = nullptr;
// The thread that a special main class started, if it started one; DestroyJavaVM waits for it.
HANDLE appThread = nullptr;
wchar_t mainClass[512];

// A negative length means that the text is zero-terminated and gets measured. Longer texts are cut
// to 511 units; the zeroed allocation then supplies the terminator and null items.
Object* NewObject(int kind, const wchar_t* text, int length) {
    Object* object = static_cast<Object*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(Object)));
    object->kind = kind;
    if (length < 0) length = lstrlenW(text);
    if (length > 511) length = 511;
    for (int i = 0; i < length; ++i) object->text[i] = text[i];
    object->length = length;
    return object;
}

Object* NewObjectA(int kind, const char* text) {
    wchar_t wide[512];
    int length = MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 512);
    // The converted length counts the terminating zero, hence the minus one. A failed conversion
    // gives 0 and so an empty text.
    return NewObject(kind, wide, length > 0 ? length - 1 : 0);
}

void LogNumber(const char* key, long long value);
void LogWindows(const char* key);
DWORD WINAPI WindowThread(void*);

void LogBytes(const char* bytes, int length) {
    wchar_t path[1024];
    // A service gets no environment from the test: it logs to its working
    // directory.
    if (!GetEnvironmentVariableW(L"CORVANE_TESTJVM_LOG", path, 1024)) lstrcpyW(path, L"jvm-calls.log");
    // The file is opened and closed for each line, so what was logged is out of our hands before a
    // later ExitProcess. Append access puts writes at the end, and the sharing flags let the test
    // read the log meanwhile.
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written;
    WriteFile(file, bytes, length, &written, nullptr);
    CloseHandle(file);
}

void LogWide(const char* key, const wchar_t* value, int length) {
    char line[4096];
    int used = lstrlenA(key);
    lstrcpyA(line, key);
    line[used++] = '=';
    // The value may fill the buffer up to 4000 bytes, leaving room for the newline. When the
    // conversion returns 0, as it does for an empty value or one that does not fit, the line is
    // just "key=".
    used += WideCharToMultiByte(CP_UTF8, 0, value, length, line + used, 4000 - used, nullptr, nullptr);
    line[used++] = '\n';
    LogBytes(line, used);
}

void LogAnsi(const char* key, const char* value) {
    // Options arrive in the ANSI code page; log them as UTF-8 to compare.
    wchar_t wide[2048];
    // Passing -1 converts the terminator as well, so it is taken off the length again.
    int length = MultiByteToWideChar(CP_ACP, 0, value, -1, wide, 2048);
    LogWide(key, wide, length > 0 ? length - 1 : 0);
}

// Logs whether each class path entry can be opened by its 8-bit name, as a
// VM would open it, and keeps it open without delete sharing until the
// process ends, as Java does with its JARs.
void LogClassPathReachability(const char* option) {
    const char prefix[] = "-Djava.class.path=";
    // Options other than the class path leave here without a log line.
    for (int i = 0; prefix[i]; ++i)
        if (option[i] != prefix[i]) return;
    char entry[2048];
    // sizeof counts the terminating zero, so this points just behind the '='. For
    // "-Djava.class.path=a.jar;b.jar" the loop logs two cpreadable lines, 1 or 0 for a.jar and
    // then for b.jar.
    const char* cursor = option + sizeof(prefix) - 1;
    while (*cursor) {
        int length = 0;
        while (cursor[length] && cursor[length] != ';' && length < 2047) ++length;
        // lstrcpynA counts the terminator in its limit, hence length + 1.
        lstrcpynA(entry, cursor, length + 1);
        LogNumber("cpreadable", GetFileAttributesA(entry) != INVALID_FILE_ATTRIBUTES);
        CreateFileA(entry, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        cursor += length;
        // Steps over one separator. An empty entry between two semicolons is thus tested as an
        // empty name, while a trailing semicolon adds no entry.
        if (*cursor == ';') ++cursor;
    }
}

void LogNumber(const char* key, long long value) {
    wchar_t digits[32];
    int count = 0;
    bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest long long, whose positive
    // counterpart does not fit the signed type.
    unsigned long long magnitude = negative ? 0 - static_cast<unsigned long long>(value) : value;
    // Digits come out lowest first and are reversed below: 120 is collected as 0, 2, 1. The do
    // loop runs once even for zero, which gives "0".
    do {
        digits[count++] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    wchar_t text[34];
    int length = 0;
    if (negative) text[length++] = L'-';
    while (count) text[length++] = digits[--count];
    LogWide(key, text, length);
}

bool StartsWith(const wchar_t* text, const wchar_t* prefix) {
    // A text shorter than the prefix fails at its terminating zero, so neither pointer runs past
    // its end.
    while (*prefix)
        if (*text++ != *prefix++) return false;
    return true;
}

// Reads the decimal digits at the start and stops at the first other character; without digits the
// result is 0.
int NumberAfter(const wchar_t* text) {
    int value = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text) value = value * 10 + (*text - L'0');
    return value;
}

void CallExit(int code) {
    // Logged before the hook is called, so the line exists even if the hook ends the process
    // itself. If the hook returns or is left out, ExitProcess below finishes the job; CallExit
    // does not return to its caller.
    LogNumber("exit", code);
    wchar_t skip[8];
    if (exitHook && !GetEnvironmentVariableW(L"CORVANE_TESTJVM_NO_EXIT_HOOK", skip, 8)) exitHook(code);
    ExitProcess(static_cast<UINT>(code));
}

DWORD WINAPI ThreadExit(void* code) {
    // The delay lets main return first, so that the exit normally comes while DestroyJavaVM is
    // waiting for this thread.
    Sleep(400);
    CallExit(static_cast<int>(reinterpret_cast<INT_PTR>(code)));
    return 0;
}

// Created by the first call of a test/Service main and set by the later call with "stop"; this is
// how the second call reaches the thread of the first.
HANDLE serviceStop = nullptr;

DWORD WINAPI ServiceThread(void*) {
    // The wait is capped at 60 seconds, so the thread ends even if no stop arrives.
    WaitForSingleObject(serviceStop, 60000);
    LogWide("service", L"stopped", 7);
    return 0;
}

DWORD WINAPI SleepThread(void* milliseconds) {
    // The thread parameter carries the number itself, cast to a pointer, not an address to read
    // from.
    Sleep(static_cast<DWORD>(reinterpret_cast<INT_PTR>(milliseconds)));
    return 0;
}

DWORD WINAPI ThreadEnd(void*) {
    Sleep(400);
    LogWide("thread", L"done", 4);
    return 0;
}

// --- JNIEnv ---

void Unimplemented() {
    // Fills the table slots that have no implementation, so a launcher that uses a further JNI
    // call shows up in the log and as exit code 99.
    LogWide("error", L"unimplemented JNI call", 22);
    ExitProcess(99);
}

Object* FindClass(Env*, const char* name) {
    LogAnsi("findclass", name);
    if (lstrcmpA(name, "test/Missing") == 0) {
        // As JNI prescribes for a failed lookup, null is returned and an exception is left
        // pending. Other names succeed without a check.
        pending = NewObject(3, L"java.lang.NoClassDefFoundError: test/Missing", -1);
        return nullptr;
    }
    return NewObjectA(0, name);
}

Object* ExceptionOccurred(Env*) { return pending; }
void ExceptionDescribe(Env*) {
    if (!pending) return;
    LogWide("describe", pending->text, pending->length);
    // Describing also clears the exception, as in a real VM, so a caller that needs the object
    // must fetch it with ExceptionOccurred beforehand.
    pending = nullptr;
}
void ExceptionClear(Env*) { pending = nullptr; }
unsigned char ExceptionCheck(Env*) { return pending != nullptr; }
void DeleteLocalRef(Env*, Object*) {}
// The kind of the object is ignored: a non-null reference gets the class Throwable.
Object* GetObjectClass(Env*, Object* object) { return object ? NewObject(0, L"java/lang/Throwable", -1) : nullptr; }
Object* GetMethodID(Env*, Object*, const char* name, const char*) { return NewObjectA(4, name); }
// The method id is ignored and the object's own text comes back as a string. A toString on the
// pending throwable of test/Throw thus gives "java.lang.IllegalStateException: boom".
Object* CallObjectMethodA(Env*, Object* object, Object*, const void*) {
    return NewObject(1, object->text, object->length);
}

// Any name and signature is accepted; both are logged so that the test can check what the launcher
// asked for.
Object* GetStaticMethodID(Env*, Object* type, const char* name, const char* signature) {
    LogAnsi("method", name);
    LogAnsi("signature", signature);
    lstrcpynW(mainClass, type->text, 512);
    return NewObjectA(4, name);
}

// Plays the main method of the class by its name, and System.exit as well. args stands for JNI's
// jvalue array: its first element is read as an object reference for main and as a jint for
// System.exit.
void CallStaticVoidMethodA(Env*, Object* type, Object*, const Object* const* args) {
    if (lstrcmpW(type->text, L"java/lang/System") == 0)
        CallExit(static_cast<int>(*reinterpret_cast<const jint*>(args)));
    LogWide("main", type->text, type->length);
    const Object* array = args[0];
    LogNumber("argc", array->count);
    for (int i = 0; i < array->count; ++i) LogWide("arg", array->items[i]->text, array->items[i]->length);
    const wchar_t* name = type->text;
    // The offset is the length of the prefix: "test/Exit" has 9 characters, so test/Exit7 ends the
    // process with code 7, and nothing below runs.
    if (StartsWith(name, L"test/Exit")) CallExit(NumberAfter(name + 9));
    // test/PrintExit3 also starts with test/Print, so it writes both lines further down and then
    // exits with 3.
    bool printAndExit = StartsWith(name, L"test/PrintExit");
    // Main returns normally with the exception pending; the launcher finds out through
    // ExceptionCheck or ExceptionOccurred.
    if (StartsWith(name, L"test/Throw")) pending = NewObject(3, L"java.lang.IllegalStateException: boom", -1);
    if (StartsWith(name, L"test/ThreadExit"))
        appThread = CreateThread(nullptr, 0, ThreadExit,
                                 reinterpret_cast<void*>(static_cast<INT_PTR>(NumberAfter(name + 15))), 0, nullptr);
    if (StartsWith(name, L"test/Service")) {
        bool stop = array->count > 0 && lstrcmpW(array->items[0]->text, L"stop") == 0;
        if (stop) {
            SetEvent(serviceStop);
        } else {
            // The event must exist before the thread starts, since ServiceThread waits on it
            // straight away. It is a manual-reset event, so it stays set once signalled.
            serviceStop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
            appThread = CreateThread(nullptr, 0, ServiceThread, nullptr, 0, nullptr);
        }
    }
    if (StartsWith(name, L"test/Sleep"))
        appThread = CreateThread(nullptr, 0, SleepThread,
                                 reinterpret_cast<void*>(static_cast<INT_PTR>(NumberAfter(name + 10))), 0, nullptr);
    if (StartsWith(name, L"test/Window")) appThread = CreateThread(nullptr, 0, WindowThread, nullptr, 0, nullptr);
    if (StartsWith(name, L"test/Print")) {
        DWORD written = 0;
        // These go straight to the process's standard handles, not to the log, and so test where
        // the launcher's streams lead.
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "out line\n", 9, &written, nullptr);
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), "err line\n", 9, &written, nullptr);
        if (printAndExit) CallExit(NumberAfter(name + 14));
    }
    if (StartsWith(name, L"test/ThreadEnd")) appThread = CreateThread(nullptr, 0, ThreadEnd, nullptr, 0, nullptr);
}

Object* NewString(Env*, const wchar_t* units, jint length) { return NewObject(1, units, length); }
jint GetStringLength(Env*, Object* text) { return text->length; }
// Hands out the object's own buffer rather than a copy, which is why ReleaseStringChars has
// nothing to free.
const wchar_t* GetStringChars(Env*, Object* text, unsigned char*) { return text->text; }
void ReleaseStringChars(Env*, Object*, const wchar_t*) {}
jint GetArrayLength(Env*, Object* array) { return array->count; }

Object* NewObjectArray(Env*, jint length, Object* type, Object*) {
    LogWide("arraytype", type->text, type->length);
    Object* array = NewObject(2, L"", 0);
    // Capped at the 64 slots of Object::items. GetArrayLength and argc then report 64, and
    // SetObjectArrayElement ignores higher indices.
    array->count = length > 64 ? 64 : length;
    return array;
}

void SetObjectArrayElement(Env*, Object* array, jint index, Object* value) {
    if (index >= 0 && index < 64) array->items[index] = value;
}

// --- JavaVM ---

jint DestroyJavaVM(Vm*) {
    // A real VM likewise waits here for non-daemon threads. With test/ThreadExit the process
    // normally ends during this wait, so no "destroy" line follows.
    if (appThread) WaitForSingleObject(appThread, INFINITE);
    LogWindows("window@destroy");
    LogWide("destroy", L"done", 4);
    return 0;
}
jint AttachCurrentThread(Vm*, void** penv, void*) {
    *penv = &env;
    return 0;
}
jint DetachCurrentThread(Vm*) {
    LogWide("detach", L"main", 4);
    return 0;
}
jint GetEnv(Vm*, void** penv, jint) {
    *penv = &env;
    return 0;
}

// Brings functions of different types to the one pointer type of the tables; callers cast back to
// the JNI signature.
template <typename F> void* Entry(F function) { return reinterpret_cast<void*>(function); }

void FillTables() {
    // Slots are first filled with Unimplemented and then overwritten one by one, so this has to
    // come before the assignments.
    for (void*& slot : envTable) slot = Entry(&Unimplemented);
    for (void*& slot : vmTable) slot = Entry(&Unimplemented);
    // The indices are the fixed positions in JNI's function tables and must match jni.h; a wrong
    // one would send a call to another function.
    envTable[6] = Entry(&FindClass);
    envTable[15] = Entry(&ExceptionOccurred);
    envTable[16] = Entry(&ExceptionDescribe);
    envTable[17] = Entry(&ExceptionClear);
    envTable[23] = Entry(&DeleteLocalRef);
    envTable[31] = Entry(&GetObjectClass);
    envTable[33] = Entry(&GetMethodID);
    envTable[36] = Entry(&CallObjectMethodA);
    envTable[113] = Entry(&GetStaticMethodID);
    envTable[143] = Entry(&CallStaticVoidMethodA);
    envTable[163] = Entry(&NewString);
    envTable[164] = Entry(&GetStringLength);
    envTable[165] = Entry(&GetStringChars);
    envTable[166] = Entry(&ReleaseStringChars);
    envTable[171] = Entry(&GetArrayLength);
    envTable[172] = Entry(&NewObjectArray);
    envTable[174] = Entry(&SetObjectArrayElement);
    envTable[228] = Entry(&ExceptionCheck);
    vmTable[3] = Entry(&DestroyJavaVM);
    vmTable[4] = Entry(&AttachCurrentThread);
    vmTable[5] = Entry(&DetachCurrentThread);
    vmTable[6] = Entry(&GetEnv);
}

// With CORVANE_TESTJVM_WINDOWS set, the visible top-level windows of the
// process are logged as "<key>=<title>" (user32 is loaded only then, so the
// start-up benchmark is not charged for it).
using EnumWindowsFunction = BOOL(WINAPI*)(WNDENUMPROC, LPARAM);
using WindowProcessFunction = DWORD(WINAPI*)(HWND, DWORD*);
using IsWindowVisibleFunction = BOOL(WINAPI*)(HWND);
using GetWindowTextFunction = int(WINAPI*)(HWND, wchar_t*, int);

// EnumWindows passes a single value to its callback, so the key and the resolved functions travel
// together in this struct.
struct WindowLogging {
    const char* key;
    WindowProcessFunction windowProcess;
    IsWindowVisibleFunction isVisible;
    GetWindowTextFunction getText;
};

BOOL CALLBACK LogWindow(HWND window, LPARAM context) {
    const WindowLogging* logging = reinterpret_cast<const WindowLogging*>(context);
    DWORD process = 0;
    logging->windowProcess(window, &process);
    // EnumWindows covers the windows of other processes on the desktop too, so those are filtered
    // out.
    if (process == GetCurrentProcessId() && logging->isVisible(window)) {
        wchar_t title[256];
        int length = logging->getText(window, title, 256);
        LogWide(logging->key, title, length);
    }
    // TRUE keeps the enumeration going, so a process with several visible windows gets a line for
    // each.
    return TRUE;
}

void LogWindows(const char* key) {
    wchar_t flag[8];
    // The content does not matter as long as it is not empty: a longer one than the buffer holds
    // still gives a non-zero result.
    if (!GetEnvironmentVariableW(L"CORVANE_TESTJVM_WINDOWS", flag, 8)) return;
    HMODULE user = LoadLibraryW(L"user32.dll");
    auto enumWindows =
        reinterpret_cast<EnumWindowsFunction>(reinterpret_cast<void*>(GetProcAddress(user, "EnumWindows")));
    WindowLogging logging{
        key,
        reinterpret_cast<WindowProcessFunction>(
            reinterpret_cast<void*>(GetProcAddress(user, "GetWindowThreadProcessId"))),
        reinterpret_cast<IsWindowVisibleFunction>(reinterpret_cast<void*>(GetProcAddress(user, "IsWindowVisible"))),
        reinterpret_cast<GetWindowTextFunction>(reinterpret_cast<void*>(GetProcAddress(user, "GetWindowTextW")))};
    enumWindows(LogWindow, reinterpret_cast<LPARAM>(&logging));
}

using CreateWindowFunction = HWND(WINAPI*)(DWORD, const wchar_t*, const wchar_t*, DWORD, int, int, int, int, HWND,
                                           HMENU, HINSTANCE, void*);
using ShowWindowFunction = BOOL(WINAPI*)(HWND, int);
using PeekMessageFunction = BOOL(WINAPI*)(MSG*, HWND, UINT, UINT, UINT);
using DispatchMessageFunction = LRESULT(WINAPI*)(const MSG*);

DWORD WINAPI WindowThread(void*) {
    HMODULE user = LoadLibraryW(L"user32.dll");
    auto createWindow =
        reinterpret_cast<CreateWindowFunction>(reinterpret_cast<void*>(GetProcAddress(user, "CreateWindowExW")));
    auto showWindow = reinterpret_cast<ShowWindowFunction>(reinterpret_cast<void*>(GetProcAddress(user, "ShowWindow")));
    auto peekMessage =
        reinterpret_cast<PeekMessageFunction>(reinterpret_cast<void*>(GetProcAddress(user, "PeekMessageW")));
    auto dispatchMessage =
        reinterpret_cast<DispatchMessageFunction>(reinterpret_cast<void*>(GetProcAddress(user, "DispatchMessageW")));
    // STATIC is a class that user32 provides, so no window class has to be registered.
    HWND window = createWindow(0, L"STATIC", L"Application window", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr,
                               nullptr, nullptr, nullptr);
    showWindow(window, SW_SHOW);
    // 150 rounds with a 10 ms sleep keep the window up for at least 1.5 seconds. Messages are
    // delivered to the thread that created the window, so they must be pumped here.
    for (int i = 0; i < 150; ++i) {
        MSG message;
        while (peekMessage(&message, nullptr, 0, 0, PM_REMOVE)) dispatchMessage(&message);
        Sleep(10);
    }
    // Logged while the window still exists. Windows destroys a thread's windows when the thread
    // ends, so "window@destroy" comes too late to see it.
    LogWindows("window@end");
    return 0;
}

long long MicrosecondsSinceProcessStart() {
    FILETIME creation, exit, kernel, user, now;
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    GetSystemTimePreciseAsFileTime(&now);
    auto value = [](const FILETIME& time) {
        return static_cast<long long>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
    };
    // FILETIME counts in units of 100 ns, so a difference of 25000 units is 2500 microseconds.
    return (value(now) - value(creation)) / 10;
}

}  // namespace

extern "C" __declspec(dllexport) jint JNI_CreateJavaVM(Vm** pvm, void** penv, void* rawArgs) {
    // Taken before anything else, so the work and logging below do not count towards the
    // launcher's start-up time.
    long long startup = MicrosecondsSinceProcessStart();
    FillTables();
    const VmInitArgs* args = static_cast<const VmInitArgs*>(rawArgs);
    LogNumber("startup_us", startup);
    LogNumber("dependency", TestDependencyMarker());
    wchar_t text[1024];
    // Asks for the loaded module by its base name; the full path shows which runtime the launcher
    // chose.
    int length = static_cast<int>(GetModuleFileNameW(GetModuleHandleW(L"jvm.dll"), text, 1024));
    LogWide("jvm", text, length);
    length = static_cast<int>(GetCurrentDirectoryW(1024, text));
    LogWide("cwd", text, length);
    LogNumber("priority", static_cast<long long>(GetPriorityClass(GetCurrentProcess())));
    LogNumber("version", args->version);
    LogNumber("ignore", args->ignoreUnrecognized);
    LogWindows("window@create");
    LogNumber("stdout_handle", reinterpret_cast<INT_PTR>(GetStdHandle(STD_OUTPUT_HANDLE)));
    for (int i = 0; i < args->nOptions; ++i) {
        const VmOption& option = args->options[i];
        // This option's extraInfo is a function pointer, not data. It is logged as "exithook", and
        // the continue keeps it out of the "option" lines.
        if (lstrcmpA(option.optionString, "exit") == 0) {
            exitHook = reinterpret_cast<ExitHook>(option.extraInfo);
            LogWide("exithook", exitHook ? L"set" : L"null", exitHook ? 3 : 4);
            continue;
        }
        LogAnsi("option", option.optionString);
        LogClassPathReachability(option.optionString);
    }
    wchar_t failWith[16];
    // Fails with JNI_EINVAL after the logging, so a test can still see what was passed. pvm and
    // penv are left untouched.
    if (GetEnvironmentVariableW(L"CORVANE_TESTJVM_FAIL", failWith, 16)) return -6;
    *pvm = &vm;
    *penv = &env;
    return 0;
}
