#pragma once

// AppNotificationHistory: the other programs' notifications the mirror has shown, newest first,
// each with whether the user has read it on the Notifications page. Plain value, any thread.

#include <string_view>
#include <vector>

#include "tools/island_app_notification.h"

namespace korvane {

struct AppNotificationHistory {
    struct Record {
        IslandAppNotification notification;  // its `id` is the mirrored banner's id
        bool isRead = false;

        bool operator==(const Record&) const = default;
    };

    // The most records kept; the oldest go first.
    static constexpr std::size_t kLimit = 200;

    std::vector<Record> records;

    bool operator==(const AppNotificationHistory&) const = default;

    // Marks the first record of that banner read; nothing when there is none.
    void markRead(std::string_view bannerID);
    // Puts the notification first, unread: the record of its banner with the new texts when there
    // is one, else a new record, the oldest going past the limit.
    void insert(const IslandAppNotification& notification);
};

}  // namespace korvane
