#pragma once

#include <string>

#include "platform/Files.h"

namespace corvane {

// Remembers the process's current directory and sets it back on Restore and
// when the guard goes away, on every exit path.
class CurrentDirectoryGuard {
public:
    CurrentDirectoryGuard() : remembered_(platform::CurrentDirectory()) {}
    CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
    CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;
    ~CurrentDirectoryGuard() { Restore(); }

    void Restore() const { platform::SetCurrentDirectory(remembered_); }

private:
    std::string remembered_;
};

}  // namespace corvane
