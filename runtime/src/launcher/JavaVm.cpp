#include "launcher/JavaVm.h"

#include <windows.h>

#include "base/Path.h"
#include "base/Text.h"
#include "launcher/Messages.h"

namespace corvane::runtime {

namespace {

using namespace jni;

ExitCleanup exitCleanup = nullptr;

void CORVANE_JNICALL OnExit(jint code) {
    if (exitCleanup) exitCleanup();
    ExitProcess(static_cast<UINT>(code));
}

void PrependToPath(const WString& folder) {
    WString path = EnvironmentVariable(L"PATH");
    WString updated = folder;
    if (!path.Empty()) updated += WString(L";") + path;
    SetEnvironmentVariableW(L"PATH", updated.CStr());
}

}  // namespace

bool JavaVm::Load(const WString& jvmDll, Failure& failure) {
    jvmDll_ = jvmDll;
    WString vmFolder = FolderOf(jvmDll);
    WString binFolder = FolderOf(vmFolder);
    // The runtime's own DLLs (and the application's native libraries that
    // need them) are found through the bin folder.
    SetDllDirectoryW(binFolder.CStr());
    PrependToPath(binFolder);
    module_.Reset(LoadLibraryExW(jvmDll.CStr(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!module_) return failure.Set(MsgLoadJvm, jvmDll, SystemErrorText(GetLastError()));
    FARPROC entry = GetProcAddress(module_.Get(), "JNI_CreateJavaVM");
    if (!entry) entry = GetProcAddress(module_.Get(), "_JNI_CreateJavaVM@12");
    if (!entry) return failure.Set(MsgNoJniInterface, jvmDll);
    create_ = reinterpret_cast<CreateJavaVMFunction>(reinterpret_cast<void*>(entry));
    return true;
}

bool JavaVm::Create(const Vector<AString>& options, ExitCleanup cleanup, Failure& failure) {
    exitCleanup = cleanup;
    Vector<JavaVMOption> vmOptions;
    JavaVMOption vmOption;
    for (const AString& option : options) {
        vmOption.optionString = const_cast<char*>(option.CStr());
        vmOption.extraInfo = nullptr;
        vmOptions.Push(vmOption);
    }
    ExitHook hook = &OnExit;
    vmOption.optionString = const_cast<char*>("exit");
    vmOption.extraInfo = reinterpret_cast<void*>(hook);
    vmOptions.Push(vmOption);
    JavaVMInitArgs args;
    args.version = Version_1_2;
    args.nOptions = vmOptions.Count();
    args.options = vmOptions.begin();
    // Old-style options that a current VM no longer knows must not stop it.
    args.ignoreUnrecognized = 1;
    void* env = nullptr;
    jint result = create_(&vm_, &env, &args);
    if (result != Ok || !vm_ || !env)
        return failure.Set(MsgCreateJvm, jvmDll_, WString(L"JNI_CreateJavaVM: ") + IntToText(result));
    env_ = static_cast<Env*>(env);
    return true;
}

WString JavaVm::DescribeThrowable(jobject throwable) {
    auto getObjectClass = EnvFunction<jclass(CORVANE_JNICALL*)(Env*, jobject)>(env_, GetObjectClass);
    auto getMethodId =
        EnvFunction<jmethodID(CORVANE_JNICALL*)(Env*, jclass, const char*, const char*)>(env_, GetMethodID);
    auto callObject =
        EnvFunction<jobject(CORVANE_JNICALL*)(Env*, jobject, jmethodID, const jvalue*)>(env_, CallObjectMethodA);
    auto length = EnvFunction<jsize(CORVANE_JNICALL*)(Env*, jstring)>(env_, GetStringLength);
    auto chars = EnvFunction<const jchar*(CORVANE_JNICALL*)(Env*, jstring, jboolean*)>(env_, GetStringChars);
    auto release = EnvFunction<void(CORVANE_JNICALL*)(Env*, jstring, const jchar*)>(env_, ReleaseStringChars);
    auto clear = EnvFunction<void(CORVANE_JNICALL*)(Env*)>(env_, ExceptionClear);

    WString text;
    jclass type = getObjectClass(env_, throwable);
    jmethodID toString = type ? getMethodId(env_, type, "toString", "()Ljava/lang/String;") : nullptr;
    jstring described = toString ? callObject(env_, throwable, toString, nullptr) : nullptr;
    if (described) {
        const jchar* units = chars(env_, described, nullptr);
        if (units) {
            text = WString(reinterpret_cast<const wchar_t*>(units), length(env_, described));
            release(env_, described, units);
        }
    }
    clear(env_);
    return text;
}

// Takes a pending exception off the VM: prints its stack trace as java.exe
// does and returns its text. False when none was pending.
bool JavaVm::Pending(WString& exceptionText) {
    auto occurred = EnvFunction<jthrowable(CORVANE_JNICALL*)(Env*)>(env_, ExceptionOccurred);
    auto describe = EnvFunction<void(CORVANE_JNICALL*)(Env*)>(env_, ExceptionDescribe);
    auto clear = EnvFunction<void(CORVANE_JNICALL*)(Env*)>(env_, ExceptionClear);
    jthrowable throwable = occurred(env_);
    if (!throwable) return false;
    describe(env_);
    clear(env_);
    exceptionText = DescribeThrowable(throwable);
    return true;
}

bool JavaVm::RunMain(const AString& className, const Vector<WString>& arguments, int& exitCode,
                     Failure& failure) {
    auto findClass = EnvFunction<jclass(CORVANE_JNICALL*)(Env*, const char*)>(env_, FindClass);
    auto getStaticMethod =
        EnvFunction<jmethodID(CORVANE_JNICALL*)(Env*, jclass, const char*, const char*)>(env_, GetStaticMethodID);
    auto newArray =
        EnvFunction<jobjectArray(CORVANE_JNICALL*)(Env*, jsize, jclass, jobject)>(env_, NewObjectArray);
    auto newString = EnvFunction<jstring(CORVANE_JNICALL*)(Env*, const jchar*, jsize)>(env_, NewString);
    auto setElement =
        EnvFunction<void(CORVANE_JNICALL*)(Env*, jobjectArray, jsize, jobject)>(env_, SetObjectArrayElement);
    auto deleteLocal = EnvFunction<void(CORVANE_JNICALL*)(Env*, jobject)>(env_, DeleteLocalRef);
    auto callStaticVoid =
        EnvFunction<void(CORVANE_JNICALL*)(Env*, jclass, jmethodID, const jvalue*)>(env_, CallStaticVoidMethodA);

    WString exceptionText;
    WString dottedName = FromNarrow(className.CStr(), className.Length());
    dottedName.Replace(L'/', L'.');
    jclass mainClass = findClass(env_, className.CStr());
    if (!mainClass) {
        Pending(exceptionText);
        return failure.Set(MsgClassNotFound, dottedName, exceptionText);
    }
    jmethodID main = getStaticMethod(env_, mainClass, "main", "([Ljava/lang/String;)V");
    if (!main) {
        Pending(exceptionText);
        return failure.Set(MsgMethodNotFound, dottedName + L".main(String[])", exceptionText);
    }
    jclass stringClass = findClass(env_, "java/lang/String");
    jobjectArray array = stringClass ? newArray(env_, arguments.Count(), stringClass, nullptr) : nullptr;
    if (!array) {
        Pending(exceptionText);
        return failure.Set(MsgInstantiate, L"java.lang.String[]", exceptionText);
    }
    for (int i = 0; i < arguments.Count(); ++i) {
        const WString& argument = arguments[i];
        jstring text = newString(env_, reinterpret_cast<const jchar*>(argument.CStr()), argument.Length());
        if (!text) {
            Pending(exceptionText);
            return failure.Set(MsgStringArgument, argument, exceptionText);
        }
        setElement(env_, array, i, text);
        deleteLocal(env_, text);
    }
    jvalue mainArguments[1];
    mainArguments[0].l = array;
    callStaticVoid(env_, mainClass, main, mainArguments);
    exitCode = 0;
    if (Pending(exceptionText)) {
        exitCode = 1;
        return failure.Set(MsgInvokeMethod, dottedName + L".main(String[])", exceptionText);
    }
    return true;
}

void JavaVm::Shutdown() {
    if (!vm_) return;
    VmFunction<jint(CORVANE_JNICALL*)(VM*)>(vm_, DetachCurrentThread)(vm_);
    VmFunction<jint(CORVANE_JNICALL*)(VM*)>(vm_, DestroyJavaVM)(vm_);
    vm_ = nullptr;
    env_ = nullptr;
}

}  // namespace corvane::runtime
