#pragma once

// DefaultsSnapshot: a read-only domain over a fixed dictionary, as foreign domains are handed out.
// Immutable after construction, so safe from any thread.

#include "platform/files/defaults_store.h"

namespace korvane::platform {

class DefaultsSnapshot final : public DefaultsReader {
public:
    DefaultsSnapshot(std::string name, PlistDictionary values)
        : name_(std::move(name)), values_(std::move(values)) {}

    const std::string& name() const override { return name_; }
    std::optional<PlistValue> get(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    PlistDictionary snapshot() const override { return values_; }

private:
    std::string name_;
    PlistDictionary values_;
};

}  // namespace korvane::platform
