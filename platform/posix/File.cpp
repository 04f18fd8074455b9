/*
 * Implements opening, reading, writing and closing of a File on POSIX descriptors. Both ways of
 * opening go through OpenDescriptor, and a File is made only from a valid descriptor. Calls
 * interrupted by a signal are repeated, except for close.
 */
#include "platform/File.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/posix/FileTime.h"
#include "platform/posix/SystemPath.h"

namespace corvane::platform {

namespace {

int OpenDescriptor(const std::string& path, int flags) {
    const std::optional<std::string> native = SystemPath(path);
    if (!native) return -1;
    int descriptor;
    do {
        // O_CLOEXEC keeps the descriptor out of programs started by exec. The mode counts only
        // when O_CREAT makes a file, and the umask narrows it.
        descriptor = ::open(native->c_str(), flags | O_CLOEXEC, 0666);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

}  // namespace

std::optional<File> File::OpenForReading(const std::string& path) {
    const int descriptor = OpenDescriptor(path, O_RDONLY);
    if (descriptor < 0) return std::nullopt;
    return File(descriptor);
}

std::optional<File> File::CreateForWriting(const std::string& path) {
    // An existing file is emptied as soon as it is opened, before anything is written.
    const int descriptor = OpenDescriptor(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (descriptor < 0) return std::nullopt;
    return File(descriptor);
}

std::optional<FileAttributes> File::Attributes() const {
    struct stat info {};
    // Asks the open descriptor, so the answer holds even if the path has since been renamed.
    if (::fstat(descriptor_, &info) != 0) return std::nullopt;
    FileAttributes attributes;
    attributes.isDirectory = S_ISDIR(info.st_mode);
    attributes.size = static_cast<std::uint64_t>(info.st_size);
    attributes.lastWriteTime = ToFiletime(info.st_mtim);
    return attributes;
}

// Returns 0 at the end of the file and a negative number on failure; fewer bytes than asked for is
// no error, and CopyFrom loops for the rest.
std::ptrdiff_t File::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

bool File::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the bytes, so the rest goes round again.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// close() is not retried on EINTR: on Linux the descriptor is gone either way.
bool File::Close() { return descriptor_ < 0 || ::close(std::exchange(descriptor_, NoDescriptor)) == 0; }

}  // namespace corvane::platform
