#include "island/views/notifications/island_notifications_page_model.h"

#include <gtest/gtest.h>

#include <QVariantMap>
#include <chrono>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/icu_defaults.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "tools/app_notification_service.h"
#include "tools/unavailable_notification_banner_watcher.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

struct PageRig {
    explicit PageRig(IslandNotificationsPageModel::TextPlace place = {"en_US", "UTC"})
        : page{service, banners, main, {}, std::move(place)} {
        ui::testing::testApplication();
        service.mirrorThrough(AppNotificationMirror{
            .openApp = [this](const std::string& url) { opened.push_back(url); }});
    }
    void sent(const std::string& banner, const std::string& app, const std::string& title,
              std::optional<std::string> url = std::nullopt) {
        service.editHistory([&](AppNotificationHistory& history) {
            history.insert({banner, app, title, "", "", std::move(url)}, main.now());
        });
    }
    QVariantMap app(int index) const { return page.apps().at(index).toMap(); }
    QVariantMap row(int index) const { return page.rows().at(index).toMap(); }

    ManualScheduler main;
    platform::WorkspaceSim workspace;
    AppNotificationService service{main, workspace};
    UnavailableNotificationBannerWatcher banners;
    IslandNotificationsPageModel page;
    std::vector<std::string> opened;
};

TEST(IslandNotificationsPageModelTest, ProgramsAreListedByTheirNewestNotificationWithTheirCounts) {
    PageRig rig;
    EXPECT_TRUE(rig.page.empty());
    rig.sent("1", "Mail", "Lunch");
    rig.sent("2", "Chat", "Hi");
    rig.sent("3", "Mail", "Invoice");
    rig.service.markRead("1");
    EXPECT_FALSE(rig.page.empty());
    ASSERT_EQ(rig.page.apps().size(), 3);
    EXPECT_EQ(rig.app(0)["name"], "All");
    EXPECT_EQ(rig.app(0)["count"], "2");
    EXPECT_EQ(rig.app(0)["selected"], true);
    EXPECT_EQ(rig.app(1)["name"], "Mail");
    EXPECT_EQ(rig.app(1)["accessibleValue"], "Unread: 1");
    EXPECT_EQ(rig.app(2)["name"], "Chat");
    EXPECT_EQ(rig.page.title(), "Notifications");
    EXPECT_EQ(rig.page.unreadText(), "Unread: 2");
    ASSERT_EQ(rig.page.rows().size(), 3);
    EXPECT_EQ(rig.row(0)["headline"], "Invoice");
    EXPECT_TRUE(rig.row(0)["time"].toString().startsWith("Mail \u00B7 ")) << "All names the sender";

    rig.sent("4", "Chat", "Again");
    EXPECT_EQ(rig.app(1)["name"], "Chat") << "a new notification moves its program to the top";

    rig.page.selectApp(2);  // Mail
    EXPECT_EQ(rig.page.title(), "Mail");
    ASSERT_EQ(rig.page.rows().size(), 2);
    EXPECT_FALSE(rig.row(0)["time"].toString().contains("Mail")) << "one program: no name";
    rig.page.markAllRead();
    EXPECT_EQ(rig.page.unreadText(), "");
    EXPECT_FALSE(rig.page.showsMarkAllRead());
    EXPECT_EQ(rig.app(1)["accessibleValue"], "Unread: 2") << "Chat's stay unread";
    EXPECT_EQ(rig.app(2)["accessibleValue"], "2") << "read: the total";
}

TEST(IslandNotificationsPageModelTest, ClearAllOfAProgramShowsAllAndKeepsTheChoiceForItsReturn) {
    PageRig rig;
    rig.sent("1", "Mail", "Lunch");
    rig.sent("2", "Chat", "Hi");
    rig.page.selectApp(2);  // Mail, the older
    rig.page.clear();
    EXPECT_TRUE(rig.page.confirmingClear());
    EXPECT_FALSE(rig.page.showsMarkAllRead()) << "Clear All stands in its place";
    rig.page.clearAll();
    EXPECT_FALSE(rig.page.confirmingClear());
    EXPECT_EQ(rig.page.title(), "Notifications");
    EXPECT_EQ(rig.page.apps().size(), 2) << "All and Chat";
    EXPECT_EQ(rig.app(0)["selected"], true);
    rig.sent("3", "Mail", "Back");
    EXPECT_EQ(rig.page.title(), "Mail") << "the stored choice holds when Mail comes back";

    rig.page.clear();
    rig.main.advanceBy(3900ms);
    EXPECT_TRUE(rig.page.confirmingClear());
    rig.main.advanceBy(200ms);
    EXPECT_FALSE(rig.page.confirmingClear()) << "Clear All goes after 4 seconds";
    EXPECT_EQ(rig.service.history.get().records.size(), 2u) << "and removes nothing";
    rig.page.clear();
    rig.page.selectApp(0);
    EXPECT_FALSE(rig.page.confirmingClear()) << "choosing a program ends the confirmation";

    rig.page.clear();
    rig.page.clearAll();
    EXPECT_TRUE(rig.page.empty());
}

TEST(IslandNotificationsPageModelTest, TheClearConfirmationEndsWhenTheListEmpties) {
    PageRig rig;
    rig.sent("1", "Mail", "Lunch");
    rig.page.clear();
    ASSERT_TRUE(rig.page.confirmingClear());
    rig.page.remove(rig.row(0)["id"].toString());
    EXPECT_TRUE(rig.page.empty());
    EXPECT_FALSE(rig.page.confirmingClear()) << "Clear All left the screen with the list";
    // The next notification shows Clear again, not Clear All one click from deleting it.
    rig.sent("2", "Chat", "Hi");
    EXPECT_FALSE(rig.page.confirmingClear());
    EXPECT_TRUE(rig.page.showsMarkAllRead());
}

TEST(IslandNotificationsPageModelTest, RowsOpenFlipTheirReadMarkAndGo) {
    PageRig rig;
    rig.sent("1", "Mail", "Lunch", "/usr/share/applications/mail.desktop");
    rig.sent("2", "Chat", "Hi");
    const QString mail = rig.row(1)["id"].toString();
    const QString chat = rig.row(0)["id"].toString();
    EXPECT_EQ(rig.row(0)["readLabel"], "Mark as Read");
    EXPECT_EQ(rig.row(0)["accessibleName"], "Chat, Hi");

    rig.page.toggleRead(chat);
    EXPECT_EQ(rig.row(0)["unread"], false);
    EXPECT_EQ(rig.row(0)["readLabel"], "Mark as Unread");
    rig.page.toggleRead(chat);
    EXPECT_EQ(rig.row(0)["unread"], true);

    rig.page.open(mail);
    EXPECT_EQ(rig.row(1)["unread"], false);
    rig.main.runPending();
    EXPECT_EQ(rig.opened, std::vector<std::string>{"/usr/share/applications/mail.desktop"})
        << "the banner cannot be pressed here: its program opens";

    rig.page.remove(chat);
    ASSERT_EQ(rig.page.rows().size(), 1);
    EXPECT_EQ(rig.row(0)["headline"], "Lunch");
    rig.page.remove("not an id");
    rig.page.open("not an id");
    EXPECT_EQ(rig.page.rows().size(), 1);
}

TEST(IslandNotificationsPageModelTest, AProgramsUnreadCountIsShownInFull) {
    PageRig rig;
    for (int i = 0; i < 150; ++i)
        rig.sent(std::to_string(i), "Mail", "Hello");
    EXPECT_EQ(rig.app(1)["count"], "150");
    EXPECT_EQ(rig.app(1)["unread"], true);
}

// The counts are written in the page's locale, and without one in the program's format locale,
// whose digits here are not Qt's C ones.
TEST(IslandNotificationsPageModelTest, CountsAreWrittenInThePagesLocale) {
    korvane::testing::ScopedIcuDefaults arabic("ar", "UTC");
    for (const char* locale : {"ar", ""}) {
        PageRig rig({locale, "UTC"});
        rig.sent("1", "Mail", "Lunch");
        rig.sent("2", "Mail", "Invoice");
        rig.sent("3", "Chat", "Hi");
        rig.service.markRead("3");
        EXPECT_EQ(rig.app(0)["count"], "\u0662") << locale;
        EXPECT_EQ(rig.app(1)["accessibleValue"], "\u0661") << locale;  // Chat, read
        EXPECT_EQ(rig.app(2)["accessibleValue"], "Unread: \u0662") << locale;
        EXPECT_EQ(rig.page.unreadText().toStdString(), "Unread: \u0662") << locale;
    }
}

// The mirror is off by default and the settings window has no Island pane: the page says so and
// turns it on, its list with it.
TEST(IslandNotificationsPageModelTest, WhileTheMirrorIsOffThePageTurnsItOn) {
    PageRig rig;
    EXPECT_FALSE(rig.page.mirrorOff()) << "without the settings the mirror counts as on";
    platform::DefaultsDomainSim defaults{"test"};
    Setting<bool> enabled{defaults, "islandAppNotificationsEnabled", false};
    Setting<bool> keepsList{defaults, "islandAppNotificationsKeepList", false};
    rig.page.offerMirrorSwitch(enabled, keepsList);
    EXPECT_TRUE(rig.page.mirrorOff());
    int changes = 0;
    QObject::connect(&rig.page, &IslandNotificationsPageModel::changed, [&] { ++changes; });
    rig.page.turnMirrorOn();
    EXPECT_TRUE(enabled.get());
    EXPECT_TRUE(keepsList.get()) << "a mirror turned on here lists what it shows";
    EXPECT_FALSE(rig.page.mirrorOff());
    EXPECT_GE(changes, 1) << "the page redraws without the switch";
    enabled.set(false);
    EXPECT_TRUE(rig.page.mirrorOff()) << "turned off elsewhere, the page offers it again";
}

}  // namespace
}  // namespace korvane
