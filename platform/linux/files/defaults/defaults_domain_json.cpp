#include "platform/linux/files/defaults/defaults_domain_json.h"

#include "core/files/store_file.h"
#include "core/logger.h"
#include "platform/linux/files/defaults/plist_json.h"

namespace korvane::platform {
namespace fs = std::filesystem;

namespace {

const Logger& log() {
    static const Logger logger("app.korvane", "defaults");
    return logger;
}

}  // namespace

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
    encodedSize_ = kEncodedEmptyDefaultsSize;
    for (const auto& [key, value] : values_) {
        const std::size_t size = encodedDefaultsMemberSize(key, value);
        memberSizes_.emplace(key, size);
        encodedSize_ += size;
    }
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

Result<void> DefaultsDomainJson::trySet(std::string_view key, PlistValue value) {
    {
        std::lock_guard guard(mutex_);
        const auto found = values_.find(key);
        if (found != values_.end() && found->second == value)
            return {};
    }
    // Measured outside the lock, since a large value takes a while to write out and readers on
    // other threads need not wait for it; only this thread changes the values.
    const std::size_t memberSize = encodedDefaultsMemberSize(key, value);
    std::size_t size = 0;
    {
        std::lock_guard guard(mutex_);
        size = sizeWith(key, memberSize);
        if (size <= kDefaultsFileSizeLimit) {
            values_.insert_or_assign(std::string(key), std::move(value));
            memberSizes_.insert_or_assign(std::string(key), memberSize);
            encodedSize_ = size;
            ++generation_;
        }
    }
    if (size > kDefaultsFileSizeLimit)
        return refused(key, size);
    changed();
    return {};
}

Result<void> DefaultsDomainJson::canSet(std::string_view key, const PlistValue& value) const {
    const std::size_t memberSize = encodedDefaultsMemberSize(key, value);
    std::size_t size = 0;
    {
        std::lock_guard guard(mutex_);
        size = sizeWith(key, memberSize);
    }
    if (size > kDefaultsFileSizeLimit)
        return refused(key, size);
    return {};
}

std::size_t DefaultsDomainJson::sizeWith(std::string_view key, std::size_t memberSize) const {
    const auto old = memberSizes_.find(key);
    return encodedSize_ - (old != memberSizes_.end() ? old->second : 0) + memberSize;
}

Result<void> DefaultsDomainJson::refused(std::string_view key, std::size_t size) const {
    log().warning(
        "Defaults domain {}: “{}” not set: the file would take {} bytes, more than the "
        "{} it reads back",
        name_, key, size, kDefaultsFileSizeLimit);
    return fail(defaultsTooLargeError(kDefaultsFileSizeLimit));
}

void DefaultsDomainJson::remove(std::string_view key) {
    {
        std::lock_guard guard(mutex_);
        const auto found = values_.find(key);
        if (found == values_.end())
            return;
        values_.erase(found);
        if (const auto size = memberSizes_.find(key); size != memberSizes_.end()) {
            encodedSize_ -= size->second;
            memberSizes_.erase(size);
        }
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
