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
// The file follows the store rules of core/files/store_file.h: opening the domain removes the stale
// temporary files of its interrupted saves; a file that is not a regular file, is larger than
// kDefaultsFileSizeLimit, or cannot be decoded (bytes after the JSON object included) is read as
// an empty domain and logged, and before the first write it is renamed aside so the user's
// content is never replaced unseen. When renaming fails, nothing is written.
//
// What the domain writes it reads back: the domain knows the size its file would have after each
// change (plist_json.h), and a value that would carry the file past kDefaultsFileSizeLimit is
// refused by trySet, the domain and its file keeping what they had. The write itself holds to
// the same limit (StoreFile::save).
//
// Threads: reads from any thread; set/remove/flush on the scheduler's thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "core/scheduling/executor.h"
#include "core/scheduling/scheduler.h"
#include "platform/files/defaults_store.h"

namespace korvane::platform {

// The largest defaults file read and written, far above any real one (a few kilobytes).
inline constexpr std::size_t kDefaultsFileSizeLimit = std::size_t{32} << 20;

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

    Result<void> trySet(std::string_view key, PlistValue value) override;
    Result<void> canSet(std::string_view key, const PlistValue& value) const override;
    void remove(std::string_view key) override;
    Result<void> flush() override;

    const std::filesystem::path& file() const;

    // Shared with background writes, which may outlive the domain.
    struct FileState;

private:
    // The size of the file with `memberSize` bytes for `key` in place of what it holds now;
    // mutex_ held.
    std::size_t sizeWith(std::string_view key, std::size_t memberSize) const;
    Result<void> refused(std::string_view key, std::size_t size) const;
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
    // The bytes each member takes in the file, and the file's size with them all; guarded by
    // mutex_.
    std::map<std::string, std::size_t, std::less<>> memberSizes_;
    std::size_t encodedSize_ = 0;

    bool flushArmed_ = false;  // scheduler thread only
    Subscription flushTimer_;
};

}  // namespace korvane::platform
