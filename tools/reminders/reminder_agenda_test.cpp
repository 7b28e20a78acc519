#include "tools/reminders/reminder_agenda.h"

#include <gtest/gtest.h>

#include "tools/reminders/testing/reminder_test_calendar.h"

namespace korvane {
namespace {

using testing::berlinCalendar;
using testing::dueAfter;
using testing::localTime;
using AgendaKind = ReminderAgenda::Section::Kind;

// Wednesday 10 June 2026, 10:00 in Berlin.
const WallTime kAgendaNow = localTime(2026, 6, 10, 10, 0);

ReminderItem dueItem(std::string id, std::optional<ReminderDue> due, std::string title = "R") {
    return {.id = std::move(id), .title = std::move(title), .due = due};
}

ReminderItem doneItem(std::string id, std::optional<WallTime> at) {
    return {.id = std::move(id), .title = "R", .isCompleted = true, .completedAt = at};
}

// The section kinds of the agenda, with the ids of each section's reminders.
std::vector<std::pair<AgendaKind, std::vector<std::string>>> shape(const ReminderAgenda& agenda) {
    std::vector<std::pair<AgendaKind, std::vector<std::string>>> found;
    for (const auto& group : agenda.groups) {
        std::vector<std::string> ids;
        for (const auto& item : group.items)
            ids.push_back(item.id);
        found.emplace_back(group.section.kind, ids);
    }
    return found;
}

TEST(ReminderAgendaTest, GroupsOpenRemindersByHowTheirDueStandsToToday) {
    const auto now = kAgendaNow;
    const std::vector<ReminderItem> items{
        dueItem("at10", ReminderDue{now, true}),
        dueItem("at1001", ReminderDue{localTime(2026, 6, 10, 10, 1), true}),
        dueItem("today", dueAfter(now, 0, std::nullopt)),
        dueItem("yesterday", dueAfter(now, -1, std::nullopt)),
        dueItem("in6", dueAfter(now, 6, std::nullopt)),
        dueItem("in7", dueAfter(now, 7, std::nullopt)),
        dueItem("tomorrow", dueAfter(now, 1, 9)),
        dueItem("none", std::nullopt),
        doneItem("done", now),
    };
    const ReminderAgenda agenda(items, ReminderScope{}, now, berlinCalendar());
    using Shape = std::vector<std::pair<AgendaKind, std::vector<std::string>>>;
    EXPECT_EQ(shape(agenda), (Shape{{AgendaKind::overdue, {"yesterday", "at10"}},
                                    {AgendaKind::today, {"today", "at1001"}},
                                    {AgendaKind::tomorrow, {"tomorrow"}},
                                    {AgendaKind::day, {"in6"}},
                                    {AgendaKind::later, {"in7"}},
                                    {AgendaKind::noDate, {"none"}}}));
    EXPECT_EQ(agenda.itemCount(), 8u);
    EXPECT_EQ(agenda.groups[3].section.title(now, berlinCalendar(), "en_US"), "Tuesday");
    EXPECT_EQ(agenda.groups[1].section.title(now, berlinCalendar(), "en_US"), "Today");

    const ReminderAgenda empty({}, ReminderScope{}, now, berlinCalendar());
    EXPECT_TRUE(empty.groups.empty());
    EXPECT_EQ(empty.itemCount(), 0u);
}

TEST(ReminderAgendaTest, TheTodayScopeTakesWhatIsDueByTheStartOfTomorrow) {
    const auto now = kAgendaNow;
    const std::vector<ReminderItem> items{
        dueItem("midnight", dueAfter(now, 1, 0)),
        dueItem("dayTomorrow", dueAfter(now, 1, std::nullopt)),
        dueItem("late", dueAfter(now, -3, std::nullopt)),
        dueItem("none", std::nullopt),
    };
    const ReminderAgenda agenda(items, ReminderScope::of(ReminderScope::Kind::today), now,
                                berlinCalendar());
    using Shape = std::vector<std::pair<AgendaKind, std::vector<std::string>>>;
    EXPECT_EQ(shape(agenda), (Shape{{AgendaKind::overdue, {"late"}},
                                    {AgendaKind::tomorrow, {"midnight"}}}));
}

TEST(ReminderAgendaTest, OrdersWithinASectionByDueThenPriorityThenTitle) {
    const auto now = kAgendaNow;
    auto high = dueItem("high", std::nullopt, "Zebra");
    high.priority = ReminderPriority::high;
    const std::vector<ReminderItem> items{
        dueItem("timed", dueAfter(now, 2, 0)),
        dueItem("day", dueAfter(now, 2, std::nullopt)),
        dueItem("ten", std::nullopt, "Item 10"),
        dueItem("two", std::nullopt, "item 2"),
        high,
    };
    const ReminderAgenda agenda(items, ReminderScope{}, now, berlinCalendar());
    using Shape = std::vector<std::pair<AgendaKind, std::vector<std::string>>>;
    EXPECT_EQ(shape(agenda), (Shape{{AgendaKind::day, {"day", "timed"}},
                                    {AgendaKind::noDate, {"high", "two", "ten"}}}));
}

TEST(ReminderAgendaTest, GroupsCompletedRemindersByWhenTheyWereDone) {
    const auto now = kAgendaNow;
    const std::vector<ReminderItem> items{
        doneItem("sixDays", localTime(2026, 6, 4, 12, 0)),
        doneItem("never", std::nullopt),
        doneItem("week", localTime(2026, 6, 3, 12, 0)),
        doneItem("b", localTime(2026, 6, 10, 9, 0)),
        doneItem("a", localTime(2026, 6, 10, 9, 0)),
        doneItem("yesterday", localTime(2026, 6, 9, 23, 0)),
        dueItem("open", std::nullopt),
    };
    const ReminderAgenda agenda(items, ReminderScope::of(ReminderScope::Kind::completed), now,
                                berlinCalendar());
    using Shape = std::vector<std::pair<AgendaKind, std::vector<std::string>>>;
    EXPECT_EQ(shape(agenda), (Shape{{AgendaKind::today, {"a", "b"}},
                                    {AgendaKind::yesterday, {"yesterday"}},
                                    {AgendaKind::day, {"sixDays"}},
                                    {AgendaKind::earlier, {"week", "never"}}}));
    EXPECT_EQ(agenda.groups[3].section.title(now, berlinCalendar(), "en_US"), "Earlier");
    EXPECT_EQ(agenda.groups[1].section.title(now, berlinCalendar(), "en_US"), "Yesterday");
}

}  // namespace
}  // namespace korvane
