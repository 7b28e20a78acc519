#pragma once

// AppNotificationHistory: the other programs' notifications the mirror has shown since the
// program started, newest first, at most 200, each with when it came and whether the user has
// read it; with the per-program summaries, filters and edits the Notifications page uses. Kept in
// memory only. Plain value, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "core/uuid.h"
#include "tools/island_app_notification.h"

namespace korvane {

struct AppNotificationHistory {
    struct Record {
        Uuid id;                             // the record's own identity
        IslandAppNotification notification;  // its `id` is the mirrored banner's id
        WallTime arrived;
        bool isRead = false;
        bool operator==(const Record&) const = default;

        // The first non-empty of title, subtitle and body; empty when all three are.
        std::string headline() const;
        // The non-empty ones of title, subtitle and body after the headline's source, joined by
        // " — ", line feeds made spaces; empty when nothing follows.
        std::string detail() const;
    };
    // One sending program: its name, the first location and the first icon of its own its records
    // know, newest first, and its counts.
    struct App {
        std::string name;
        std::optional<std::string> url;
        int total = 0;
        int unread = 0;
        std::string icon{};
        bool operator==(const App&) const = default;
    };

    // The most records kept; the oldest go first.
    static constexpr std::size_t kLimit = 200;

    std::vector<Record> records;

    bool operator==(const AppNotificationHistory&) const = default;

    // One summary per program name, in the order the names first appear (newest first).
    std::vector<App> apps() const;
    // The records of the program named `app`, or every record without a name; in order.
    std::vector<Record> recordsFor(const std::optional<std::string>& app) const;
    int unreadCount() const;

    // Marks the first record of that banner read; nothing when there is none.
    void markRead(std::string_view bannerID);
    // Sets the read mark of the record with that id; nothing when there is none.
    void setRead(bool read, const Uuid& id);
    void remove(const Uuid& id);
    // Every record of the program named `app` (every record without a name) read, or removed.
    void markAllRead(const std::optional<std::string>& app);
    void removeAll(const std::optional<std::string>& app);
    // Puts the notification first, unread, as come at `arrived`: the record of its banner with
    // the new texts when there is one, else a new record, the oldest going past the limit.
    void insert(const IslandAppNotification& notification, WallTime arrived);
};

}  // namespace korvane
