/*
 * Answers system queries in UTF-8 and portable types, hiding the buffers of the Win32 calls behind
 * them. The text queries repeat with a larger buffer until the result fits, and each call signals
 * a short buffer in its own way. Failures show as an empty text, no value or an exception,
 * depending on the function.
 */
#include "platform/System.h"

#include <stdexcept>

#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

// after windows.h, which it needs
#include <objbase.h>

namespace corvane::platform {

namespace {

std::string WithTrailingSeparator(std::string folder) {
    if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder += '\\';
    return folder;
}

// Frees a buffer that FormatMessageW allocated.
class LocalText {
public:
    LocalText() = default;
    LocalText(const LocalText&) = delete;
    LocalText& operator=(const LocalText&) = delete;
    ~LocalText() {
        if (text_ != nullptr) ::LocalFree(text_);
    }
    wchar_t** Receiver() { return &text_; }
    const wchar_t* Get() const { return text_; }

private:
    wchar_t* text_ = nullptr;
};

}  // namespace

Guid NewGuid() {
    GUID created{};
    if (FAILED(::CoCreateGuid(&created))) throw std::runtime_error("CoCreateGuid failed");
    Guid guid{};
    guid.data1 = created.Data1;
    guid.data2 = created.Data2;
    guid.data3 = created.Data3;
    for (std::size_t i = 0; i < guid.data4.size(); ++i) guid.data4[i] = created.Data4[i];
    return guid;
}

std::string TempFolder() {
    std::wstring folder(MAX_PATH + 1, L'\0');
    for (;;) {
        const DWORD length = ::GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
        if (length == 0) return {};
        // A result that fits is counted without its terminator, so it is below the buffer size;
        // otherwise the call returns the size it needs.
        if (length < folder.size()) {
            folder.resize(length);
            return WithTrailingSeparator(Utf8(folder));
        }
        folder.resize(length + 1);
    }
}

std::optional<std::string> EnvironmentVariable(const std::string& name) {
    const std::wstring wideName = Wide(name);
    std::wstring value(64, L'\0');
    for (;;) {
        ::SetLastError(ERROR_SUCCESS);
        const DWORD length =
            ::GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
        // An existing but empty variable also gives length 0. Clearing the last error beforehand
        // tells the two apart and keeps an older error from being mistaken for this one.
        if (length == 0 && ::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
        // A value of 63 units fits the first buffer. One of 64 returns 65, and the second round
        // succeeds with 64 < 65.
        if (length < value.size()) {
            value.resize(length);
            return Utf8(value);
        }
        value.resize(length);  // the size it needs, its terminator included
    }
}

std::string ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // cut short: the call does not tell the length it needs
    }
    const std::size_t separator = path.find_last_of(L"\\/");
    // The separator stays: "C:\App\run.exe" gives "C:\App\".
    return separator == std::wstring::npos ? std::string{} : Utf8(path.substr(0, separator + 1));
}

// Call this directly after the failed call, because later Win32 calls may replace the code.
std::uint32_t LastErrorCode() { return ::GetLastError(); }

std::string SystemErrorText(std::uint32_t code) {
    LocalText text;
    // With ALLOCATE_BUFFER the call stores a pointer to its own buffer, so it gets the address of
    // the pointer, cast to the declared type. IGNORE_INSERTS leaves placeholders such as %1 in
    // place, as no arguments are supplied.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(text.Receiver()), 0, nullptr);
    if (length == 0 || text.Get() == nullptr) return "Unknown error " + std::to_string(code) + "\n";
    std::string message = Utf8(std::wstring_view(text.Get(), length));
    if (message.empty() || message.back() != '\n') message += "\r\n";
    return message;
}

}  // namespace corvane::platform
