#include "platform/Directory.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>

#include "platform/Files.h"
#include "platform/posix/SystemPath.h"

namespace corvane::platform {

namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};
using DirectoryHandle = std::unique_ptr<DIR, DirectoryCloser>;

bool IsDotOrDotDot(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

// d_type says it for most file systems; links and the others need a stat,
// which follows the link as the listing of a folder on Windows does.
bool EntryIsDirectory(DIR* directory, const dirent& entry) {
    if (entry.d_type == DT_DIR) return true;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
    struct stat info {};
    return ::fstatat(::dirfd(directory), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool ListDirectory(const std::string& path, const std::function<bool(const DirectoryEntry&)>& visit) {
    const std::optional<std::string> native = SystemPath(path);
    if (!native) return false;
    DirectoryHandle directory(::opendir(native->c_str()));
    if (!directory) return false;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(directory.get());
        if (entry == nullptr) return errno == 0;
        if (IsDotOrDotDot(entry->d_name)) continue;
        if (!visit(DirectoryEntry{entry->d_name, EntryIsDirectory(directory.get(), *entry)})) return false;
    }
}

}  // namespace corvane::platform
