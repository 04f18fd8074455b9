/*
 * Helpers for tests that compare files byte by byte, and a scope guard that makes large writes
 * fail. Files are opened in binary mode, so line ends and the byte-order mark are compared as they
 * are on disk, and a file that cannot be opened throws.
 */
#include "TestFiles.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace corvane::test {

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write test file " + path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read test file " + path);
    std::ostringstream content;
    // For an empty file this insertion sets a fail state on content, but str() still returns the
    // empty string.
    content << in.rdbuf();
    return content.str();
}

std::string ProjectFileBytes(std::initializer_list<std::string_view> lines) {
    std::string bytes = "\xEF\xBB\xBF";
    for (std::string_view line : lines) bytes.append(line).append("\r\n");
    return bytes;
}

FileSizeLimit::FileSizeLimit(unsigned long long bytes) {
    // A write past the limit would otherwise end the process with SIGXFSZ.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previousSoftLimit_ = limit.rlim_cur;
    // Lowers just the soft limit. The hard limit stays, so the destructor can raise the soft one
    // again without special rights.
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit the file size");
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = previousSoftLimit_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler_);
}

}  // namespace corvane::test
