#include "platform/linux/files/defaults/defaults_domain_json.h"

#include "core/files/store_file.h"
#include "platform/linux/files/defaults/plist_json.h"

namespace korvane::platform {
namespace fs = std::filesystem;

struct DefaultsDomainJson::FileState {
    FileState(fs::path path, const std::string& domain)
        : store(std::move(path),
                {.label = "Defaults domain " + domain, .sizeLimit = kDefaultsFileSizeLimit}) {}

    std::mutex mutex;
    StoreFile store;
    std::uint64_t writtenGeneration = 0;  // the newest generation on disk

    // Writes `values` unless a newer generation is already on disk.
    Result<void> write(std::uint64_t generation, const PlistDictionary& values) {
        std::lock_guard guard(mutex);
        if (generation <= writtenGeneration)
            return {};
        if (auto saved = store.save(encodeDefaultsJson(values)); !saved)
            return saved;
        writtenGeneration = generation;
        return {};
    }
};

DefaultsDomainJson::DefaultsDomainJson(std::string name, fs::path file, Scheduler& scheduler,
                                       Executor& writer, Duration flushDelay)
    : name_(std::move(name)),
      file_(std::make_shared<FileState>(std::move(file), name_)),
      scheduler_(scheduler),
      writer_(writer),
      flushDelay_(flushDelay) {
    std::lock_guard guard(file_->mutex);
    if (auto loaded = file_->store.load(decodeDefaultsJson))
        values_ = std::move(*loaded);
}

DefaultsDomainJson::~DefaultsDomainJson() {
    // Failures are logged by the write itself; there is no one left to tell.
    (void)flush();
}

std::optional<PlistValue> DefaultsDomainJson::get(std::string_view key) const {
    std::lock_guard guard(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> DefaultsDomainJson::keys() const {
    std::lock_guard guard(mutex_);
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_)
        keys.push_back(entry.first);
    return keys;
}

PlistDictionary DefaultsDomainJson::snapshot() const {
    std::lock_guard guard(mutex_);
    return values_;
}

void DefaultsDomainJson::set(std::string_view key, PlistValue value) {
    {
        std::lock_guard guard(mutex_);
        const auto found = values_.find(key);
        if (found != values_.end()) {
            if (found->second == value)
                return;
            found->second = std::move(value);
        } else {
            values_.emplace(std::string(key), std::move(value));
        }
        ++generation_;
    }
    changed();
}

void DefaultsDomainJson::remove(std::string_view key) {
    {
        std::lock_guard guard(mutex_);
        const auto found = values_.find(key);
        if (found == values_.end())
            return;
        values_.erase(found);
        ++generation_;
    }
    changed();
}

Result<void> DefaultsDomainJson::flush() {
    flushTimer_.reset();
    flushArmed_ = false;
    std::uint64_t generation;
    PlistDictionary values;
    {
        std::lock_guard guard(mutex_);
        generation = generation_;
        values = values_;
    }
    return file_->write(generation, values);
}

const fs::path& DefaultsDomainJson::file() const {
    return file_->store.path();
}

void DefaultsDomainJson::changed() {
    // The timer is not pushed back by later changes, so a steady stream of changes is still
    // saved every `flushDelay_`.
    if (flushArmed_)
        return;
    flushArmed_ = true;
    flushTimer_ = scheduler_.after(flushDelay_, [this] {
        flushArmed_ = false;
        writeInBackground();
    });
}

void DefaultsDomainJson::writeInBackground() {
    std::uint64_t generation;
    PlistDictionary values;
    {
        std::lock_guard guard(mutex_);
        generation = generation_;
        values = values_;
    }
    writer_.post([file = file_, generation, values = std::move(values)] {
        (void)file->write(generation, values);
    });
}

}  // namespace korvane::platform
