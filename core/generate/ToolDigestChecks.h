#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/FileIdentity.h"

namespace corvane {

// The digest checks of the tools of one generation. Digests asked for ahead
// are computed on a worker thread while other work (the script, the tool
// before) runs; a check still happens before each start and covers the file
// as it is then: one that changed since its digest was taken is digested
// again.
class ToolDigestChecks {
public:
    ToolDigestChecks() = default;
    ToolDigestChecks(const ToolDigestChecks&) = delete;
    ToolDigestChecks& operator=(const ToolDigestChecks&) = delete;
    ~ToolDigestChecks();

    // Starts digesting these files, one after the other, in this order.
    void Prefetch(const std::vector<std::string>& paths);

    // True when the file's MD5, as 32 lower-case hex digits, is `expected`.
    bool Check(const std::string& path, const std::string& expected);

private:
    struct Digest {
        std::optional<platform::FileStamp> stamp;  // none: the file changed while it was read
        std::string md5;
    };
    static Digest Compute(const std::string& path);

    std::map<std::string, std::shared_future<Digest>> pending_;
    std::vector<std::thread> workers_;
};

}  // namespace corvane
