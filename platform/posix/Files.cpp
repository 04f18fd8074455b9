/*
 * Provides path handling and whole-file operations on POSIX. Most functions that touch the disk
 * first turn the caller's path into a native one with SystemPath and fail if there is none.
 * WriteFileAtomically brings the helpers together: it fills a PendingFile beside the target, then
 * renames it over the target. FullPath works on text alone, apart from asking for the current
 * directory.
 */
#include "platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/PathText.h"
#include "platform/posix/FileDescriptor.h"
#include "platform/posix/FileTime.h"
#include "platform/posix/SystemPath.h"

namespace corvane::platform {

namespace {

// Empty parts are kept: "/a//b" gives "", "a", "", "b". FullPath skips them.
std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (IsPathSeparator(c)) {
            parts.push_back(std::move(current));
            // A moved-from string has no specified content, so it is cleared before reuse.
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(std::move(current));
    return parts;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Read from /proc rather than by umask(), which would change the mask for
// every thread for a moment.
mode_t CurrentUmask() {
    std::optional<std::string> status = ReadWholeFile("/proc/self/status");
    if (status) {
        std::string::size_type at = status->find("\nUmask:");
        // The 8 covers the seven characters searched for and the tab after them; the digits are
        // octal.
        if (at != std::string::npos) return static_cast<mode_t>(std::strtoul(status->c_str() + at + 8, nullptr, 8));
    }
    // With this fallback a new file gets 0666 & ~022 = 0644.
    return 022;
}

// Mode the replacement gets: the old file's permission bits, else what a new
// file would get.
mode_t ModeForReplacement(const std::string& target) {
    struct stat info {};
    // The mask 07777 keeps the set-user, set-group and sticky bits along with the permissions.
    if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
    return 0666 & ~CurrentUmask();
}

// A link is replaced by writing to the file it names, so the link survives.
std::string ThroughLinks(const std::string& path) {
    struct stat info {};
    // lstat looks at the link itself, where stat would already report the file behind it.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    // Given a null buffer, realpath allocates the result with malloc, so free must release it.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

// Makes a rename in the folder durable; a failure here loses nothing already
// written, so it is not reported.
void SyncFolder(const std::string& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen()) ::fsync(fd.Get());
}

// The slash stays on, so a file name can be appended directly: "/a/b" gives "/a/", and a bare "b"
// gives "./".
std::string FolderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return "./";
    return path.substr(0, slash + 1);
}

// A temporary file that is removed unless it was renamed into place.
class PendingFile {
public:
    // The file lies in the target's folder because rename cannot cross file systems. mkstemp
    // writes the chosen name over the X's in path_, which is then the name to rename or unlink.
    explicit PendingFile(std::string folder) : path_(std::move(folder) + ".corvane-XXXXXX") {
        fd_.Reset(::mkstemp(path_.data()));
        // An empty path_ means there is no file to remove; the destructor relies on this.
        if (!fd_.IsOpen()) path_.clear();
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        fd_.Reset();
        if (!path_.empty()) ::unlink(path_.c_str());
    }

    bool IsOpen() const { return fd_.IsOpen(); }
    int Descriptor() const { return fd_.Get(); }
    bool Close() { return fd_.Close(); }

    bool RenameOver(const std::string& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) return false;
        // The file now bears the target's name, and the destructor must not unlink the old one.
        path_.clear();
        return true;
    }

private:
    std::string path_;
    FileDescriptor fd_;
};

}  // namespace

std::string NativePath(std::string_view path) {
    std::string native(path);
    for (char& c : native)
        if (c == '\\') c = '/';
    return native;
}

// Resolves "." and ".." by text without looking at links, and the path need not exist. In /home/x,
// "a\..\b\" gives "/home/x/b/": a closing separator is kept.
std::string FullPath(const std::string& path) {
    if (path.empty()) return CurrentDirectory();
    std::string absolute =
        IsPathSeparator(path.front()) ? NativePath(path) : CurrentDirectory() + "/" + NativePath(path);
    std::vector<std::string> kept;
    for (std::string& part : SplitPath(absolute)) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // A ".." at the root has nothing to remove and is ignored.
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.push_back(std::move(part));
    }
    std::string result;
    for (const std::string& part : kept) result += "/" + part;
    bool endsWithSeparator = IsPathSeparator(path.back());
    // An empty result stands for the root, so "/.." gives "/".
    if (result.empty() || endsWithSeparator) result += "/";
    return result;
}

std::string CurrentDirectory() {
    std::vector<char> buffer(256);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.data();
        // ERANGE means the buffer is too small, so it doubles and tries again; another error gives
        // an empty string.
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
}

// The current directory belongs to the whole process, so this changes how relative paths resolve
// in each thread.
bool SetCurrentDirectory(const std::string& path) {
    const std::optional<std::string> native = SystemPath(path);
    return native && ::chdir(native->c_str()) == 0;
}

std::optional<FileAttributes> GetFileAttributes(const std::string& path) {
    const std::optional<std::string> native = SystemPath(path);
    struct stat info {};
    if (!native || ::stat(native->c_str(), &info) != 0) return std::nullopt;
    FileAttributes attributes;
    attributes.isDirectory = S_ISDIR(info.st_mode);
    attributes.size = static_cast<std::uint64_t>(info.st_size);
    attributes.lastWriteTime = ToFiletime(info.st_mtim);
    return attributes;
}

// The order matters: the bytes are written, synced and closed before the rename, so the target
// name never points at a half-written file. On an early return the destructor of pending removes
// the temporary file, and the target is untouched.
bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::optional<std::string> native = SystemPath(path);
    if (!native) return false;
    const std::string target = ThroughLinks(*native);
    const std::string folder = FolderOf(target);
    PendingFile pending(folder);
    if (!pending.IsOpen()) return false;
    // mkstemp creates the file for its owner alone, so the mode has to be set explicitly.
    if (::fchmod(pending.Descriptor(), ModeForReplacement(target)) != 0) return false;
    if (!WriteAll(pending.Descriptor(), bytes)) return false;
    if (::fsync(pending.Descriptor()) != 0) return false;
    if (!pending.Close()) return false;
    if (!pending.RenameOver(target)) return false;
    SyncFolder(folder);
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Non-blocking open so a FIFO cannot stall us before the type check; only
    // regular files are read, since a device such as /dev/zero never ends.
    const std::optional<std::string> native = SystemPath(path);
    if (!native) return std::nullopt;
    FileDescriptor fd(::open(native->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.IsOpen()) return std::nullopt;
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // Read straight into the text, with a byte to spare so the read that
    // meets the end needs no more room; a file that grows meanwhile is read on.
    std::string content(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        // The spare byte keeps the size above 0, so doubling always makes room. Files in /proc
        // report size 0 and start from that one byte.
        if (filled == content.size()) content.resize(content.size() * 2);
        const ssize_t got = ::read(fd.Get(), content.data() + filled, content.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    // Cuts off the spare room, so the text ends with the last byte read.
    content.resize(filled);
    return content;
}

// unlink removes a link itself and leaves the file it names.
bool DeleteFile(const std::string& path) {
    const std::optional<std::string> native = SystemPath(path);
    return native && ::unlink(native->c_str()) == 0;
}

bool CreateFolders(const std::string& path) {
    const std::optional<std::string> systemPath = SystemPath(path);
    if (!systemPath) return false;
    const std::string& native = *systemPath;
    // Starting at 1 skips a leading slash: "/a/b" makes "/a", then "/a/b".
    for (std::string::size_type end = native.find('/', 1);; end = native.find('/', end + 1)) {
        const std::string prefix = native.substr(0, end);
        // An existing name is accepted at each step, since parents are often there already.
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
        if (end == std::string::npos) break;
    }
    struct stat info {};
    // EEXIST is also reported for a plain file, so only this check shows that the path ends in a
    // folder.
    return ::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace corvane::platform
