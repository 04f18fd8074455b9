/*
 * Prefetch leaves a future for each path and lets a worker fill them in order; Check takes the
 * future out, waits for it if necessary and digests the file itself when the result is missing or
 * stale. The worker has its own paths and promises and does not touch pending_.
 */
#include "core/generate/ToolDigestChecks.h"

#include "core/generate/FileDigest.h"

namespace corvane {

ToolDigestChecks::~ToolDigestChecks() {
    // Destroying a thread that is still joinable would end the program.
    for (std::thread& worker : workers_) worker.join();
}

void ToolDigestChecks::Prefetch(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    std::vector<std::promise<Digest>> promises(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) pending_[paths[i]] = promises[i].get_future().share();
    workers_.emplace_back([paths, promises = std::move(promises)]() mutable {
        for (std::size_t i = 0; i < paths.size(); ++i) {
            try {
                promises[i].set_value(Compute(paths[i]));
            } catch (...) {
                // Passed on to Check, whose get() rethrows it.
                promises[i].set_exception(std::current_exception());
            }
        }
    });
}

bool ToolDigestChecks::Check(const std::string& path, const std::string& expected) {
    std::optional<Digest> digest;
    if (auto found = pending_.find(path); found != pending_.end()) {
        digest = found->second.get();
        pending_.erase(found);
        if (!digest->stamp || platform::GetFileStamp(path) != digest->stamp) digest.reset();
    }
    if (!digest) digest = Compute(path);
    return !digest->md5.empty() && digest->md5 == expected;
}

ToolDigestChecks::Digest ToolDigestChecks::Compute(const std::string& path) {
    Digest digest;
    const std::optional<platform::FileStamp> before = platform::GetFileStamp(path);
    digest.md5 = FileMd5(path);
    // Equal stamps before and after the read tie the digest to one state of the file.
    if (before && platform::GetFileStamp(path) == before) digest.stamp = before;
    return digest;
}

}  // namespace corvane
