// The vdir reminders adapter over the files other programs write: lists with their names,
// colours and accounts, reminders with dates in every form iCalendar has, alarms at a place,
// rules of their own, and files that are too large, are no calendar or are too many; a save that
// changes one property and keeps the rest of the file as written; ids that point outside the
// reminders folder.

#include "platform/linux/files/calendars/reminder_store_vdir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string todoFile(const std::string& lines) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other tool//EN\r\nBEGIN:VTODO\r\nUID:u\r\n" +
           lines + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct VdirReminders {
    explicit VdirReminders(std::size_t maxReminders = 20'000)
        : store(queue, VdirReminderStoreOptions{.root = folder.path() / "reminders",
                                                .consentFile = folder.path() / "consent",
                                                .maxReminders = maxReminders}) {
        fs::create_directories(root());
        std::ofstream(folder.path() / "consent") << "granted\n";
    }
    fs::path root() const { return folder.path() / "reminders"; }
    void write(const fs::path& relative, const std::string& text) {
        fs::create_directories((root() / relative).parent_path());
        std::ofstream(root() / relative, std::ios::binary) << text;
    }
    std::vector<ReminderStoreItem> incomplete() {
        std::vector<ReminderStoreItem> found;
        store.fetchIncomplete([&](std::vector<ReminderStoreItem> items) { found = items; });
        store.waitForWorkerForTest(korvane::testing::kEventDeadline);
        queue.runPending();
        return found;
    }
    const ReminderStoreItem* byId(const std::vector<ReminderStoreItem>& items,
                                  const std::string& id) {
        for (const auto& item : items)
            if (item.id == id)
                return &item;
        return nullptr;
    }

    testing::TempFolder folder;
    ManualScheduler queue;
    VdirReminderStore store;
};

TEST(VdirReminderStoreTest, ReadsListsWithTheirNamesColoursAndAccounts) {
    VdirReminders reminders;
    reminders.write("office/work/displayname", "Work\n");
    reminders.write("office/work/color", "#FF8000\n");
    reminders.write("home/color", "blue\n");
    reminders.write("home/a.ics", todoFile("SUMMARY:x\r\n"));
    EXPECT_EQ(reminders.store.lists(),
              (std::vector<ReminderStoreList>{
                  {"home", "home", std::nullopt, std::nullopt, true},
                  {"office/work", "Work", ReminderStoreColor{1.0, 128 / 255.0, 0.0}, "office",
                   true}}));
    EXPECT_EQ(reminders.store.defaultListID(), "home");
}

TEST(VdirReminderStoreTest, ReadsRemindersAsOtherProgramsWriteThem) {
    VdirReminders reminders;
    reminders.write("home/day.ics", todoFile("SUMMARY:Day\r\nDUE;VALUE=DATE:20260611\r\n"
                                             "PRIORITY:5\r\n"));
    reminders.write("home/utc.ics",
                    todoFile("DUE:20260611T150000Z\r\n"
                             "RRULE:FREQ=MONTHLY;BYMONTHDAY=1\r\n"
                             "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
                             "BEGIN:VALARM\r\nACTION:DISPLAY\r\nPROXIMITY:ARRIVE\r\n"
                             "TRIGGER;VALUE=DATE-TIME:20260611T140000Z\r\nEND:VALARM\r\n"));
    reminders.write("home/zoned.ics",
                    todoFile("SUMMARY:Zoned\r\n"
                             "DUE;TZID=/freeassociation.sourceforge.net/Tzfile/Europe/Berlin:"
                             "20260611T170000\r\n"));
    reminders.write("home/farfuture.ics", todoFile("SUMMARY:Far\r\nDUE:999991231\r\n"));
    reminders.write("home/done.ics", todoFile("SUMMARY:Done\r\nSTATUS:COMPLETED\r\n"
                                              "COMPLETED:20260610T080000Z\r\n"));
    reminders.write("home/event.ics",
                    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:e\r\n"
                    "DTSTART:20260611T090000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    korvane::testing::LogCapture log("Reminders");
    reminders.write("home/broken.ics", "not a calendar at all");

    const auto items = reminders.incomplete();
    ASSERT_EQ(items.size(), 4u) << "the completed one, the event and the broken file are left out";
    const auto* day = reminders.byId(items, "home/day.ics");
    ASSERT_TRUE(day);
    EXPECT_EQ(day->title, "Day");
    EXPECT_EQ(day->due, (ReminderStoreDate{.year = 2026, .month = 6, .day = 11}));
    EXPECT_EQ(day->priority, 5);
    EXPECT_EQ(day->listID, "home");

    const auto* utc = reminders.byId(items, "home/utc.ics");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->title, "") << "a reminder without a SUMMARY";
    EXPECT_EQ(utc->due, (ReminderStoreDate{.year = 2026, .month = 6, .day = 11, .hour = 15,
                                           .timeZone = "UTC"}));
    ASSERT_EQ(utc->alarms.size(), 2u);
    EXPECT_EQ(utc->alarms[0].kind, ReminderStoreAlarm::Kind::relative);
    EXPECT_EQ(utc->alarms[0].offsetSeconds, -900);
    EXPECT_EQ(utc->alarms[1].kind, ReminderStoreAlarm::Kind::location);
    ASSERT_EQ(utc->rules.size(), 1u);
    EXPECT_TRUE(utc->rules[0].hasDaysOfMonth);
    EXPECT_EQ(utc->rules[0].frequency, ReminderStoreRule::Frequency::monthly);

    const auto* zoned = reminders.byId(items, "home/zoned.ics");
    ASSERT_TRUE(zoned);
    EXPECT_EQ(zoned->due->timeZone, "Europe/Berlin");

    const auto* far = reminders.byId(items, "home/farfuture.ics");
    ASSERT_TRUE(far);
    EXPECT_FALSE(far->due) << "a due no calendar can hold reads as none";

    bool logged = false;
    for (const auto& line : log.messages())
        logged = logged || line.find("left out") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(VdirReminderStoreTest, ASaveChangesWhatChangedAndKeepsTheRestAsWritten) {
    VdirReminders reminders;
    const std::string kept =
        "X-OTHER-TOOL;LABEL=keep:yes\r\n"
        "CATEGORIES:home,errands\r\n"
        "DESCRIPTION:A long note that another program folded over two lines of the f\r\n"
        " ile, as iCalendar lets it\r\n"
        "RRULE:FREQ=MONTHLY;BYDAY=MO;BYSETPOS=1\r\n"
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nPROXIMITY:ARRIVE\r\n"
        "TRIGGER;VALUE=DATE-TIME:20260611T140000Z\r\nEND:VALARM\r\n";
    reminders.write("home/r.ics", todoFile("SUMMARY:Old title\r\n" + kept));
    auto item = reminders.store.item("home/r.ics");
    ASSERT_TRUE(item);
    item->title = "New title";
    ASSERT_TRUE(reminders.store.save(*item));
    const std::string renamed = fileText(reminders.root() / "home/r.ics");
    EXPECT_NE(renamed.find(kept), std::string::npos) << renamed;
    EXPECT_NE(renamed.find("SUMMARY:New title\r\n"), std::string::npos);
    EXPECT_EQ(renamed.find("Old title"), std::string::npos);

    item = reminders.store.item("home/r.ics");
    item->due = ReminderStoreDate{.year = 2026, .month = 6, .day = 12, .hour = 9,
                                  .timeZone = "Europe/Berlin"};
    ASSERT_TRUE(reminders.store.save(*item));
    item = reminders.store.item("home/r.ics");
    item->due->hour = 10;
    ASSERT_TRUE(reminders.store.save(*item));
    const std::string moved = fileText(reminders.root() / "home/r.ics");
    EXPECT_NE(moved.find("DUE;TZID=Europe/Berlin:20260612T100000"), std::string::npos) << moved;
    const auto zones = [&] {
        std::size_t count = 0;
        for (auto at = moved.find("BEGIN:VTIMEZONE"); at != std::string::npos;
             at = moved.find("BEGIN:VTIMEZONE", at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(zones(), 1u) << "the zone's description is added once";
    EXPECT_NE(moved.find("PROXIMITY:ARRIVE"), std::string::npos);
}

TEST(VdirReminderStoreTest, LeavesOutTooLargeFilesAndRemindersPastTheCount) {
    VdirReminders reminders(3);
    reminders.write("home/huge.ics", todoFile("DESCRIPTION:" + std::string(17 << 20, 'x') + "\r\n"));
    for (int i = 0; i < 5; ++i)
        reminders.write("work/" + std::to_string(i) + ".ics", todoFile("SUMMARY:n\r\n"));
    korvane::testing::LogCapture log("Reminders");
    EXPECT_EQ(reminders.incomplete().size(), 2u)
        << "the large file counts against the three and is left out; two more are read";
    EXPECT_GE(log.messages().size(), 2u) << "the large file and the count are logged";
}

TEST(VdirReminderStoreTest, RefusesIdsOutsideTheRemindersFolder) {
    VdirReminders reminders;
    reminders.write("home/a.ics", todoFile("SUMMARY:a\r\n"));
    EXPECT_FALSE(reminders.store.item("../consent"));
    EXPECT_FALSE(reminders.store.item("/etc/passwd"));
    EXPECT_FALSE(reminders.store.remove("home/../../consent"));
    ReminderStoreItem escaping;
    escaping.listID = "..";
    escaping.title = "x";
    EXPECT_FALSE(reminders.store.save(escaping));
    EXPECT_TRUE(fs::exists(reminders.folder.path() / "consent"));
}

TEST(VdirReminderStoreTest, AccessIsDeniedWhileTheFolderIsGone) {
    VdirReminders reminders;
    fs::remove_all(reminders.root());
    EXPECT_EQ(reminders.store.authorization(), ReminderStoreAuthorization::denied);
    EXPECT_TRUE(reminders.store.lists().empty());
}

}  // namespace
}  // namespace korvane::platform
