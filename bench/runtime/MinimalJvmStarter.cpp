// The baseline of the launcher start-up benchmarks: an exe that does nothing
// but load jvm.dll (with its bin folder on the DLL search path, as the
// launcher does) and call JNI_CreateJavaVM; given a class path and a main
// class, it also calls that class's main with no arguments, then destroys
// the VM, which waits for the application's threads.
//   minimal-starter.exe <jvm.dll> <bin folder> [<class path> <main class>]
#include <windows.h>

#include <string>

using CreateJavaVm = long (*)(void**, void**, void*);

struct Option {
    char* text;
    void* extra;
};
struct InitArgs {
    long version;
    long count;
    Option* options;
    unsigned char ignoreUnrecognized;
};

// Functions of the JNI tables by index.
template <typename Function> Function EnvFunction(void* env, int index) {
    return reinterpret_cast<Function>((*static_cast<void***>(env))[index]);
}

int RunMain(void* vm, void* env, const char* mainClass) {
    using FindClass = void* (*)(void*, const char*);
    using GetStaticMethodId = void* (*)(void*, void*, const char*, const char*);
    using NewObjectArray = void* (*)(void*, long, void*, void*);
    using CallStaticVoidMethodA = void (*)(void*, void*, void*, const void*);
    using ExceptionCheck = unsigned char (*)(void*);
    using DestroyJavaVm = long (*)(void*);
    void* type = EnvFunction<FindClass>(env, 6)(env, mainClass);
    void* main = type ? EnvFunction<GetStaticMethodId>(env, 113)(env, type, "main", "([Ljava/lang/String;)V") : nullptr;
    void* stringType = EnvFunction<FindClass>(env, 6)(env, "java/lang/String");
    void* arguments = stringType ? EnvFunction<NewObjectArray>(env, 172)(env, 0, stringType, nullptr) : nullptr;
    if (!main || !arguments) return 6;
    EnvFunction<CallStaticVoidMethodA>(env, 143)(env, type, main, &arguments);
    int result = EnvFunction<ExceptionCheck>(env, 228)(env) ? 7 : 0;
    EnvFunction<long (*)(void*)>(vm, 5)(vm);  // DetachCurrentThread
    EnvFunction<DestroyJavaVm>(vm, 3)(vm);
    return result;
}

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) return 2;
    char dll[MAX_PATH];
    char bin[MAX_PATH];
    if (!GetFullPathNameA(argv[1], MAX_PATH, dll, nullptr) || !GetFullPathNameA(argv[2], MAX_PATH, bin, nullptr))
        return 2;
    SetDllDirectoryA(bin);
    HMODULE jvm = LoadLibraryExA(dll, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!jvm) return 3;
    auto create = reinterpret_cast<CreateJavaVm>(reinterpret_cast<void*>(GetProcAddress(jvm, "JNI_CreateJavaVM")));
    if (!create) return 4;
    std::string classPath = std::string("-Djava.class.path=") + (argc == 5 ? argv[3] : "app.jar");
    Option options[] = {{&classPath[0], nullptr}};
    InitArgs args{0x00010002, 1, options, 1};
    void* vm = nullptr;
    void* env = nullptr;
    if (create(&vm, &env, &args) != 0) return 5;
    return argc == 5 ? RunMain(vm, env, argv[4]) : 0;
}
