#include "platform/system/user_notifications.h"

namespace korvane::platform {

Subscription UserNotifications::onAction(ActionCallback callback) {
    const auto id = subscribers_->nextId++;
    subscribers_->callbacks.emplace(id, std::make_shared<ActionCallback>(std::move(callback)));
    std::weak_ptr<Subscribers> weak = subscribers_;
    return Subscription([weak, id] {
        if (auto subscribers = weak.lock())
            subscribers->callbacks.erase(id);
    });
}

void UserNotifications::deliverAction(const std::string& notification, const std::string& action) {
    // A snapshot, so that a callback may subscribe or unsubscribe while it runs.
    const auto snapshot = subscribers_->callbacks;
    for (const auto& [id, callback] : snapshot) {
        if (subscribers_->callbacks.count(id))
            (*callback)(notification, action);
    }
}

}  // namespace korvane::platform
