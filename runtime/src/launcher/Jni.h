/*
 * Describes just enough of the JNI binary interface to drive a VM without a JDK header. A VM or
 * Env pointer leads to a table of untyped slots; EnvFunction and VmFunction pick a slot by its
 * enum value and cast it to the signature the caller names. Struct layouts, slot numbers and the
 * calling convention must therefore agree with jvm.dll exactly, because the compiler can check
 * none of them.
 */
#pragma once

// The few JNI declarations the launcher needs, written from the published
// JNI interface. Functions are reached through their table index.

#include <stddef.h>

#include "base/Memory.h"

namespace corvane::runtime::jni {

#if defined(_WIN32) && !defined(_WIN64)
// On 32-bit Windows the callee removes the arguments from the stack, so a function pointer type
// without this would unbalance it. 64-bit Windows has one convention and needs no keyword.
#define CORVANE_JNICALL __stdcall
#else
#define CORVANE_JNICALL
#endif

using jint = long;
using jboolean = unsigned char;
using jsize = jint;
using jchar = unsigned short;
using jobject = struct Object*;
using jclass = jobject;
using jstring = jobject;
using jthrowable = jobject;
using jobjectArray = jobject;
using jmethodID = struct Method*;

union jvalue {
    jboolean z;
    jint i;
    long long j;
    double d;
    jobject l;
};

// Major version in the high 16 bits, minor in the low: 0x00010002 is 1.2.
constexpr jint Version_1_2 = 0x00010002;
constexpr jint Ok = 0;

struct JavaVMOption {
    char* optionString;
    void* extraInfo;
};

struct JavaVMInitArgs {
    jint version;
    jint nOptions;
    JavaVMOption* options;
    jboolean ignoreUnrecognized;
};

// JNIEnv and JavaVM are pointers to function tables.
struct Env {
    void** functions;
};
struct VM {
    void** functions;
};

using CreateJavaVMFunction = jint(CORVANE_JNICALL*)(VM** vm, void** env, void* args);
using ExitHook = void(CORVANE_JNICALL*)(jint code);

// Slot positions, not byte offsets: GetMethodID = 33 lies 33 * 8 = 264 bytes into the table with
// 8-byte pointers.
enum EnvIndex {
    FindClass = 6,
    ExceptionOccurred = 15,
    ExceptionDescribe = 16,
    ExceptionClear = 17,
    DeleteLocalRef = 23,
    GetObjectClass = 31,
    GetMethodID = 33,
    CallObjectMethodA = 36,
    GetStaticMethodID = 113,
    CallStaticVoidMethodA = 143,
    NewString = 163,
    GetStringLength = 164,
    GetStringChars = 165,
    ReleaseStringChars = 166,
    NewObjectArray = 172,
    SetObjectArrayElement = 174,
};

enum VmIndex {
    DestroyJavaVM = 3,
    AttachCurrentThread = 4,
    DetachCurrentThread = 5,
};

// F has to be the full pointer type, CORVANE_JNICALL included; a wrong one still compiles and
// fails only when called.
template <typename F> F EnvFunction(Env* env, EnvIndex index) { return reinterpret_cast<F>(env->functions[index]); }
template <typename F> F VmFunction(VM* vm, VmIndex index) { return reinterpret_cast<F>(vm->functions[index]); }

}  // namespace corvane::runtime::jni
