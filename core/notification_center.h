#pragma once

// NotificationCenter: the program's in-app notifications ("korvane.didEditSelection", ...), by
// which one part of the program tells any other that something happened without knowing who
// listens. A notification is a name and a small dictionary of texts. Observers subscribe to a
// name and are called, in the order they subscribed, inside post(); the returned token ends the
// observation when destroyed.
//
// The program's composition root makes the program's one center and hands it to the services that
// post and observe. Main thread only, like they are.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/observable.h"

namespace korvane {

struct Notification {
    std::string name;
    std::map<std::string, std::string> userInfo;
};

class NotificationCenter {
public:
    using Observer = std::function<void(const Notification&)>;

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    [[nodiscard]] Subscription observe(std::string name, Observer observer);
    void post(std::string name, std::map<std::string, std::string> userInfo = {});

private:
    // Every notification goes through one observable; observers filter by name.
    Observable<Notification> posted_;
};

}  // namespace korvane
