// Another program's notification, sent with notify-send while the user mirrors notifications in
// the island: the program hears it on the session bus (as a monitor of the Notify calls, the
// desktop's own notification server showing it too), moves the server's banner out of sight
// while the island shows its copy, and keeps it in the island's history, without its title or
// body ever reaching the log. An app that stays in the corner keeps the desktop's banner. The
// band's bell counts the unread ones, and the Notifications page lists them by the program that
// sent them, with each program's unread count, until Mark All as Read reads them all. Do Not
// Disturb, the island's Focus tool, turns the desktop's banners off and on again (GNOME's
// show-banners, in the journey's own settings), and so does the Focus widget on Home.

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/desktop_view.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "platform/testing/child_process.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

class IslandNotificationsJourney : public Journey {
protected:
    int mirroredCount() {
        int count = 0;
        for (const auto& [time, line] : program().linesAfter(0))
            count += line.find("A notification was mirrored") != std::string::npos ? 1 : 0;
        return count;
    }
    // Whether the program's object named `name` is described (its value read out) as `value`.
    bool described(const std::string& name, const std::string& value) {
        for (const std::string& shown : accessibleDescriptions("Korvane", name))
            if (shown == value)
                return true;
        return false;
    }
    // The desktop's show-banners as the program's GSettings keyfile holds it; empty while unset.
    std::string storedBanners() const {
        std::ifstream in(home() / ".config/glib-2.0/settings/keyfile");
        std::string line;
        while (std::getline(in, line))
            if (line.starts_with("show-banners="))
                return line.substr(13);
        return {};
    }

    // The desktop's banners: dunst's window, none while it shows none.
    std::optional<ShownWindow> banners() {
        return view().find([](const ShownWindow& window) { return window.className == "Dunst"; });
    }
    bool bannersInSight() {
        const auto shown = banners();
        return shown && shown->frame.x < view().screen().width;
    }

    std::string logLevel() const override { return "debug"; }
    void prepareHome() override {
        const auto settings = home() / ".config/Korvane";
        std::filesystem::create_directories(settings);
        std::ofstream(settings / "app.korvane.Korvane.json")
            << R"({"islandAppNotificationsEnabled": true,
                   "islandAppNotificationKeptApps": ["org.example.Phone"]})";
    }
};

TEST_F(IslandNotificationsJourney, ANotificationOfAnotherProgramIsMirroredWhileTheMirrorIsOn) {
    ASSERT_TRUE(desktop().startNotificationServer());
    ASSERT_TRUE(program().waitForLine("Mirroring the desktop's notifications",
                                      korvane::testing::kEventDeadline))
        << "the mirror did not start";

    platform::testing::ChildProcess sender(
        {"notify-send", "--app-name=Mail", "Lunch at noon?", "<b>Ana</b> &amp; Ben are coming"});
    ASSERT_NE(sender.pid(), 0);
    ASSERT_TRUE(
        program().waitForLine("A notification was mirrored", korvane::testing::kEventDeadline))
        << "the notification never reached the mirror";
    for (const auto& [time, line] : program().linesAfter(0)) {
        EXPECT_EQ(line.find("Lunch at noon"), std::string::npos) << "a title was logged: " << line;
        EXPECT_EQ(line.find("Ben are coming"), std::string::npos) << "a body was logged: " << line;
    }
    EXPECT_TRUE(waitFor([&] { return desktop().notificationsShown() >= 1; },
                        "the desktop's server has the notification"));
    EXPECT_TRUE(waitFor([&] { return banners() && !bannersInSight(); },
                        "the desktop's banner went out of sight behind the island's copy"));
    ASSERT_TRUE(alive("a mirrored notification"));

    // Two more, one from another program, sent one after the other: a card on show takes the
    // place of the one before it, so Chat's must come last to be the one seen.
    platform::testing::ChildProcess second(
        {"notify-send", "--app-name=Mail", "Invoice for March", "Attached"});
    ASSERT_TRUE(waitFor([&] { return mirroredCount() >= 2; }, "two notifications mirrored"));
    platform::testing::ChildProcess third({"notify-send", "--app-name=Chat", "Ana", "On my way"});
    // Chat's card is looked for at once, since on a loaded machine it may come and go while the
    // count is read.
    EXPECT_TRUE(waitForShownNamed("Notification from Chat"));
    EXPECT_TRUE(waitForShownNamed("Notification from Chat", false));
    ASSERT_TRUE(waitFor([&] { return mirroredCount() >= 3; }, "three notifications mirrored"));
    // The island folds back to rest once the card has gone.
    std::this_thread::sleep_for(1500ms);

    ASSERT_TRUE(hoverIslandOpen());
    const bool counted = waitFor([&] { return described("Notifications", "Unread: 3"); },
                                 "the band's bell counts three unread notifications");
    if (!counted)
        for (const std::string& shown : accessibleDescriptions("Korvane", "Notifications"))
            note("the bell reads \"" + shown + "\"");
    ASSERT_TRUE(clickNamed("Notifications"));
    EXPECT_TRUE(waitForText("Invoice for March"));
    EXPECT_TRUE(waitForText("Chat, Ana"));
    EXPECT_TRUE(waitFor([&] { return described("Mail", "Unread: 2"); },
                        "Mail is listed with two unread notifications"));
    EXPECT_TRUE(waitFor([&] { return described("Chat", "Unread: 1"); },
                        "Chat is listed with one unread notification"));
    ASSERT_TRUE(clickNamed("Mark All as Read"));
    EXPECT_TRUE(waitFor([&] { return !described("Notifications", "Unread: 3"); },
                        "the bell stops counting once all are read"));
    EXPECT_TRUE(waitForShownNamed("Mark All as Read", false));
    ASSERT_TRUE(alive("the Notifications page"));

    // A screen reader's user, the island opened by its shortcut and the pointer away, marks
    // Chat's notification unread again and removes it through its row's actions.
    ASSERT_TRUE(leaveIslandFolded());
    ASSERT_TRUE(toggleIslandByShortcut());
    ASSERT_TRUE(waitFor([&] { return islandOpen(); }, "the island opens by its shortcut"));
    movePointerAway();
    ASSERT_TRUE(pressThroughTheBus("Notifications"));
    ASSERT_TRUE(waitForShownNamed("Chat, Ana"));
    ASSERT_TRUE(offersNamedActions("Chat, Ana", {"Mark as Unread", "Remove"}));
    ASSERT_TRUE(pressNamedAction("Chat, Ana", "Mark as Unread"));
    EXPECT_TRUE(waitFor([&] { return described("Notifications", "Unread: 1"); },
                        "the bell counts the one marked unread"));
    EXPECT_TRUE(offersNamedActions("Chat, Ana", {"Mark as Read"}));
    ASSERT_TRUE(pressNamedAction("Chat, Ana", "Remove"));
    EXPECT_TRUE(waitForShownNamed("Chat, Ana", false)) << "Remove left the row";
    EXPECT_TRUE(waitForText("Invoice for March")) << "the others stay";
    ASSERT_TRUE(alive("a screen reader's actions on a notification"));
    // The island the shortcut opened folds by its shortcut again, not as the pointer leaves.
    ASSERT_TRUE(toggleIslandByShortcut());
    ASSERT_TRUE(waitFor([&] { return !islandOpen(); }, "the shortcut folds the island"));

    // An app that stays in the corner: its banner shows there, and the island leaves it alone.
    const int before = desktop().notificationsShown();
    platform::testing::ChildProcess kept({"notify-send", "--app-name=Phone",
                                          "--hint=string:desktop-entry:org.example.Phone",
                                          "Call from Ana", "Missed call"});
    ASSERT_TRUE(waitFor([&] { return desktop().notificationsShown() > before; },
                        "the desktop's server has the kept app's notification"));
    EXPECT_TRUE(
        waitFor([&] { return bannersInSight(); }, "the kept app's banner shows in the corner"));
    EXPECT_TRUE(program().waitForLine("A notification stays in the corner: its app is kept there",
                                      korvane::testing::kEventDeadline));
    EXPECT_EQ(mirroredCount(), 3) << "the island mirrored a kept app's notification";
    finish();
}

// The Focus tool on this desktop is Do Not Disturb: the desktop's banners go off, and on again.
TEST_F(IslandNotificationsJourney, DoNotDisturbTurnsTheDesktopsBannersOffAndOnAgain) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Focus"));
    EXPECT_TRUE(waitForText("Do Not Disturb is on"));
    EXPECT_TRUE(
        waitFor([&] { return storedBanners() == "false"; }, "the desktop's banners are off"));
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Focus"));
    EXPECT_TRUE(waitForText("Focus is off"));
    EXPECT_TRUE(
        waitFor([&] { return storedBanners() == "true"; }, "the desktop's banners are on again"));
    ASSERT_TRUE(alive("Do Not Disturb"));
    finish();
}

// Home holds the Focus widget alone: its button turns Do Not Disturb on, the widget then names it
// and offers to turn it off, which gives the desktop its banners back.
class IslandFocusWidgetJourney : public IslandNotificationsJourney {
protected:
    void prepareHome() override {
        const auto settings = home() / ".config/Korvane";
        std::filesystem::create_directories(settings);
        // The Home list as the program stores it, a JSON array in data (base64):
        // [{"widget":"focus","size":"small","visible":true}]
        std::ofstream(settings / "app.korvane.Korvane.json") << R"({"islandHomeWidgets": {"$data":
                   "W3sid2lkZ2V0IjoiZm9jdXMiLCJzaXplIjoic21hbGwiLCJ2aXNpYmxlIjp0cnVlfV0="}})";
    }
};

TEST_F(IslandFocusWidgetJourney, TheFocusWidgetTurnsDoNotDisturbOnAndOff) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Home"));
    ASSERT_TRUE(clickNamed("Do Not Disturb"));
    EXPECT_TRUE(
        waitFor([&] { return storedBanners() == "false"; }, "the desktop's banners are off"));
    ASSERT_TRUE(clickNamed("Turn off Do Not Disturb"));
    EXPECT_TRUE(
        waitFor([&] { return storedBanners() == "true"; }, "the desktop's banners are on again"));
    EXPECT_TRUE(waitForShownNamed("Do Not Disturb"));
    ASSERT_TRUE(alive("the Focus widget"));
    finish();
}

// A new user's mirror is off: the Notifications page says so and turns it on. A notification
// sent then comes to the top of the screen, where a screen reader reads its texts; the page lists
// it, and Clear, then Clear All, empties the list.
class IslandNotificationsOffJourney : public Journey {
protected:
    std::string logLevel() const override { return "debug"; }
};

TEST_F(IslandNotificationsOffJourney, TheMirrorIsTurnedOnFromItsPageAndANotificationCleared) {
    ASSERT_TRUE(desktop().startNotificationServer());
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Notifications"));
    EXPECT_TRUE(waitForText("Notifications at the Top of the Screen Are Off"));
    ASSERT_TRUE(clickNamed("Turn On"));
    ASSERT_TRUE(program().waitForLine("Mirroring the desktop's notifications",
                                      korvane::testing::kEventDeadline))
        << "the switch did not turn the mirror on";
    EXPECT_TRUE(waitForText("No Notifications"));
    ASSERT_TRUE(leaveIslandFolded());

    platform::testing::ChildProcess sender(
        {"notify-send", "--app-name=Mail", "Lunch at noon?", "Ana and Ben are coming"});
    ASSERT_NE(sender.pid(), 0);
    // The card is read while it shows: its button, then each of its lines; its Close closes it.
    EXPECT_TRUE(waitForShownNamed("Notification from Mail"));
    EXPECT_TRUE(waitFor([&] { return accessibleShows("Korvane", "Ana and Ben are coming"); },
                        "a screen reader reads the notice's body"));
    ASSERT_TRUE(
        program().waitForLine("A notification was mirrored", korvane::testing::kEventDeadline));
    ASSERT_TRUE(pressNamedAction("Notification from Mail", "Close"));
    EXPECT_TRUE(waitForShownNamed("Notification from Mail", false));
    // The island takes the pointer again once the notice has folded away.
    ASSERT_TRUE(leaveIslandFolded());

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Notifications"));
    EXPECT_TRUE(waitForShownNamed("Mail, Lunch at noon?"));
    ASSERT_TRUE(clickNamed("Clear"));
    ASSERT_TRUE(clickNamed("Clear All"));
    EXPECT_TRUE(waitForText("No Notifications"));
    EXPECT_TRUE(waitForShownNamed("Mail, Lunch at noon?", false));
    ASSERT_TRUE(alive("the notification cleared"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
