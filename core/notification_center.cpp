#include "core/notification_center.h"

namespace korvane {

Subscription NotificationCenter::observe(std::string name, Observer observer) {
    return posted_.subscribe(
        [name = std::move(name), observer = std::move(observer)](const Notification& posted) {
            if (posted.name == name)
                observer(posted);
        });
}

void NotificationCenter::post(std::string name, std::map<std::string, std::string> userInfo) {
    posted_.assign(Notification{std::move(name), std::move(userInfo)});
}

}  // namespace korvane
