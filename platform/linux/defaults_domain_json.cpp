#include "platform/linux/defaults_domain_json.h"

#include "core/atomic_file.h"
#include "core/logger.h"
#include "platform/linux/plist_json.h"

namespace korvane::platform {
namespace fs = std::filesystem;

namespace {
const Logger& log() {
    static const Logger logger("app.korvane", "defaults");
    return logger;
}
}  // namespace

struct DefaultsDomainJson::FileState {
    fs::path path;
    std::string domain;
    std::mutex mutex;
    std::uint64_t writtenGeneration = 0;  // the newest generation on disk
    bool moveAsideFirst = false;          // the file on disk could not be read

    // Writes `values` unless a newer generation is already on disk.
    Result<void> write(std::uint64_t generation, const PlistDictionary& values) {
        std::lock_guard guard(mutex);
        if (generation <= writtenGeneration)
            return {};
        if (moveAsideFirst) {
            std::error_code ec;
            if (fs::exists(fs::symlink_status(path, ec))) {
                auto aside = moveAside(path);
                if (!aside) {
                    log().error(
                        "Defaults domain {}: not saved, the unreadable file could not be "
                        "moved aside: {}",
                        domain, aside.error().message);
                    return fail(aside.error());
                }
                log().notice("Defaults domain {}: the unreadable file was kept as {}", domain,
                             privateValue(aside->string()));
            }
            moveAsideFirst = false;
        }
        // Settings may hold private details: a new file is readable by its owner only.
        AtomicWriteOptions options;
        std::error_code ec;
        if (!fs::exists(path, ec))
            options.permissions = fs::perms::owner_read | fs::perms::owner_write;
        auto written = writeFileAtomically(path, encodeDefaultsJson(values), options);
        if (!written) {
            log().error("Defaults domain {}: not saved: {}", domain, written.error().message);
            return written;
        }
        writtenGeneration = generation;
        return {};
    }
};

DefaultsDomainJson::DefaultsDomainJson(std::string name, fs::path file, Scheduler& scheduler,
                                       Executor& writer, Duration flushDelay)
    : name_(std::move(name)),
      file_(std::make_shared<FileState>()),
      scheduler_(scheduler),
      writer_(writer),
      flushDelay_(flushDelay) {
    file_->path = std::move(file);
    file_->domain = name_;
    auto content = readFile(file_->path);
    if (!content) {
        if (content.error().code == "not-found")
            return;
        log().warning("Defaults domain {}: the file cannot be read ({}); starting empty", name_,
                      content.error().message);
        file_->moveAsideFirst = true;
        return;
    }
    auto decoded = decodeDefaultsJson(*content);
    if (!decoded) {
        log().warning("Defaults domain {}: the file cannot be decoded ({}); starting empty", name_,
                      decoded.error().message);
        file_->moveAsideFirst = true;
        return;
    }
    values_ = std::move(*decoded);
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
    return file_->path;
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
