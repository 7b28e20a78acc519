#pragma once

// DefaultsDomainJson: a writable defaults domain kept in memory and saved as one JSON file
// (see plist_json.h for the format).
//
// Saving: the first change after a save arms a timer of `flushDelay` on the main queue; when it
// fires, the domain as it is then is written once, atomically, on the `writer` executor, so a
// burst of changes costs one write. flush() and the destructor write pending changes at once on
// the calling thread. Every write carries a generation number, so a background write that was
// overtaken by a newer one is skipped and the file never goes back to older content.
//
// A file that cannot be read or decoded is read as an empty domain and logged; before the first
// write it is renamed aside (core moveAside) so the user's content is never replaced unseen. When
// renaming fails, nothing is written.
//
// Threads: reads from any thread; set/remove/flush on the scheduler's thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>

#include "core/executor.h"
#include "core/scheduler.h"
#include "platform/defaults_store.h"

namespace korvane::platform {

class DefaultsDomainJson final : public DefaultsDomain {
public:
    // Loads `file` now. `scheduler` and `writer` must outlive the domain.
    DefaultsDomainJson(std::string name, std::filesystem::path file, Scheduler& scheduler,
                       Executor& writer, Duration flushDelay);
    // Writes pending changes before going.
    ~DefaultsDomainJson() override;
    DefaultsDomainJson(const DefaultsDomainJson&) = delete;
    DefaultsDomainJson& operator=(const DefaultsDomainJson&) = delete;

    const std::string& name() const override { return name_; }
    std::optional<PlistValue> get(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    PlistDictionary snapshot() const override;

    void set(std::string_view key, PlistValue value) override;
    void remove(std::string_view key) override;
    Result<void> flush() override;

    const std::filesystem::path& file() const;

    // Shared with background writes, which may outlive the domain.
    struct FileState;

private:
    void changed();
    void writeInBackground();

    std::string name_;
    std::shared_ptr<FileState> file_;
    Scheduler& scheduler_;
    Executor& writer_;
    Duration flushDelay_;

    mutable std::mutex mutex_;
    PlistDictionary values_;
    std::uint64_t generation_ = 0;  // counts changes; guarded by mutex_

    bool flushArmed_ = false;  // scheduler thread only
    Subscription flushTimer_;
};

}  // namespace korvane::platform
