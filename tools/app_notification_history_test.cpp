#include "tools/app_notification_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace korvane {
namespace {

IslandAppNotification sent(std::string banner, std::string app, std::string title = "",
                           std::string subtitle = "", std::string body = "",
                           std::optional<std::string> url = std::nullopt) {
    return {std::move(banner),   std::move(app),  std::move(title),
            std::move(subtitle), std::move(body), std::move(url)};
}

const WallTime kArrived = WallTime{} + std::chrono::hours(24 * 20000);

// A history of Mail (2, one read), Chat (1) and Mail again, newest first, as the mirror builds it.
AppNotificationHistory mailAndChat() {
    AppNotificationHistory history;
    history.insert(sent("1", "Mail", "Lunch", "", "", "/apps/mail.desktop"), kArrived);
    history.insert(sent("2", "Chat", "Hi"), kArrived);
    history.insert(sent("3", "Mail", "Invoice"), kArrived);
    history.markRead("1");
    return history;
}

TEST(AppNotificationHistoryTest, InsertPutsTheNewestFirstRefreshesABannerAndKeeps200) {
    AppNotificationHistory history;
    for (int i = 0; i < 201; ++i)
        history.insert(sent(std::to_string(i), "App", "title " + std::to_string(i)), kArrived);
    ASSERT_EQ(history.records.size(), 200u);
    EXPECT_EQ(history.records.front().notification.id, "200");
    EXPECT_EQ(history.records.back().notification.id, "1") << "the oldest stayed";

    history.markRead("5");
    const Uuid kept = std::find_if(history.records.begin(), history.records.end(), [](auto& r) {
                          return r.notification.id == "5";
                      })->id;
    IslandAppNotification again = sent("5", "App", "again");
    again.icon = "/icons/again.png";
    history.insert(again, kArrived + std::chrono::seconds(5));
    EXPECT_EQ(history.records.size(), 200u);
    EXPECT_EQ(history.records.front().notification.title, "again");
    EXPECT_EQ(history.records.front().notification.icon, "/icons/again.png");
    EXPECT_EQ(history.records.front().id, kept) << "a banner posted again keeps its record";
    EXPECT_FALSE(history.records.front().isRead);
    EXPECT_NE(history.records[1].id, history.records[2].id);
}

TEST(AppNotificationHistoryTest, AppsSummariseEachSenderInTheOrderOfItsNewestNotification) {
    const AppNotificationHistory history = mailAndChat();
    const std::vector<AppNotificationHistory::App> apps = {
        {"Mail", "/apps/mail.desktop", 2, 1},
        {"Chat", std::nullopt, 1, 1},
    };
    EXPECT_EQ(history.apps(), apps);
    EXPECT_EQ(history.unreadCount(), 2);
    EXPECT_EQ(history.recordsFor("Mail").size(), 2u);
    EXPECT_EQ(history.recordsFor(std::nullopt).size(), 3u);
    EXPECT_TRUE(history.recordsFor("Nobody").empty());
    EXPECT_TRUE(AppNotificationHistory{}.apps().empty());
}

// A sender without an entry here shows the icon its newest notification named.
TEST(AppNotificationHistoryTest, ASendersIconIsTheOneItsNewestNotificationNamed) {
    AppNotificationHistory history = mailAndChat();
    for (const char* icon : {"/icons/older.png", "/icons/newer.png"}) {
        IslandAppNotification chat = sent(icon, "Chat", "Later");
        chat.icon = icon;
        history.insert(chat, kArrived);
    }
    const auto apps = history.apps();
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0].name, "Chat");
    EXPECT_EQ(apps[0].icon, "/icons/newer.png");
    EXPECT_EQ(apps[1].icon, "") << "Mail named none";
}

TEST(AppNotificationHistoryTest, EditsTouchOnlyTheRecordsTheyName) {
    AppNotificationHistory history = mailAndChat();
    const Uuid chat = history.records[1].id;

    history.setRead(true, chat);
    EXPECT_TRUE(history.records[1].isRead);
    history.setRead(false, chat);
    EXPECT_FALSE(history.records[1].isRead);
    const AppNotificationHistory before = history;
    history.setRead(true, Uuid::random());
    history.remove(Uuid::random());
    EXPECT_EQ(history, before) << "an unknown id changes nothing";

    history.markAllRead("Mail");
    EXPECT_EQ(history.apps()[0].unread, 0);
    EXPECT_EQ(history.apps()[1].unread, 1) << "another app's unread count stays";

    history.remove(chat);
    ASSERT_EQ(history.records.size(), 2u);
    EXPECT_EQ(history.records[0].notification.title, "Invoice");
    EXPECT_EQ(history.records[1].notification.title, "Lunch");

    history = mailAndChat();
    history.removeAll("Mail");
    ASSERT_EQ(history.records.size(), 1u);
    EXPECT_EQ(history.records[0].notification.appName, "Chat");
    history = mailAndChat();
    history.markAllRead(std::nullopt);
    EXPECT_EQ(history.unreadCount(), 0);
    history.removeAll(std::nullopt);
    EXPECT_TRUE(history.records.empty());
}

TEST(AppNotificationHistoryTest, HeadlineAndDetailFollowTheFirstTextThatIsThere) {
    const struct {
        const char* title;
        const char* subtitle;
        const char* body;
        const char* headline;
        const char* detail;
    } cases[] = {
        {"", "", "", "", ""},
        {"", "Ana", "See you\nat noon", "Ana", "See you at noon"},
        {"", "", "Line one\nLine two", "Line one\nLine two", ""},
        {"Lunch", "Ana", "At noon", "Lunch", "Ana \u2014 At noon"},
        {"Lunch", "", "At noon", "Lunch", "At noon"},
        // An override the subtitle leaves open does not turn the body round.
        {"Lunch", "Ana\u202e", "At noon", "Lunch", "Ana\u202e\u202c \u2014 At noon"},
    };
    for (const auto& c : cases) {
        AppNotificationHistory::Record record{
            Uuid::random(), sent("b", "Mail", c.title, c.subtitle, c.body), kArrived, false};
        EXPECT_EQ(record.headline(), c.headline) << c.title << "|" << c.subtitle;
        EXPECT_EQ(record.detail(), c.detail) << c.title << "|" << c.subtitle;
    }
}

}  // namespace
}  // namespace korvane
