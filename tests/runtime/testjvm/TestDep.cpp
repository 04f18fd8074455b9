// A DLL that the test jvm.dll imports: it lies in the runtime's bin folder,
// so the test JVM loads only when the launcher puts that folder on the DLL
// search path, as a real runtime needs.
extern "C" __declspec(dllexport) int TestDependencyMarker() { return 42; }
