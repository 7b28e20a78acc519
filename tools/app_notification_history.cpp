#include "tools/app_notification_history.h"

#include <algorithm>

namespace korvane {

void AppNotificationHistory::markRead(std::string_view bannerID) {
    const auto found = std::find_if(records.begin(), records.end(), [&](const Record& record) {
        return record.notification.id == bannerID;
    });
    if (found != records.end())
        found->isRead = true;
}

void AppNotificationHistory::insert(const IslandAppNotification& notification) {
    const auto found = std::find_if(records.begin(), records.end(), [&](const Record& record) {
        return record.notification.id == notification.id;
    });
    if (found != records.end()) {
        Record refreshed = *found;
        refreshed.notification.title = notification.title;
        refreshed.notification.subtitle = notification.subtitle;
        refreshed.notification.body = notification.body;
        refreshed.notification.bodyLines = notification.bodyLines;
        refreshed.isRead = false;
        records.erase(found);
        records.insert(records.begin(), std::move(refreshed));
        return;
    }
    records.insert(records.begin(), Record{notification, false});
    if (records.size() > kLimit)
        records.resize(kLimit);
}

}  // namespace korvane
