/*
 * Gives Windows handles a single owner that closes them on destruction. The template takes the
 * "none" value and the closing call as functions, and the aliases at the end pair them for each
 * kind of handle. Choose the alias by the call that made the handle, because each knows just one
 * "none" value.
 */
#pragma once

#include <windows.h>

#include "base/Memory.h"

namespace corvane::runtime {

// Owns one Windows handle-like value and releases it with `Close`.
// `Invalid` is the value that means "none".
template <typename H, H (*Invalid)(), void (*Close)(H)> class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(H handle) : handle_(handle) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    H Get() const { return handle_; }
    bool Valid() const { return handle_ != Invalid(); }
    explicit operator bool() const { return Valid(); }
    // The caller takes over closing the handle; this object becomes empty.
    H Release() {
        H handle = handle_;
        handle_ = Invalid();
        return handle;
    }
    // The old handle is closed before the new one is stored, so passing the handle already held
    // would leave a closed one here.
    void Reset(H handle = Invalid()) {
        if (Valid()) Close(handle_);
        handle_ = handle;
    }

private:
    H handle_ = Invalid();
};

namespace handle_traits {
inline HANDLE NullHandle() { return nullptr; }
// INVALID_HANDLE_VALUE is an integer cast to a pointer, which cannot be a template argument; a
// function returning it can.
inline HANDLE InvalidFile() { return INVALID_HANDLE_VALUE; }
// The wrapper drops the result and has the plain function type that `Close` expects.
inline void CloseKernelHandle(HANDLE handle) { CloseHandle(handle); }
inline void CloseFind(HANDLE handle) { FindClose(handle); }
inline HMODULE NullModule() { return nullptr; }
inline void UnloadModule(HMODULE module) { FreeLibrary(module); }
}  // namespace handle_traits

// Process, thread, mutex, event: null means none.
using KernelHandle = UniqueHandle<HANDLE, handle_traits::NullHandle, handle_traits::CloseKernelHandle>;
// CreateFile results: INVALID_HANDLE_VALUE means none.
using FileHandle = UniqueHandle<HANDLE, handle_traits::InvalidFile, handle_traits::CloseKernelHandle>;
using FindHandle = UniqueHandle<HANDLE, handle_traits::InvalidFile, handle_traits::CloseFind>;
using LoadedModule = UniqueHandle<HMODULE, handle_traits::NullModule, handle_traits::UnloadModule>;

}  // namespace corvane::runtime
