#include "tools/reminders/store/reminder_access.h"

#include <gtest/gtest.h>

#include "platform/sim/files/reminder_store_sim.h"
#include "tools/reminders/testing/reminder_test_calendar.h"

namespace korvane {
namespace {

using platform::ReminderStoreAlarm;
using platform::ReminderStoreDate;
using platform::ReminderStoreItem;
using platform::ReminderStoreRule;
using testing::berlinCalendar;
using testing::localTime;
using Frequency = platform::ReminderStoreRule::Frequency;

struct AccessHarness {
    AccessHarness() {
        store.setAuthorization(platform::ReminderStoreAuthorization::fullAccess);
        store.listEntries = {{"home", "Home", std::nullopt, std::nullopt, true},
                             {"shared", "Shared", platform::ReminderStoreColor{1, 0, 0}, "Office",
                              false}};
    }
    ReminderItem stored(ReminderStoreItem item) {
        if (item.listID.empty())
            item.listID = "home";
        item.id = item.listID + "/" + std::to_string(store.items.size()) + ".ics";
        store.items.push_back(item);
        return ReminderAccess::item(item, berlinCalendar());
    }
    ReminderStoreItem raw(const std::string& id) { return *store.item(id); }

    platform::ReminderStoreSim store;
    WallTime now = localTime(2026, 6, 10, 10, 0);
    ReminderAccess access{store, [this] { return now; }, [] { return berlinCalendar(); }};
};

ReminderStoreDate storeDay(int month, int day) {
    return {.year = 2026, .month = month, .day = day};
}

ReminderStoreDate storeTime(int month, int day, int hour) {
    return {.year = 2026, .month = month, .day = day, .hour = hour, .timeZone = "Europe/Berlin"};
}

TEST(ReminderAccessTest, ReadsNothingWithoutFullAccess) {
    AccessHarness harness;
    harness.store.items.push_back({.id = "home/a.ics", .listID = "home", .title = "a"});
    harness.store.setAuthorization(platform::ReminderStoreAuthorization::writeOnly);
    EXPECT_EQ(harness.access.standing(), ReminderAccessStanding::denied);
    EXPECT_TRUE(harness.access.lists().empty());
    EXPECT_FALSE(harness.access.defaultListID());
    std::optional<std::vector<ReminderItem>> read;
    harness.access.reminders([&](std::vector<ReminderItem> items) { read = items; });
    EXPECT_EQ(read, std::vector<ReminderItem>{});
    EXPECT_EQ(harness.access.add({.title = "x"}, std::nullopt).error(),
              reminderAccessError(ReminderAccessError::notGranted));
}

TEST(ReminderAccessTest, MapsListsWithTheirColourAndAccount) {
    AccessHarness harness;
    const auto lists = harness.access.lists();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].color, (ReminderColor{0.04, 0.52, 1.0}));
    EXPECT_EQ(lists[0].account, "");
    EXPECT_EQ(lists[1].color, (ReminderColor{1, 0, 0}));
    EXPECT_EQ(lists[1].account, "Office");
    EXPECT_FALSE(lists[1].allowsChanges);
}

TEST(ReminderAccessTest, MapsTitlesNotesPrioritiesDuesAndAlarms) {
    AccessHarness harness;
    EXPECT_EQ(harness.stored({.title = "", .notes = ""}).notes, std::nullopt);
    const struct {
        int stored;
        ReminderPriority priority;
    } priorities[] = {{1, ReminderPriority::high},   {4, ReminderPriority::high},
                      {5, ReminderPriority::medium}, {9, ReminderPriority::low},
                      {0, ReminderPriority::none},   {10, ReminderPriority::none}};
    for (const auto& p : priorities)
        EXPECT_EQ(harness.stored({.priority = p.stored}).priority, p.priority) << p.stored;

    const WallTime moment = localTime(2026, 6, 11, 8, 0);
    const auto day = harness.stored(
        {.due = storeDay(6, 11),
         .alarms = {{.kind = ReminderStoreAlarm::Kind::relative, .offsetSeconds = -600},
                    {.kind = ReminderStoreAlarm::Kind::location}}});
    EXPECT_EQ(day.due, (ReminderDue{localTime(2026, 6, 11), false}));
    EXPECT_FALSE(day.alarm) << "a relative alarm needs a timed due; a place never counts";
    const auto timed = harness.stored(
        {.due = storeTime(6, 11, 9),
         .alarms = {{.kind = ReminderStoreAlarm::Kind::relative, .offsetSeconds = -600},
                    {.kind = ReminderStoreAlarm::Kind::absolute, .date = moment}}});
    EXPECT_EQ(timed.due, (ReminderDue{localTime(2026, 6, 11, 9, 0), true}));
    EXPECT_EQ(timed.alarm, moment) << "the earliest of the alarms";
    const auto utc = harness.stored({.due = ReminderStoreDate{.year = 2026, .month = 6, .day = 11,
                                                               .hour = 7, .timeZone = "UTC"}});
    EXPECT_EQ(utc.due->date, localTime(2026, 6, 11, 9, 0));
}

TEST(ReminderAccessTest, ReadsRepeatRulesItModelsAndTheRestAsCustom) {
    AccessHarness harness;
    const struct {
        ReminderStoreRule rule;
        ReminderRepeat repeat;
    } cases[] = {
        {{.frequency = Frequency::weekly, .daysOfWeek = {2, 3, 4, 5, 6}}, ReminderRepeat::weekdays},
        {{.frequency = Frequency::weekly, .daysOfWeek = {2, 4}}, ReminderRepeat::custom},
        {{.frequency = Frequency::weekly, .daysOfWeek = {3}}, ReminderRepeat::weekly},
        {{.frequency = Frequency::weekly, .interval = 2, .daysOfWeek = {2, 4}},
         ReminderRepeat::custom},
        {{.frequency = Frequency::weekly, .interval = 2}, ReminderRepeat::everyOtherWeek},
        {{.frequency = Frequency::daily, .interval = 3}, ReminderRepeat::custom},
        {{.frequency = Frequency::monthly, .hasDaysOfMonth = true}, ReminderRepeat::custom},
        {{.frequency = Frequency::yearly}, ReminderRepeat::yearly},
    };
    for (const auto& c : cases)
        EXPECT_EQ(harness.stored({.rules = {c.rule}}).repeats, c.repeat);
}

TEST(ReminderAccessTest, AddsADraftWithItsDueAlarmAndRule) {
    AccessHarness harness;
    const ReminderDue tomorrowAt5{localTime(2026, 6, 11, 17, 0), true};
    auto added = harness.access.add(
        {.title = "Call Ann", .due = tomorrowAt5, .repeats = ReminderRepeat::weekly}, "nowhere");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->listID, "home") << "a list the store does not know gives the default one";
    EXPECT_EQ(added->due, tomorrowAt5);
    EXPECT_EQ(added->alarm, tomorrowAt5.date);
    EXPECT_EQ(added->repeats, ReminderRepeat::weekly);
    EXPECT_EQ(harness.raw(added->id).due, storeTime(6, 11, 17));

    auto day = harness.access.add({.title = "Pay", .due = ReminderDue{localTime(2026, 6, 11), false},
                                   .repeats = std::nullopt},
                                  std::nullopt);
    ASSERT_TRUE(day);
    EXPECT_TRUE(harness.raw(day->id).alarms.empty());
    EXPECT_EQ(harness.raw(day->id).due, storeDay(6, 11));

    auto noDue = harness.access.add({.title = "Tidy", .repeats = ReminderRepeat::daily}, {});
    ASSERT_TRUE(noDue);
    EXPECT_FALSE(noDue->repeats) << "a repeat rule without a due is dropped";

    EXPECT_EQ(harness.access.add({.title = "x"}, "shared").error(),
              reminderAccessError(ReminderAccessError::readOnlyList));
    harness.store.listEntries.clear();
    EXPECT_EQ(harness.access.add({.title = "x"}, std::nullopt).error(),
              reminderAccessError(ReminderAccessError::notFound));
}

TEST(ReminderAccessTest, ANewDueReplacesTheAlarmsAndNoDueTakesTheRuleAway) {
    AccessHarness harness;
    const auto item = harness.stored(
        {.due = storeTime(6, 11, 9),
         .alarms = {{.kind = ReminderStoreAlarm::Kind::location, .original = "place"},
                    {.kind = ReminderStoreAlarm::Kind::relative, .offsetSeconds = -60}},
         .rules = {{.frequency = Frequency::daily}}});
    const ReminderDue later{localTime(2026, 6, 12, 9, 30), true};
    auto moved = harness.access.apply(ReminderChange::due(later), item.id);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->due, later);
    EXPECT_EQ(moved->repeats, ReminderRepeat::daily);
    const auto alarms = harness.raw(item.id).alarms;
    ASSERT_EQ(alarms.size(), 2u);
    EXPECT_EQ(alarms[0].original, "place");
    EXPECT_EQ(alarms[1].date, later.date);

    auto cleared = harness.access.apply(ReminderChange::due(std::nullopt), item.id);
    ASSERT_TRUE(cleared);
    EXPECT_FALSE(cleared->due);
    EXPECT_FALSE(cleared->repeats);
}

TEST(ReminderAccessTest, CompletingARepeatingReminderMovesItOnInstead) {
    AccessHarness harness;
    const struct {
        const char* name;
        WallTime now;
        ReminderStoreItem item;
        std::optional<ReminderDue> due;  // none: marked done
    } cases[] = {
        {"daily, due yesterday 09:00, at 10:00", localTime(2026, 6, 10, 10, 0),
         {.due = storeTime(6, 9, 9), .rules = {{.frequency = Frequency::daily}}},
         ReminderDue{localTime(2026, 6, 11, 9, 0), true}},
        {"daily, due yesterday 09:00, at 08:00", localTime(2026, 6, 10, 8, 0),
         {.due = storeTime(6, 9, 9), .rules = {{.frequency = Frequency::daily}}},
         ReminderDue{localTime(2026, 6, 10, 9, 0), true}},
        {"daily day alone, due yesterday", localTime(2026, 6, 10, 8, 0),
         {.due = storeDay(6, 9), .rules = {{.frequency = Frequency::daily}}},
         ReminderDue{localTime(2026, 6, 11), false}},
        {"weekdays, due this Friday, after its time", localTime(2026, 6, 12, 18, 0),
         {.due = storeTime(6, 12, 9),
          .rules = {{.frequency = Frequency::weekly, .daysOfWeek = {2, 3, 4, 5, 6}}}},
         ReminderDue{localTime(2026, 6, 15, 9, 0), true}},
        {"custom", localTime(2026, 6, 10, 10, 0),
         {.due = storeTime(6, 9, 9), .rules = {{.frequency = Frequency::monthly,
                                                .hasSetPositions = true}}},
         std::nullopt},
        {"a rule without a due", localTime(2026, 6, 10, 10, 0),
         {.rules = {{.frequency = Frequency::daily}}}, std::nullopt},
    };
    for (const auto& c : cases) {
        harness.now = c.now;
        const auto item = harness.stored(c.item);
        auto done = harness.access.apply(ReminderChange::complete(), item.id);
        ASSERT_TRUE(done) << c.name;
        if (c.due) {
            EXPECT_FALSE(done->isCompleted) << c.name;
            EXPECT_EQ(done->due, c.due) << c.name;
        } else {
            EXPECT_TRUE(done->isCompleted) << c.name;
            EXPECT_EQ(done->completedAt, c.now) << c.name;
        }
    }
}

TEST(ReminderAccessTest, ReopensRemovesAndRefusesWhatIsGone) {
    AccessHarness harness;
    const auto item = harness.stored({.title = "a", .completed = true});
    auto reopened = harness.access.apply(ReminderChange::reopen(), item.id);
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->isCompleted);
    const WallTime at = localTime(2026, 6, 1, 12, 0);
    auto dated = harness.access.apply(ReminderChange::completedAt(at), item.id);
    ASSERT_TRUE(dated);
    EXPECT_TRUE(dated->isCompleted);
    EXPECT_EQ(dated->completedAt, at);

    EXPECT_TRUE(harness.access.remove(item.id));
    EXPECT_EQ(harness.access.remove(item.id).error(),
              reminderAccessError(ReminderAccessError::notFound));
    EXPECT_EQ(harness.access.apply(ReminderChange::reopen(), item.id).error(),
              reminderAccessError(ReminderAccessError::notFound));
}

}  // namespace
}  // namespace korvane
