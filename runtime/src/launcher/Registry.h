#pragma once

#include <windows.h>

#include "base/Handles.h"
#include "base/String.h"
#include "base/Vector.h"

namespace corvane::runtime {

namespace registry_detail {
inline HKEY NullKey() { return nullptr; }
void CloseKey(HKEY key);
}  // namespace registry_detail

using RegistryKey = UniqueHandle<HKEY, registry_detail::NullKey, registry_detail::CloseKey>;

// Read-only access to a registry key in the view of the launcher's own
// bitness (a 32-bit launcher reads the 32-bit view, a 64-bit one the 64-bit view).
// advapi32 is loaded on first use: it costs a process start-up time that a
// launcher with a private runtime need not pay.
class RegistryReader {
public:
    static RegistryReader Open(HKEY root, const WString& path);
    bool Valid() const { return key_.Valid(); }

    Vector<WString> SubKeyNames() const;
    RegistryReader SubKey(const WString& name) const;
    // Empty when missing or not a string; REG_EXPAND_SZ is expanded.
    WString StringValue(const wchar_t* name) const;

private:
    RegistryKey key_;
};

}  // namespace corvane::runtime
