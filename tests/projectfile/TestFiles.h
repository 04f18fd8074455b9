#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/support/TestSupport.h"

namespace corvane::test {

void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);

// Project file text as Save writes it: byte-order mark, CR LF line ends.
std::string ProjectFileBytes(std::initializer_list<std::string_view> lines);

// Limits the size of files this process writes, so that a write fails even
// for a user who may write everywhere; the limit ends with the scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long previousSoftLimit_;
    void (*previousHandler_)(int);
};

}  // namespace corvane::test
