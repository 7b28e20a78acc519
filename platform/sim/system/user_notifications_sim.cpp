#include "platform/sim/system/user_notifications_sim.h"

namespace korvane::platform {

void UserNotificationsSim::post(UserNotification notification, PostCompletion done) {
    if (unavailable_) {
        done(fail("unavailable", "Notices cannot be shown."));
        return;
    }
    if (notification.identifier.empty()) {
        notification.identifier = "korvane-notice-" + std::to_string(nextGenerated_++);
    }
    const auto identifier = notification.identifier;
    posted_.push_back(notification);
    shown_[identifier] = std::move(notification);
    done(identifier);
}

void UserNotificationsSim::remove(std::string_view identifier) {
    removed_.emplace_back(identifier);
    shown_.erase(std::string(identifier));
}

bool UserNotificationsSim::pressAction(const std::string& identifier, const std::string& action) {
    if (!shown_.count(identifier))
        return false;
    deliverAction(identifier, action);
    return true;
}

}  // namespace korvane::platform
