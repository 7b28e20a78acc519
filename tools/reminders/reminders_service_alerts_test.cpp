#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "tools/reminders/reminders_service.h"
#include "tools/reminders/testing/reminders_service_harness.h"

namespace korvane {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;
using testing::localTime;
using testing::RemindersServiceHarness;

// The harness with the island's answer counted: it shows the alert when `shows` says so.
struct AlertsHarness : RemindersServiceHarness {
    AlertsHarness() {
        service->onDue = [this](bool chime) {
            ++calls;
            chimes.push_back(chime);
            return shows;
        };
    }
    WallTime ago(std::chrono::seconds age) { return queue.now() - age; }

    int calls = 0;
    std::vector<bool> chimes;
    bool shows = true;
};

TEST(RemindersServiceAlertsTest, AnnouncesTheLastHourAndRemembersOlderAlertsSilently) {
    AlertsHarness harness;
    harness.settings.remindersPlaysSound.set(true);
    const auto fresh = harness.storedDueAt(harness.ago(seconds(90)));
    const auto half = harness.storedDueAt(harness.ago(minutes(30)));
    const auto old = harness.storedDueAt(harness.ago(minutes(120)));
    harness.load();
    EXPECT_EQ(harness.idsOf(harness.service->alerting.get()), (std::vector{half, fresh}));
    EXPECT_EQ(harness.chimes, std::vector<bool>{true});
    EXPECT_EQ(harness.sounds.played, std::vector<std::string>{"Ping"});
    const auto said = harness.memory.said();
    EXPECT_EQ(said.size(), 3u) << "the old one is remembered too";

    // Restarted over the same memory: nothing is announced again.
    AlertsHarness restart;
    restart.store.items = harness.store.items;
    restart.memory.setSaid(said);
    restart.load();
    EXPECT_EQ(restart.calls, 0);
    EXPECT_TRUE(restart.service->alerting.get().empty());
}

TEST(RemindersServiceAlertsTest, SoundsOnlyForAnOnTimeAlertTheIslandShows) {
    const struct {
        const char* name;
        std::chrono::seconds age;
        bool shows;
        bool playsSound;
        bool played;
    } cases[] = {
        {"on time, shown", seconds(90), true, true, true},
        {"five minutes late", minutes(5), true, true, false},
        {"not shown", seconds(90), false, true, false},
        {"sound off", seconds(90), true, false, false},
    };
    for (const auto& c : cases) {
        AlertsHarness harness;
        harness.shows = c.shows;
        harness.settings.remindersPlaysSound.set(c.playsSound);
        harness.storedDueAt(harness.ago(c.age));
        harness.load();
        EXPECT_EQ(harness.calls, 1) << c.name;
        EXPECT_EQ(!harness.sounds.played.empty(), c.played) << c.name;
    }
}

TEST(RemindersServiceAlertsTest, AlertsOffOnTheIslandAreRememberedAndNeverAnnouncedLater) {
    AlertsHarness harness;
    harness.settings.remindersAlertOnRidud.set(false);
    harness.storedDueAt(harness.ago(minutes(10)));
    harness.load();
    EXPECT_EQ(harness.calls, 0);
    harness.settings.remindersAlertOnRidud.set(true);
    harness.load();
    EXPECT_EQ(harness.calls, 0);
    EXPECT_EQ(harness.memory.said().size(), 1u);
}

TEST(RemindersServiceAlertsTest, AHiddenListIsCheckedAgainTheMomentItIsShown) {
    AlertsHarness harness;
    harness.store.listEntries.push_back({"work", "Work", std::nullopt, std::nullopt, true});
    harness.settings.remindersHiddenListIDs.set({"work"});
    harness.service->activate();
    const auto hidden = harness.storedDueAt(harness.ago(minutes(10)), "Hidden", "work");
    harness.queue.advanceBy(Duration::zero());
    EXPECT_EQ(harness.calls, 0);
    EXPECT_TRUE(harness.memory.said().empty()) << "not remembered while hidden";
    harness.settings.remindersHiddenListIDs.set({});
    EXPECT_EQ(harness.idsOf(harness.service->alerting.get()), std::vector{hidden});
}

TEST(RemindersServiceAlertsTest, AMovedAlarmLeavesTheAlertAndComesBackAtItsNewMoment) {
    AlertsHarness harness;
    const auto id = harness.storedDueAt(harness.ago(minutes(1)));
    harness.load();
    ASSERT_EQ(harness.service->alerting.get().size(), 1u);
    const auto oldKey = *harness.service->alerting.get()[0].alertKey();
    // Moved 30 minutes on elsewhere (another program, a sync).
    harness.store.items[0].due->minute = (harness.store.items[0].due->minute + 30) % 60;
    harness.store.items[0].due->hour = 10;
    harness.load();
    EXPECT_TRUE(harness.service->alerting.get().empty());
    EXPECT_FALSE(harness.memory.said().contains(oldKey)) << "the old key is pruned";
    harness.queue.advanceBy(minutes(29));
    EXPECT_EQ(harness.idsOf(harness.service->alerting.get()), std::vector{id})
        << "the wake-up at the new moment announces it";
}

TEST(RemindersServiceAlertsTest, TheIslandIsAskedEvenWhenNothingNewCameDue) {
    AlertsHarness harness;
    harness.storedDueAt(harness.ago(minutes(3)));
    harness.load();
    korvane::testing::LogCapture log("Reminders");
    harness.load();
    EXPECT_EQ(harness.calls, 1) << "remembered: not selected again";
    harness.memory.setSaid({});
    harness.load();
    EXPECT_EQ(harness.calls, 2);
    bool reported = false;
    for (const auto& line : log.messages())
        reported = reported || line == "Reminders due: 0 on time: false shown: true";
    EXPECT_TRUE(reported) << "a reminder already alerting counts for none";
}

TEST(RemindersServiceAlertsTest, AnAlertAtTheMomentOfTheCheckIsAnnouncedAndTheWakeUpIsLater) {
    AlertsHarness harness;
    harness.storedDueAt(harness.queue.now());
    harness.storedDueAt(harness.queue.now() + minutes(5));
    harness.load();
    EXPECT_EQ(harness.service->alerting.get().size(), 1u);
    harness.queue.advanceBy(minutes(5));
    EXPECT_EQ(harness.service->alerting.get().size(), 2u);
}

TEST(RemindersServiceAlertsTest, TheMemoryKeepsItsKeysUntilALoadWithAccess) {
    AlertsHarness harness;
    harness.storedDueAt(harness.ago(minutes(2)));
    harness.load();
    ASSERT_EQ(harness.memory.said().size(), 1u);
    harness.store.setAuthorization(platform::ReminderStoreAuthorization::denied);
    harness.load();
    harness.service->checkDueReminders();
    EXPECT_EQ(harness.memory.said().size(), 1u) << "no access says nothing of what is gone";
    harness.store.setAuthorization(platform::ReminderStoreAuthorization::fullAccess);
    harness.load();
    EXPECT_EQ(harness.calls, 1) << "announced once, not again after access came back";
}

}  // namespace
}  // namespace korvane
