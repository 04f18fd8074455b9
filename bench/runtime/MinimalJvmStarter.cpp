// The baseline of the launcher start-up benchmark: an exe that does nothing
// but load jvm.dll (with its bin folder on the DLL search path, as the
// launcher does) and call JNI_CreateJavaVM.
#include <windows.h>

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

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    char dll[MAX_PATH];
    char bin[MAX_PATH];
    if (!GetFullPathNameA(argv[1], MAX_PATH, dll, nullptr) || !GetFullPathNameA(argv[2], MAX_PATH, bin, nullptr))
        return 2;
    SetDllDirectoryA(bin);
    HMODULE jvm = LoadLibraryExA(dll, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!jvm) return 3;
    auto create = reinterpret_cast<CreateJavaVm>(reinterpret_cast<void*>(GetProcAddress(jvm, "JNI_CreateJavaVM")));
    if (!create) return 4;
    char classPath[] = "-Djava.class.path=app.jar";
    Option options[] = {{classPath, nullptr}};
    InitArgs args{0x00010002, 1, options, 1};
    void* vm = nullptr;
    void* env = nullptr;
    return create(&vm, &env, &args) == 0 ? 0 : 5;
}
