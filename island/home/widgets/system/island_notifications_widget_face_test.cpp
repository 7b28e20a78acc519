#include "island/home/widgets/system/island_notifications_widget_face.h"

#include <gtest/gtest.h>

#include "tools/app_notification_history.h"

namespace korvane {
namespace {

// A history newest first, one record per (app, location, read) entry.
struct NotificationsWidgetRecord {
    const char* app;
    const char* location;  // "" for none
    bool read;
};

AppNotificationHistory notificationsWidgetHistory(
    std::initializer_list<NotificationsWidgetRecord> records) {
    AppNotificationHistory history;
    for (const NotificationsWidgetRecord& entry : records) {
        AppNotificationHistory::Record record;
        record.id = Uuid::random();
        record.notification.appName = entry.app;
        if (*entry.location)
            record.notification.appURL = std::string(entry.location);
        record.isRead = entry.read;
        history.records.push_back(std::move(record));
    }
    return history;
}

std::string notificationsWidgetIcon(const std::string& location) {
    return location + ".png";
}

TEST(IslandNotificationsWidgetFace, SumsUpTheUnreadNotificationsAndTheirApps) {
    struct Case {
        const char* name;
        AppNotificationHistory history;
        const char* symbol;
        const char* value;
        IslandWidgetFace::Tone tone;
        const char* caption;
        std::vector<std::string> icons;
    };
    const Case cases[] = {
        {"empty", {}, "bell.fill", "0", IslandWidgetFace::Tone::dim, "Nothing new", {}},
        {"all read, as empty",
         notificationsWidgetHistory({{"Mail", "/apps/mail", true}, {"Chat", "", true}}),
         "bell.fill", "0", IslandWidgetFace::Tone::dim, "Nothing new", {}},
        {"five from one app",
         notificationsWidgetHistory({{"Mail", "/apps/mail", false},
                                     {"Mail", "/apps/mail", false},
                                     {"Mail", "/apps/mail", false},
                                     {"Mail", "/apps/mail", false},
                                     {"Mail", "/apps/mail", false}}),
         "bell.badge.fill", "5", IslandWidgetFace::Tone::plain, "Mail", {"/apps/mail.png"}},
        // The order is each app's latest notification, read or not; icons for the first three
        // only, and one without a location keeps its place empty.
        {"four apps",
         notificationsWidgetHistory({{"Files", "/apps/files", true},
                                     {"Mail", "/apps/mail", false},
                                     {"Chat", "", false},
                                     {"Files", "/apps/files", false},
                                     {"Music", "/apps/music", false}}),
         "bell.badge.fill", "4", IslandWidgetFace::Tone::plain, "Files, Mail, Chat, and Music",
         {"/apps/files.png", "/apps/mail.png", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IslandWidgetFace face =
            islandNotificationsWidgetFace(c.history, "en_US", notificationsWidgetIcon);
        EXPECT_EQ(face.symbol, c.symbol);
        EXPECT_EQ(face.value, c.value);
        EXPECT_EQ(face.tone, c.tone);
        EXPECT_EQ(face.caption, c.caption);
        EXPECT_EQ(face.accessoryIcons, c.icons);
        EXPECT_TRUE(face.buttonSymbol.empty()) << "the widget has no button";
    }
}

TEST(IslandNotificationsWidgetFace, TheCountIsALocalisedInteger) {
    AppNotificationHistory history;
    for (int i = 0; i < 1200; ++i) {
        AppNotificationHistory::Record record;
        record.notification.appName = "Mail";
        history.records.push_back(record);
    }
    EXPECT_EQ(islandNotificationsWidgetFace(history, "en_US", {}).value, "1,200");
    EXPECT_EQ(islandNotificationsWidgetFace(history, "de_DE", {}).value, "1.200");
}

}  // namespace
}  // namespace korvane
