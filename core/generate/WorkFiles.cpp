/*
 * Remembers each name it hands out, so the destructor can delete the files even when a caller
 * throws.
 */
#include "core/generate/WorkFiles.h"

#include "core/generate/Paths.h"
#include "platform/Files.h"

namespace corvane {

WorkFiles::~WorkFiles() {
    for (const std::string& name : names_) platform::DeleteFile(name);
}

std::string WorkFiles::Choose(std::string_view extension) {
    names_.push_back(NewWorkFileName() + std::string(extension));
    return names_.back();
}

}  // namespace corvane
