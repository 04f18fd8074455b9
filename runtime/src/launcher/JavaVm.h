#pragma once

#include "base/Handles.h"
#include "base/String.h"
#include "base/Vector.h"
#include "launcher/Failure.h"
#include "launcher/Jni.h"

namespace corvane::runtime {

// Called once when the application ends through System.exit, before the
// process exits with the application's code.
using ExitCleanup = void (*)();

// One Java VM in this process: loading jvm.dll, creating the VM, running
// the main class and waiting for the application's end.
class JavaVm {
public:
    JavaVm() = default;
    JavaVm(const JavaVm&) = delete;
    JavaVm& operator=(const JavaVm&) = delete;

    // Loads jvm.dll with its own folder and the runtime's bin folder on the
    // DLL search path, and finds JNI_CreateJavaVM.
    bool Load(const WString& jvmDll, Failure& failure);
    // Creates the VM with these option strings (already in the VM's encoding).
    bool Create(const Vector<AString>& options, ExitCleanup cleanup, Failure& failure);
    // Calls the static main(String[]) of the class. On success `exitCode` is
    // 0, or 1 when main ended with an exception (as java.exe does).
    bool RunMain(const AString& className, const Vector<WString>& arguments, int& exitCode, Failure& failure);
    // The same from another thread, attached to the VM for the call (a
    // service's stop request).
    bool RunMainAttached(const AString& className, const Vector<WString>& arguments, Failure& failure);
    // System.exit(code) from the calling thread, attached to the VM.
    void CallSystemExit(int code);
    // Detaches the main thread and destroys the VM, which waits for the
    // application's non-daemon threads.
    void Shutdown();

    jni::Env* Environment() const { return env_; }

private:
    jni::Env* Attach();
    void Detach();
    bool CallMain(jni::Env* env, const AString& className, const Vector<WString>& arguments, int& exitCode,
                  Failure& failure);

    WString jvmDll_;
    LoadedModule module_;
    jni::CreateJavaVMFunction create_ = nullptr;
    jni::VM* vm_ = nullptr;
    jni::Env* env_ = nullptr;
};

}  // namespace corvane::runtime
