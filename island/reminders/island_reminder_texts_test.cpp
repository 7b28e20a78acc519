#include "island/reminders/island_reminder_texts.h"

#include <gtest/gtest.h>

#include "core/time/clock.h"
#include "tools/reminders/testing/reminder_test_calendar.h"

namespace korvane {
namespace {

using testing::berlinCalendar;
using testing::dueAfter;
using testing::localTime;
using SectionKind = ReminderAgenda::Section::Kind;

// Wednesday 10 June 2026, 10:00 in Berlin.
WallTime wednesday() {
    return localTime(2026, 6, 10, 10, 0);
}

ReminderItem open(std::optional<ReminderDue> due, std::string title = "Call Ann") {
    return {.id = "r1", .title = std::move(title), .due = due, .listID = "home"};
}

TEST(IslandReminderTextsTest, ARowWritesItsDateAsItsSectionLeavesItUnsaid) {
    const ReminderCalendar calendar = berlinCalendar();
    const WallTime now = wednesday();
    const ReminderAgenda::Section today{SectionKind::today, {}};
    const ReminderAgenda::Section overdue{SectionKind::overdue, {}};
    const ReminderAgenda::Section later{SectionKind::later, {}};
    const ReminderAgenda::Section earlier{SectionKind::earlier, {}};
    const ReminderAgenda::Section yesterday{SectionKind::yesterday, {}};
    ReminderItem done = open(std::nullopt);
    done.isCompleted = true;
    ReminderItem doneAt = done;
    doneAt.completedAt = localTime(2026, 6, 2, 14, 30);
    const struct {
        const char* what;
        ReminderItem item;
        ReminderAgenda::Section section;
        std::optional<ReminderRowDate> date;
    } cases[] = {
        {"a passed time today", open(dueAfter(now, 0, 9)), today,
         ReminderRowDate{"9:00\u202FAM", true}},
        {"its very minute", open(ReminderDue{now, true}), today,
         ReminderRowDate{"10:00\u202FAM", true}},
        {"a day alone today", open(dueAfter(now, 0, std::nullopt)), today, std::nullopt},
        {"yesterday's day", open(dueAfter(now, -1, std::nullopt)), overdue,
         ReminderRowDate{"Yesterday", true}},
        {"three days ago", open(dueAfter(now, -3, std::nullopt)), overdue,
         ReminderRowDate{"Jun 7", true}},
        {"in four days, timed", open(dueAfter(now, 4, 9)), later,
         ReminderRowDate{"Sunday 9:00\u202FAM", false}},
        {"in eight days", open(dueAfter(now, 8, std::nullopt)), later,
         ReminderRowDate{"Jun 18", false}},
        {"next year", open(ReminderDue{localTime(2027, 1, 5), false}), later,
         ReminderRowDate{"Jan 5, 2027", false}},
        {"no due", open(std::nullopt), later, std::nullopt},
        {"done, no moment", done, earlier, std::nullopt},
        {"done a week ago", doneAt, earlier, ReminderRowDate{"Jun 2", false}},
        {"done yesterday", doneAt, yesterday, ReminderRowDate{"2:30\u202FPM", false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reminderRowDate(c.item, c.section, now, calendar, "en_US"), c.date) << c.what;
}

// The title and the due go in together, as they are: a title that reads like a placeholder is not
// filled in, and a record with no reminder leaves the quotes empty.
TEST(IslandReminderTextsTest, TheUndoBarSaysWhatTheLastChangeWas) {
    const ReminderCalendar calendar = berlinCalendar();
    const WallTime now = wednesday();
    using Kind = ReminderUndo::Kind;
    const ReminderItem before = open(std::nullopt, "Call Ann");
    ReminderItem movedOn = open(dueAfter(now, 7, 9), "Water plants");
    movedOn.repeats = ReminderRepeat::weekly;
    ReminderItem done = before;
    done.isCompleted = true;
    const ReminderItem braces = open(dueAfter(now, 2, std::nullopt), "Pay {} and %@ {0}");
    const struct {
        Kind kind;
        std::optional<ReminderItem> before;
        std::optional<ReminderItem> after;
        const char* message;
    } cases[] = {
        {Kind::added, std::nullopt, before, "Added \u201CCall Ann\u201D"},
        {Kind::completed, before, done, "Completed \u201CCall Ann\u201D"},
        {Kind::completed, before, movedOn,
         "Completed \u201CWater plants\u201D \u2014 next Jun 17, 9:00\u202FAM"},
        {Kind::moved, before, open(dueAfter(now, 1, 17)),
         "Moved \u201CCall Ann\u201D to tomorrow, 5:00\u202FPM"},
        {Kind::moved, open(dueAfter(now, 1, 17)), before, "\u201CCall Ann\u201D has no date now"},
        {Kind::renamed, before, open(std::nullopt, "Call Anna"),
         "Renamed to \u201CCall Anna\u201D"},
        {Kind::deleted, before, std::nullopt, "Deleted \u201CCall Ann\u201D"},
        {Kind::reopened, done, before, "\u201CCall Ann\u201D marked as incomplete"},
        {Kind::moved, std::nullopt, braces, "Moved \u201CPay {} and %@ {0}\u201D to Friday"},
        {Kind::deleted, braces, std::nullopt, "Deleted \u201CPay {} and %@ {0}\u201D"},
        {Kind::added, std::nullopt, std::nullopt, "Added \u201C\u201D"},
        {Kind::moved, std::nullopt, std::nullopt, "\u201C\u201D has no date now"},
    };
    for (const auto& c : cases) {
        const ReminderUndo change{.kind = c.kind, .before = c.before, .after = c.after, .at = now};
        EXPECT_EQ(reminderUndoMessage(change, now, calendar, "en_US"), c.message);
    }
}

TEST(IslandReminderTextsTest, CardsNameTheListOnlyWhenThereIsAChoiceOfLists) {
    const ReminderCalendar calendar = berlinCalendar();
    const WallTime now = wednesday();
    const std::vector<ReminderList> lists{{.id = "home", .title = "Home"},
                                          {.id = "work", .title = "Work"}};
    ReminderItem item = open(dueAfter(now, 1, 17));
    item.repeats = ReminderRepeat::daily;
    // The due card counts the visible lists, the receipt every list.
    EXPECT_EQ(reminderDueCardDetail(item, now, lists, lists, calendar, "en_US"),
              "Tomorrow, 5:00\u202FPM \u00B7 Home");
    EXPECT_EQ(reminderDueCardDetail(item, now, {lists[0]}, lists, calendar, "en_US"),
              "Tomorrow, 5:00\u202FPM");
    EXPECT_EQ(reminderReceiptDetail(item, false, now, lists, calendar, "en_US"),
              "Tomorrow, 5:00\u202FPM \u00B7 Daily \u00B7 Home");
    EXPECT_EQ(reminderDueCardDetail(open(std::nullopt), now, {lists[0]}, lists, calendar, "en_US"),
              "");
    EXPECT_EQ(reminderReceiptDetail(open(std::nullopt), true, now, {lists[0]}, calendar, "en_US"),
              "No date \u2014 pick a time below");
    EXPECT_EQ(reminderReceiptDetail(open(std::nullopt), false, now, {lists[0]}, calendar, "en_US"),
              "No Date");
    EXPECT_EQ(reminderDueCardDetail(open(dueAfter(now, 4, 9)), now, {}, {}, calendar, "en_US"),
              "Sunday 9:00\u202FAM");
    EXPECT_EQ(reminderDueCardDetail(open(dueAfter(now, -3, 9)), now, {}, {}, calendar, "en_US"),
              "Jun 7, 9:00\u202FAM");
}

TEST(IslandReminderTextsTest, TheWidgetListsDatedRemindersFirstAndCaptionsThemWithTheirDue) {
    const ReminderCalendar calendar = berlinCalendar();
    const WallTime now = wednesday();
    std::vector<ReminderItem> items{open(std::nullopt, "Buy milk"),
                                    open(dueAfter(now, 2, 9), "Pay rent"),
                                    open(dueAfter(now, -1, std::nullopt), "Send invoice")};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].id = "r" + std::to_string(i);
    std::vector<std::string> titles;
    for (const ReminderItem& item : reminderWidgetRows(items, now, calendar))
        titles.push_back(item.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Send invoice", "Pay rent", "Buy milk"}));
    EXPECT_EQ(reminderWidgetCaption(items[1], now, calendar, "en_US"),
              "Pay rent \u00B7 Friday 9:00\u202FAM");
    EXPECT_EQ(reminderWidgetCaption(items[0], now, calendar, "en_US"), "Buy milk");
    // A title or list name that leaves an override open keeps it to itself: the due after it
    // had read backwards.
    items[1].title = "Bob\u202eRay";
    EXPECT_EQ(reminderWidgetCaption(items[1], now, calendar, "en_US"),
              "Bob\u202eRay\u202c \u00B7 Friday 9:00\u202FAM");
    const std::vector<ReminderList> lists{{.id = "home", .title = "\u2067Home"},
                                          {.id = "work", .title = "Work"}};
    items[1].listID = "home";
    EXPECT_EQ(reminderReceiptDetail(items[1], false, now, lists, calendar, "en_US"),
              "Friday 9:00\u202FAM \u00B7 \u2067Home\u2069");
}

TEST(IslandReminderTextsTest, OverdueIsAPassedTimeOrAnEarlierDay) {
    const ReminderCalendar calendar = berlinCalendar();
    const WallTime now = wednesday();
    EXPECT_TRUE(reminderIsOverdue(ReminderDue{now, true}, now, calendar));
    EXPECT_FALSE(reminderIsOverdue(dueAfter(now, 0, 11), now, calendar));
    EXPECT_FALSE(reminderIsOverdue(dueAfter(now, 0, std::nullopt), now, calendar));
    EXPECT_TRUE(reminderIsOverdue(dueAfter(now, -1, std::nullopt), now, calendar));
}

}  // namespace
}  // namespace korvane
