#pragma once

// ReminderAlertMemory: the due alerts already handled, as their alert keys (ReminderItem::
// alertKey), so that no reminder is announced twice, also across restarts. The program keeps
// them in the user defaults (DefaultsReminderAlertMemory: key "remindersAlertsSaid", an array of
// texts sorted ascending; a value of another kind reads as none). Main thread.

#include <functional>
#include <set>
#include <string>

namespace korvane {

namespace platform {
class DefaultsDomain;
}

class ReminderAlertMemory {
public:
    virtual ~ReminderAlertMemory() = default;

    virtual std::set<std::string> said() const = 0;
    virtual void setSaid(const std::set<std::string>& keys) = 0;

    // Reads the keys, lets `change` change them and writes them back once.
    void change(const std::function<void(std::set<std::string>&)>& changeKeys) {
        std::set<std::string> keys = said();
        changeKeys(keys);
        setSaid(keys);
    }
};

class DefaultsReminderAlertMemory final : public ReminderAlertMemory {
public:
    static constexpr const char* kKey = "remindersAlertsSaid";

    explicit DefaultsReminderAlertMemory(platform::DefaultsDomain& defaults)
        : defaults_(defaults) {}

    std::set<std::string> said() const override;
    void setSaid(const std::set<std::string>& keys) override;

private:
    platform::DefaultsDomain& defaults_;
};

}  // namespace korvane
