#include "platform/sim/files/defaults_store_sim.h"

#include "platform/files/defaults_snapshot.h"

namespace korvane::platform {
namespace {

// The bytes of the keys, texts and data a value holds; 8 for each other value.
std::size_t heldBytes(const PlistValue& value) {
    if (const auto* text = value.as<std::string>())
        return text->size();
    if (const auto* data = value.as<PlistData>())
        return data->size();
    std::size_t held = 0;
    if (const auto* array = value.as<PlistArray>()) {
        for (const auto& element : *array)
            held += heldBytes(element);
        return held;
    }
    if (const auto* dictionary = value.as<PlistDictionary>()) {
        for (const auto& [key, member] : *dictionary)
            held += key.size() + heldBytes(member);
        return held;
    }
    return 8;
}

}  // namespace

std::optional<PlistValue> DefaultsDomainSim::get(std::string_view key) const {
    std::lock_guard guard(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> DefaultsDomainSim::keys() const {
    std::lock_guard guard(mutex_);
    std::vector<std::string> keys;
    for (const auto& entry : values_)
        keys.push_back(entry.first);
    return keys;
}

PlistDictionary DefaultsDomainSim::snapshot() const {
    std::lock_guard guard(mutex_);
    return values_;
}

Result<void> DefaultsDomainSim::fits(std::string_view key, const PlistValue& value) const {
    if (!sizeLimit_)
        return {};
    std::size_t held = key.size() + heldBytes(value);
    for (const auto& [other, stored] : values_)
        if (other != key)
            held += other.size() + heldBytes(stored);
    if (held > *sizeLimit_)
        return fail(defaultsTooLargeError(*sizeLimit_));
    return {};
}

Result<void> DefaultsDomainSim::canSet(std::string_view key, const PlistValue& value) const {
    std::lock_guard guard(mutex_);
    return fits(key, value);
}

Result<void> DefaultsDomainSim::trySet(std::string_view key, PlistValue value) {
    std::lock_guard guard(mutex_);
    if (auto fit = fits(key, value); !fit)
        return fit;
    writes_.push_back({std::string(key), value});
    values_.insert_or_assign(std::string(key), std::move(value));
    return {};
}

void DefaultsDomainSim::remove(std::string_view key) {
    std::lock_guard guard(mutex_);
    writes_.push_back({std::string(key), std::nullopt});
    if (const auto found = values_.find(key); found != values_.end())
        values_.erase(found);
}

Result<void> DefaultsDomainSim::flush() {
    std::lock_guard guard(mutex_);
    ++flushCount_;
    if (flushError_)
        return fail(*flushError_);
    return {};
}

std::vector<DefaultsDomainSim::Write> DefaultsDomainSim::writes() const {
    std::lock_guard guard(mutex_);
    return writes_;
}

int DefaultsDomainSim::flushCount() const {
    std::lock_guard guard(mutex_);
    return flushCount_;
}

void DefaultsDomainSim::setFlushError(std::optional<Error> error) {
    std::lock_guard guard(mutex_);
    flushError_ = std::move(error);
}

void DefaultsDomainSim::setSizeLimit(std::optional<std::size_t> bytes) {
    std::lock_guard guard(mutex_);
    sizeLimit_ = bytes;
}

std::shared_ptr<const DefaultsReader> DefaultsStoreSim::foreignDomain(std::string_view name) {
    std::lock_guard guard(mutex_);
    foreignReads_.emplace_back(name);
    // The program's own domain as it is now, unsaved changes included, as on the desktop.
    if (name == standard_.name())
        return std::make_shared<DefaultsSnapshot>(std::string(name), standard_.snapshot());
    const auto found = foreign_.find(name);
    return std::make_shared<DefaultsSnapshot>(
        std::string(name), found == foreign_.end() ? PlistDictionary{} : found->second);
}

void DefaultsStoreSim::setForeignDomain(std::string name, PlistDictionary values) {
    std::lock_guard guard(mutex_);
    foreign_.insert_or_assign(std::move(name), std::move(values));
}

std::vector<std::string> DefaultsStoreSim::foreignReads() const {
    std::lock_guard guard(mutex_);
    return foreignReads_;
}

}  // namespace korvane::platform
