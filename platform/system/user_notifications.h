#pragma once

// UserNotifications: notices the program shows in the desktop's notification area (a timer ended,
// a meeting is about to start, the weekly report is ready), with optional buttons. A notice posted
// with the identifier of one still shown replaces it. When the user presses a button, or the
// notice itself, subscribers hear the notice's identifier and the action's identifier
// ("default" for the notice itself).
//
// Main thread only: completions and action callbacks run on the main thread.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/observable.h"
#include "core/result.h"

namespace korvane::platform {

struct NotificationAction {
    std::string identifier;
    std::string title;

    bool operator==(const NotificationAction&) const = default;
};

struct UserNotification {
    // Names the notice; empty: a new notice with an identifier of its own each time.
    std::string identifier;
    std::string title;
    std::string body;
    std::vector<NotificationAction> actions;
    // Shown without the desktop's notification sound.
    bool silent = false;

    bool operator==(const UserNotification&) const = default;
};

class UserNotifications {
public:
    // The action identifier reported when the user clicks the notice itself.
    static constexpr std::string_view kDefaultAction = "default";

    // Receives the identifier the notice was shown under, or why it could not be shown
    // ("unavailable" when the desktop has no notification service).
    using PostCompletion = std::function<void(Result<std::string> identifier)>;
    using ActionCallback =
        std::function<void(const std::string& notification, const std::string& action)>;

    virtual ~UserNotifications() = default;

    virtual void post(UserNotification notification, PostCompletion done) = 0;
    // Takes the notice away; an identifier that is not shown is ignored.
    virtual void remove(std::string_view identifier) = 0;
    // Whether the desktop's notification service runs now, so that a notice would show.
    virtual bool serviceRunning() = 0;
    // Calls `callback` for every action until the returned token is dropped.
    Subscription onAction(ActionCallback callback);

protected:
    // Tells every subscriber; adapters call it when the desktop reports an action.
    void deliverAction(const std::string& notification, const std::string& action);

private:
    struct Subscribers {
        std::map<std::size_t, std::shared_ptr<ActionCallback>> callbacks;
        std::size_t nextId = 0;
    };
    std::shared_ptr<Subscribers> subscribers_ = std::make_shared<Subscribers>();
};

}  // namespace korvane::platform
