#include "tools/reminders/store/reminder_alert_memory.h"

#include "platform/files/defaults_store.h"

namespace korvane {

std::set<std::string> DefaultsReminderAlertMemory::said() const {
    std::set<std::string> keys;
    const auto stored = defaults_.arrayFor(kKey);
    if (!stored)
        return keys;
    for (const platform::PlistValue& value : *stored) {
        const std::string* key = value.as<std::string>();
        if (!key)
            return {};
        keys.insert(*key);
    }
    return keys;
}

void DefaultsReminderAlertMemory::setSaid(const std::set<std::string>& keys) {
    // A set iterates in ascending order: the stored array is sorted.
    platform::PlistArray stored;
    for (const std::string& key : keys)
        stored.emplace_back(key);
    defaults_.set(kKey, std::move(stored));
}

}  // namespace korvane
