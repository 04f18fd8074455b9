/*
 * Loads a jvm.dll, creates the Java VM in this process and runs a class's main method through JNI.
 * Load must succeed before Create, and Create before anything is run. RunMain uses the environment
 * of the thread that called Create, while RunMainAttached and CallSystemExit attach the calling
 * thread for the length of the call. JNI functions are fetched by index from the environment's or
 * the VM's function table, and Java exceptions are turned into a Failure with their text as
 * details.
 */
#include "launcher/JavaVm.h"

#include <windows.h>

#include "base/Path.h"
#include "base/Text.h"
#include "launcher/Messages.h"

namespace corvane::runtime {

namespace {

using namespace jni;

// Global because the VM's exit hook receives nothing but the exit code, which leaves no way to
// pass an object along.
ExitCleanup exitCleanup = nullptr;

// Called by the VM when Java code ends the process, for example with System.exit. Control then
// never returns to the code that called main, so this is where the cleanup gets its chance to run.
void CORVANE_JNICALL OnExit(jint code) {
    if (exitCleanup) exitCleanup();
    ExitProcess(static_cast<UINT>(code));
}

// Changes the PATH of this process only, and of processes that inherit its environment. Putting
// the folder first makes it win over another Java on the PATH.
void PrependToPath(const WString& folder) {
    WString path = EnvironmentVariable(L"PATH");
    WString updated = folder;
    if (!path.Empty()) updated += WString(L";") + path;
    SetEnvironmentVariableW(L"PATH", updated.CStr());
}

}  // namespace

// Goes two folders up from the DLL: for bin\server\jvm.dll the VM folder is bin\server and the bin
// folder is bin. Both search settings must be in place before the library is loaded, since its
// dependencies are resolved during that call.
bool JavaVm::Load(const WString& jvmDll, Failure& failure) {
    jvmDll_ = jvmDll;
    WString vmFolder = FolderOf(jvmDll);
    WString binFolder = FolderOf(vmFolder);
    // The runtime's own DLLs (and the application's native libraries that
    // need them) are found through the bin folder.
    SetDllDirectoryW(binFolder.CStr());
    PrependToPath(binFolder);
    // With this flag Windows looks for the DLL's dependencies starting in the DLL's own folder
    // instead of the launcher's. It requires an absolute path.
    module_.Reset(LoadLibraryExW(jvmDll.CStr(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!module_) return failure.Set(MsgLoadJvm, jvmDll, SystemErrorText(GetLastError()));
    FARPROC entry = GetProcAddress(module_.Get(), "JNI_CreateJavaVM");
    // The decorated stdcall name of 32-bit builds, where 12 is the size of the three pointer
    // arguments in bytes.
    if (!entry) entry = GetProcAddress(module_.Get(), "_JNI_CreateJavaVM@12");
    if (!entry) return failure.Set(MsgNoJniInterface, jvmDll);
    create_ = reinterpret_cast<CreateJavaVMFunction>(reinterpret_cast<void*>(entry));
    return true;
}

bool JavaVm::Create(const Vector<AString>& options, ExitCleanup cleanup, Failure& failure) {
    // Set before the VM is created, so that the hook finds it however early it is called.
    exitCleanup = cleanup;
    Vector<JavaVMOption> vmOptions;
    JavaVMOption vmOption;
    for (const AString& option : options) {
        // The option entries only point to the texts in `options`, which must therefore stay alive
        // until create_ has returned.
        vmOption.optionString = const_cast<char*>(option.CStr());
        vmOption.extraInfo = nullptr;
        vmOptions.Push(vmOption);
    }
    // The typed variable lets the compiler check OnExit against the hook's signature; the cast to
    // void* below would accept any function.
    ExitHook hook = &OnExit;
    vmOption.optionString = const_cast<char*>("exit");
    vmOption.extraInfo = reinterpret_cast<void*>(hook);
    vmOptions.Push(vmOption);
    JavaVMInitArgs args;
    args.version = Version_1_2;
    args.nOptions = vmOptions.Count();
    // Taken after the last Push, because a growing vector may move its elements.
    args.options = vmOptions.begin();
    // Old-style options that a current VM no longer knows must not stop it.
    args.ignoreUnrecognized = 1;
    void* env = nullptr;
    jint result = create_(&vm_, &env, &args);
    if (result != Ok || !vm_ || !env)
        return failure.Set(MsgCreateJvm, jvmDll_, WString(L"JNI_CreateJavaVM: ") + IntToText(result));
    // A JNI environment belongs to one thread, so env_ is valid only on the thread that called
    // Create.
    env_ = static_cast<Env*>(env);
    return true;
}

namespace {

// Gets the text by calling the object's toString. No exception may be pending on entry, as JNI
// does not allow these calls then. If any step fails the result is empty.
WString DescribeThrowable(Env* env, jobject throwable) {
    auto getObjectClass = EnvFunction<jclass(CORVANE_JNICALL*)(Env*, jobject)>(env, GetObjectClass);
    auto getMethodId =
        EnvFunction<jmethodID(CORVANE_JNICALL*)(Env*, jclass, const char*, const char*)>(env, GetMethodID);
    auto callObject =
        EnvFunction<jobject(CORVANE_JNICALL*)(Env*, jobject, jmethodID, const jvalue*)>(env, CallObjectMethodA);
    auto length = EnvFunction<jsize(CORVANE_JNICALL*)(Env*, jstring)>(env, GetStringLength);
    auto chars = EnvFunction<const jchar*(CORVANE_JNICALL*)(Env*, jstring, jboolean*)>(env, GetStringChars);
    auto release = EnvFunction<void(CORVANE_JNICALL*)(Env*, jstring, const jchar*)>(env, ReleaseStringChars);
    auto clear = EnvFunction<void(CORVANE_JNICALL*)(Env*)>(env, ExceptionClear);

    WString text;
    jclass type = getObjectClass(env, throwable);
    jmethodID toString = type ? getMethodId(env, type, "toString", "()Ljava/lang/String;") : nullptr;
    jstring described = toString ? callObject(env, throwable, toString, nullptr) : nullptr;
    if (described) {
        const jchar* units = chars(env, described, nullptr);
        if (units) {
            // The length is passed explicitly because JNI does not promise a terminator. The cast
            // works since wchar_t on Windows is a 16-bit unit like jchar.
            text = WString(reinterpret_cast<const wchar_t*>(units), length(env, described));
            release(env, described, units);
        }
    }
    // toString is Java code and may itself throw; that exception must not stay pending for the
    // next JNI call.
    clear(env);
    return text;
}

// Takes a pending exception off the VM: prints its stack trace as java.exe
// does and returns its text. False when none was pending.
bool Pending(Env* env, WString& exceptionText) {
    auto occurred = EnvFunction<jthrowable(CORVANE_JNICALL*)(Env*)>(env, ExceptionOccurred);
    auto describe = EnvFunction<void(CORVANE_JNICALL*)(Env*)>(env, ExceptionDescribe);
    auto clear = EnvFunction<void(CORVANE_JNICALL*)(Env*)>(env, ExceptionClear);
    jthrowable throwable = occurred(env);
    if (!throwable) return false;
    describe(env);
    // The exception has to be cleared before toString can be called on it. The local reference in
    // `throwable` keeps the object usable afterwards.
    clear(env);
    exceptionText = DescribeThrowable(env, throwable);
    return true;
}

}  // namespace

bool JavaVm::RunMain(const AString& className, const Vector<WString>& arguments, int& exitCode, Failure& failure) {
    return CallMain(env_, className, arguments, exitCode, failure);
}

// Attaching a thread that already belongs to the VM just returns its environment, so the Detach
// that follows would end that earlier attachment too.
Env* JavaVm::Attach() {
    void* env = nullptr;
    auto attach = VmFunction<jint(CORVANE_JNICALL*)(VM*, void**, void*)>(vm_, AttachCurrentThread);
    return attach(vm_, &env, nullptr) == Ok ? static_cast<Env*>(env) : nullptr;
}

void JavaVm::Detach() { VmFunction<jint(CORVANE_JNICALL*)(VM*)>(vm_, DetachCurrentThread)(vm_); }

// For threads other than the one that created the VM. The exit code is not passed on; an exception
// from main shows only as a false result with the failure filled in.
bool JavaVm::RunMainAttached(const AString& className, const Vector<WString>& arguments, Failure& failure) {
    Env* env = vm_ ? Attach() : nullptr;
    if (!env) return failure.Set(MsgAttachThread, WString());
    int exitCode = 0;
    bool called = CallMain(env, className, arguments, exitCode, failure);
    Detach();
    return called;
}

// Runs Java's regular exit, including its shutdown hooks, and the VM then calls OnExit, which ends
// the process. The Detach at the end is thus reached only when the exit did not happen, for
// instance because the method was not found.
void JavaVm::CallSystemExit(int code) {
    Env* env = vm_ ? Attach() : nullptr;
    if (!env) return;
    auto findClass = EnvFunction<jclass(CORVANE_JNICALL*)(Env*, const char*)>(env, FindClass);
    auto getStaticMethod =
        EnvFunction<jmethodID(CORVANE_JNICALL*)(Env*, jclass, const char*, const char*)>(env, GetStaticMethodID);
    auto callStaticVoid =
        EnvFunction<void(CORVANE_JNICALL*)(Env*, jclass, jmethodID, const jvalue*)>(env, CallStaticVoidMethodA);
    jclass system = findClass(env, "java/lang/System");
    jmethodID exit = system ? getStaticMethod(env, system, "exit", "(I)V") : nullptr;
    if (exit) {
        jvalue argument[1];
        argument[0].i = code;
        callStaticVoid(env, system, exit, argument);
    }
    Detach();
}

// Expects the class name with slashes, as FindClass does, and shows it with dots: app/Main is
// reported as app.Main. `exitCode` is written only once main has been called: 0 after a normal
// return, 1 after an uncaught exception. Earlier failures leave it unchanged.
bool JavaVm::CallMain(Env* env, const AString& className, const Vector<WString>& arguments, int& exitCode,
                      Failure& failure) {
    auto findClass = EnvFunction<jclass(CORVANE_JNICALL*)(Env*, const char*)>(env, FindClass);
    auto getStaticMethod =
        EnvFunction<jmethodID(CORVANE_JNICALL*)(Env*, jclass, const char*, const char*)>(env, GetStaticMethodID);
    auto newArray = EnvFunction<jobjectArray(CORVANE_JNICALL*)(Env*, jsize, jclass, jobject)>(env, NewObjectArray);
    auto newString = EnvFunction<jstring(CORVANE_JNICALL*)(Env*, const jchar*, jsize)>(env, NewString);
    auto setElement =
        EnvFunction<void(CORVANE_JNICALL*)(Env*, jobjectArray, jsize, jobject)>(env, SetObjectArrayElement);
    auto deleteLocal = EnvFunction<void(CORVANE_JNICALL*)(Env*, jobject)>(env, DeleteLocalRef);
    auto callStaticVoid =
        EnvFunction<void(CORVANE_JNICALL*)(Env*, jclass, jmethodID, const jvalue*)>(env, CallStaticVoidMethodA);

    WString exceptionText;
    WString dottedName = FromNarrow(className.CStr(), className.Length());
    dottedName.Replace(L'/', L'.');
    jclass mainClass = findClass(env, className.CStr());
    if (!mainClass) {
        // A failed lookup leaves an exception pending. Pending removes it, so that the thread can
        // go on using JNI, and supplies its text as the details.
        Pending(env, exceptionText);
        return failure.Set(MsgClassNotFound, dottedName, exceptionText);
    }
    jmethodID main = getStaticMethod(env, mainClass, "main", "([Ljava/lang/String;)V");
    if (!main) {
        Pending(env, exceptionText);
        return failure.Set(MsgMethodNotFound, dottedName + L".main(String[])", exceptionText);
    }
    jclass stringClass = findClass(env, "java/lang/String");
    // Without arguments this is an array of length 0, not null, as Java's main expects.
    jobjectArray array = stringClass ? newArray(env, arguments.Count(), stringClass, nullptr) : nullptr;
    if (!array) {
        Pending(env, exceptionText);
        return failure.Set(MsgInstantiate, L"java.lang.String[]", exceptionText);
    }
    for (int i = 0; i < arguments.Count(); ++i) {
        const WString& argument = arguments[i];
        jstring text = newString(env, reinterpret_cast<const jchar*>(argument.CStr()), argument.Length());
        if (!text) {
            Pending(env, exceptionText);
            return failure.Set(MsgStringArgument, argument, exceptionText);
        }
        setElement(env, array, i, text);
        // The array now keeps the string alive. Releasing the local reference each time keeps
        // their number constant however many arguments there are.
        deleteLocal(env, text);
    }
    jvalue mainArguments[1];
    mainArguments[0].l = array;
    callStaticVoid(env, mainClass, main, mainArguments);
    exitCode = 0;
    if (Pending(env, exceptionText)) {
        exitCode = 1;
        return failure.Set(MsgInvokeMethod, dottedName + L".main(String[])", exceptionText);
    }
    return true;
}

// Detaches the main thread first, so that to Java it has ended, then DestroyJavaVM waits until the
// remaining non-daemon threads finish. A program whose window outlives main therefore keeps
// running here. Clearing vm_ makes a second call do nothing and later attach attempts fail
// cleanly.
void JavaVm::Shutdown() {
    if (!vm_) return;
    VmFunction<jint(CORVANE_JNICALL*)(VM*)>(vm_, DetachCurrentThread)(vm_);
    VmFunction<jint(CORVANE_JNICALL*)(VM*)>(vm_, DestroyJavaVM)(vm_);
    vm_ = nullptr;
    env_ = nullptr;
}

}  // namespace corvane::runtime
