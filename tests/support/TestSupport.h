/*
 * Guards that give a test its own folder, environment values and current directory for one scope.
 * Each makes its change in the constructor and reverts it in the destructor, and copying is
 * deleted so that this happens once. Environment and current directory belong to the whole
 * process, so nested guards must end in reverse order.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>

namespace corvane::test {

// A fresh folder below the system temporary folder, removed with its content.
class ScratchFolder {
public:
    ScratchFolder() {
        std::filesystem::path base = std::filesystem::temp_directory_path();
        // create_directory returns false for a folder that already exists, so an existing one is
        // not taken over and another name is tried. Other errors throw and end the loop.
        for (unsigned attempt = 0;; ++attempt) {
            path_ = base / ("corvane-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(attempt));
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // Gives the owner full rights first, because a folder without write permission would keep
        // its content from being removed. Errors are dropped since a destructor must not throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Sets or clears an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied before Apply runs, as the pointer from getenv may not survive the change. An
        // unset variable leaves this empty, and the destructor then clears it again.
        if (const char* old = std::getenv(name)) previous_ = old;
        Apply(value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { Apply(previous_); }

private:
    void Apply(const std::optional<std::string>& value) {
#ifdef _WIN32
        // An empty value removes the variable there; no test needs one set empty.
        _putenv_s(name_.c_str(), value ? value->c_str() : "");
#else
        if (value)
            setenv(name_.c_str(), value->c_str(), 1);
        else
            unsetenv(name_.c_str());
#endif
    }

    std::string name_;
    std::optional<std::string> previous_;
};

// Restores the current directory at the end of a scope.
class ScopedCurrentDirectory {
public:
    // The old directory is saved before the change; if the change throws, the destructor does not
    // run and nothing needs restoring.
    explicit ScopedCurrentDirectory(const std::filesystem::path& path) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
    ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;
    ~ScopedCurrentDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }

private:
    std::filesystem::path previous_;
};

}  // namespace corvane::test
