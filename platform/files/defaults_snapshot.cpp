#include "platform/files/defaults_snapshot.h"

namespace korvane::platform {

std::optional<PlistValue> DefaultsSnapshot::get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> DefaultsSnapshot::keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_)
        keys.push_back(entry.first);
    return keys;
}

}  // namespace korvane::platform
