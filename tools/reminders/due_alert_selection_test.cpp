#include "tools/reminders/due_alert_selection.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

const WallTime kAlertNow = WallTime(std::chrono::seconds(1'781'085'600));

ReminderItem alarmedAt(std::string id, std::chrono::seconds beforeNow, bool completed = false) {
    return {.id = std::move(id),
            .title = "R",
            .alarm = kAlertNow - beforeNow,
            .isCompleted = completed};
}

std::vector<std::string> idsOf(const std::vector<ReminderItem>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items)
        ids.push_back(item.id);
    return ids;
}

TEST(DueAlertSelectionTest, SplitsDueRemindersByAgeAndChimesOnlyForFreshOnes) {
    using std::chrono::seconds;
    const struct {
        const char* name;
        std::vector<ReminderItem> items;
        std::vector<std::string> recent;
        bool chime;
        std::vector<std::string> stale;
    } cases[] = {
        {"at the moment", {alarmedAt("now", seconds(0))}, {"now"}, true, {}},
        {"a second ahead", {alarmedAt("soon", seconds(-1))}, {}, false, {}},
        {"ages at the bounds",
         {alarmedAt("old", seconds(3601)), alarmedAt("hour", seconds(3600)),
          alarmedAt("two", seconds(120))},
         {"hour", "two"},
         true,
         {"old"}},
        {"121 seconds", {alarmedAt("late", seconds(121))}, {"late"}, false, {}},
        {"completed", {alarmedAt("done", seconds(10), true)}, {}, false, {}},
        {"none", {}, {}, false, {}},
    };
    for (const auto& c : cases) {
        const auto selection = selectDueAlerts(c.items, {}, kAlertNow);
        EXPECT_EQ(idsOf(selection.recent), c.recent) << c.name;
        EXPECT_EQ(selection.chime, c.chime) << c.name;
        EXPECT_EQ(idsOf(selection.stale), c.stale) << c.name;
    }
}

TEST(DueAlertSelectionTest, AHandledAlertComesBackOnlyWhenItsMomentMoves) {
    ReminderItem item = alarmedAt("r", std::chrono::seconds(30));
    const std::set<std::string> said{*item.alertKey()};
    EXPECT_TRUE(selectDueAlerts({item}, said, kAlertNow).recent.empty());
    item.alarm = kAlertNow - std::chrono::seconds(5);
    EXPECT_EQ(idsOf(selectDueAlerts({item}, said, kAlertNow).recent),
              std::vector<std::string>{"r"});
    EXPECT_TRUE(liveAlertKeys(said, {item}).empty()) << "the old key is gone";
}

TEST(DueAlertSelectionTest, TheNextAlertLiesStrictlyAheadAndIsOpen) {
    const std::vector<ReminderItem> items{
        alarmedAt("now", std::chrono::seconds(0)),
        alarmedAt("done", std::chrono::seconds(-5), true),
        alarmedAt("later", std::chrono::seconds(-60)),
        alarmedAt("soon", std::chrono::seconds(-1)),
        {.id = "dayOnly", .title = "R", .due = ReminderDue{kAlertNow, false}},
    };
    EXPECT_EQ(nextAlertDate(items, kAlertNow), kAlertNow + std::chrono::seconds(1));
    EXPECT_FALSE(nextAlertDate({}, kAlertNow));
}

}  // namespace
}  // namespace korvane
