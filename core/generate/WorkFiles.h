#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The work files of one generation. Each name chosen here is deleted when the
// object goes away, whether generation succeeded or not; a file that cannot
// be deleted is left without notice.
class WorkFiles {
public:
    WorkFiles() = default;
    WorkFiles(const WorkFiles&) = delete;
    WorkFiles& operator=(const WorkFiles&) = delete;
    ~WorkFiles();

    // A new unique name in the temporary folder with `extension` appended.
    std::string Choose(std::string_view extension);

private:
    std::vector<std::string> names_;
};

}  // namespace corvane
