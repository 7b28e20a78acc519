#pragma once

// DefaultsStoreSim: an in-memory user-defaults store for tests. The standard domain keeps values
// in memory and records every change and flush so tests can see what a service wrote; foreign
// domains are whatever the test put in with setForeignDomain() (empty otherwise), and the
// standard domain's own name reads the standard domain as it is. Holds any amount unless a test
// gives it a size limit. Safe from any thread.

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/files/defaults_store.h"

namespace korvane::platform {

class DefaultsDomainSim final : public DefaultsDomain {
public:
    // One recorded change: a set (value present) or a remove (value absent).
    struct Write {
        std::string key;
        std::optional<PlistValue> value;

        bool operator==(const Write&) const = default;
    };

    explicit DefaultsDomainSim(std::string name, PlistDictionary initial = {})
        : name_(std::move(name)), values_(std::move(initial)) {}

    const std::string& name() const override { return name_; }
    std::optional<PlistValue> get(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    PlistDictionary snapshot() const override;
    Result<void> trySet(std::string_view key, PlistValue value) override;
    Result<void> canSet(std::string_view key, const PlistValue& value) const override;
    void remove(std::string_view key) override;
    Result<void> flush() override;

    std::vector<Write> writes() const;
    int flushCount() const;
    // Makes later flushes fail with `error` (or succeed again with nullopt).
    void setFlushError(std::optional<Error> error);
    // Makes later sets that would leave the keys, texts and data of the domain holding more than
    // `bytes` bytes fail as a full file's domain does (defaultsTooLargeError), recording nothing;
    // nullopt lifts the limit.
    void setSizeLimit(std::optional<std::size_t> bytes);

private:
    // canSet's answer; mutex_ held.
    Result<void> fits(std::string_view key, const PlistValue& value) const;

    std::string name_;
    mutable std::mutex mutex_;
    PlistDictionary values_;
    std::vector<Write> writes_;
    int flushCount_ = 0;
    std::optional<Error> flushError_;
    std::optional<std::size_t> sizeLimit_;
};

class DefaultsStoreSim final : public DefaultsStore {
public:
    explicit DefaultsStoreSim(PlistDictionary standardValues = {},
                              std::string standardName = std::string(kStandardDefaultsDomain))
        : standard_(std::move(standardName), std::move(standardValues)) {}

    DefaultsDomainSim& standard() override { return standard_; }
    std::shared_ptr<const DefaultsReader> foreignDomain(std::string_view name) override;

    void setForeignDomain(std::string name, PlistDictionary values);
    // Names asked for through foreignDomain(), in order.
    std::vector<std::string> foreignReads() const;

private:
    DefaultsDomainSim standard_;
    mutable std::mutex mutex_;
    std::map<std::string, PlistDictionary, std::less<>> foreign_;
    std::vector<std::string> foreignReads_;
};

}  // namespace korvane::platform
