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

}  // namespace korvane
