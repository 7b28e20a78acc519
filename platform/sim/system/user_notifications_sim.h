#pragma once

// UserNotificationsSim: in-memory UserNotifications for tests. It records every post and removal,
// keeps what is shown, completes posts at once (inside post()), and lets the test press actions.
// One thread.

#include <map>
#include <optional>

#include "platform/system/user_notifications.h"

namespace korvane::platform {

class UserNotificationsSim final : public UserNotifications {
public:
    void post(UserNotification notification, PostCompletion done) override;
    void remove(std::string_view identifier) override;
    bool serviceRunning() override { return !unavailable_; }

    // Makes later posts fail with "unavailable", as on a desktop without a notification service.
    void setUnavailable(bool unavailable) { unavailable_ = unavailable; }
    // Presses an action of a shown notice, as the user would; false when the notice is not shown.
    bool pressAction(const std::string& identifier, const std::string& action);

    // Every successful post, in order (identifiers filled in).
    const std::vector<UserNotification>& posted() const { return posted_; }
    const std::vector<std::string>& removed() const { return removed_; }
    // What is shown now, by identifier.
    const std::map<std::string, UserNotification>& shown() const { return shown_; }

private:
    bool unavailable_ = false;
    std::uint64_t nextGenerated_ = 1;
    std::vector<UserNotification> posted_;
    std::vector<std::string> removed_;
    std::map<std::string, UserNotification> shown_;
};

}  // namespace korvane::platform
