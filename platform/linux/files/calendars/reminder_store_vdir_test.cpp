// The vdir reminders adapter over the files other programs write: lists with their names,
// colours and accounts, reminders with dates in every form iCalendar has, alarms at a place,
// rules of their own, cancelled to-dos, text that is no UTF-8, and files that are too large, are
// no calendar, are too many or hold more to-dos than their own; a save that changes one property
// and keeps the rest of the file as written, its properties before its alarms; the modes of the
// files it makes and of those it changes; ids that point outside the reminders folder.

#include "platform/linux/files/calendars/reminder_store_vdir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "platform/linux/files/internal/vdir_folder.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string todoFile(const std::string& lines) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other "
           "tool//EN\r\nBEGIN:VTODO\r\nUID:u\r\n" +
           lines + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of the file's first to-do that stand after its first alarm and outside every alarm:
// none where its properties come before its alarms.
std::vector<std::string> linesAfterAlarms(const std::string& text) {
    std::vector<std::string> after;
    std::istringstream lines(text);
    bool alarmSeen = false;
    int alarmDepth = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        if (line == "END:VTODO")
            break;
        if (line == "BEGIN:VALARM") {
            alarmSeen = true;
            ++alarmDepth;
        } else if (line == "END:VALARM") {
            --alarmDepth;
        } else if (alarmSeen && alarmDepth == 0) {
            after.push_back(line);
        }
    }
    return after;
}

fs::perms modeOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::mask;
}

// The process's umask for one test: 022, under which a program that makes its files as any
// program does gets 0644 and 0755.
struct Umask {
    explicit Umask(mode_t mask) : previous(::umask(mask)) {}
    ~Umask() { ::umask(previous); }
    mode_t previous;
};

struct VdirReminders {
    explicit VdirReminders(std::size_t maxReminders = 20'000,
                           std::size_t maxFileBytes = internal::kMaxVdirFileBytes)
        : store(queue, VdirReminderStoreOptions{.root = folder.path() / "reminders",
                                                .consentFile = folder.path() / "consent",
                                                .maxReminders = maxReminders,
                                                .maxFileBytes = maxFileBytes}) {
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
    std::vector<ReminderStoreItem> completedSince(WallTime since) {
        std::vector<ReminderStoreItem> found;
        store.fetchCompleted(since, [&](std::vector<ReminderStoreItem> items) { found = items; });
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
    EXPECT_EQ(
        reminders.store.lists(),
        (std::vector<ReminderStoreList>{
            {"home", "home", std::nullopt, std::nullopt, true},
            {"office/work", "Work", ReminderStoreColor{1.0, 128 / 255.0, 0.0}, "office", true}}));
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
    EXPECT_EQ(utc->due, (ReminderStoreDate{
                            .year = 2026, .month = 6, .day = 11, .hour = 15, .timeZone = "UTC"}));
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

TEST(VdirReminderStoreTest, APriorityOutsideZeroToNineReadsAsNoneAndTheRestAsBefore) {
    VdirReminders reminders;
    const struct {
        const char* written;
        int read;
    } priorities[] = {{"0", 0},
                      {"1", 1},
                      {"9", 9},
                      {"10", 0},
                      {"-1", 0},
                      {"255", 0},
                      {"2147483647", 0},
                      {"05", 5},
                      {"+5", 5},
                      {"-0", 0},
                      // 2^32 + 5 and 2^64 + 5, which are no 5 whatever their number's width.
                      {"4294967301", 0},
                      {"18446744073709551621", 0}};
    for (const auto& priority : priorities) {
        SCOPED_TRACE(priority.written);
        const std::string line = std::string("PRIORITY:") + priority.written + "\r\n";
        reminders.write("home/r.ics",
                        todoFile("SUMMARY:Pay rent\r\nDUE;VALUE=DATE:20260611\r\n" + line));
        auto item = reminders.store.item("home/r.ics");
        ASSERT_TRUE(item);
        EXPECT_EQ(item->priority, priority.read);
        EXPECT_EQ(item->title, "Pay rent");
        EXPECT_EQ(item->due, (ReminderStoreDate{.year = 2026, .month = 6, .day = 11}));

        // A save that changes something else keeps the priority as the file wrote it.
        item->title = "Pay the rent";
        ASSERT_TRUE(reminders.store.save(*item));
        EXPECT_NE(fileText(reminders.root() / "home/r.ics").find(line), std::string::npos);
        EXPECT_EQ(reminders.store.item("home/r.ics")->priority, priority.read);
    }
}

TEST(VdirReminderStoreTest, ASaveChangesWhatChangedAndKeepsTheRestAsWritten) {
    VdirReminders reminders;
    const std::string keptProperties =
        "X-OTHER-TOOL;LABEL=keep:yes\r\n"
        "CATEGORIES:home,errands\r\n"
        "DESCRIPTION:A long note that another program folded over two lines of the f\r\n"
        " ile, as iCalendar lets it\r\n"
        "RRULE:FREQ=MONTHLY;BYDAY=MO;BYSETPOS=1\r\n";
    const std::string keptAlarm =
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nPROXIMITY:ARRIVE\r\n"
        "TRIGGER;VALUE=DATE-TIME:20260611T140000Z\r\nEND:VALARM\r\n";
    reminders.write("home/r.ics", todoFile("SUMMARY:Old title\r\n" + keptProperties + keptAlarm));
    auto item = reminders.store.item("home/r.ics");
    ASSERT_TRUE(item);
    item->title = "New title";
    ASSERT_TRUE(reminders.store.save(*item));
    const std::string renamed = fileText(reminders.root() / "home/r.ics");
    EXPECT_NE(renamed.find(keptProperties), std::string::npos) << renamed;
    EXPECT_NE(renamed.find(keptAlarm), std::string::npos) << renamed;
    EXPECT_NE(renamed.find("SUMMARY:New title\r\n"), std::string::npos);
    EXPECT_EQ(renamed.find("Old title"), std::string::npos);

    item = reminders.store.item("home/r.ics");
    item->due = ReminderStoreDate{
        .year = 2026, .month = 6, .day = 12, .hour = 9, .timeZone = "Europe/Berlin"};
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

TEST(VdirReminderStoreTest, ACancelledToDoIsNeverOpenAndStaysCancelledWhenEdited) {
    VdirReminders reminders;
    // As `todoman cancel` leaves a to-do: only its STATUS changed, its due and alarm still there.
    reminders.write("home/cancelled.ics",
                    todoFile("SUMMARY:Call the bank\r\nDUE:20260611T150000Z\r\nSTATUS:CANCELLED\r\n"
                             "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"));
    reminders.write("home/open.ics", todoFile("SUMMARY:Buy milk\r\nSTATUS:NEEDS-ACTION\r\n"));
    const auto open = reminders.incomplete();
    ASSERT_EQ(open.size(), 1u) << "a cancelled to-do is not open, so it never alerts";
    EXPECT_EQ(open[0].id, "home/open.ics");
    EXPECT_TRUE(reminders.completedSince(WallTime{}).empty())
        << "nor is it listed among the reminders done";

    auto cancelled = reminders.store.item("home/cancelled.ics");
    ASSERT_TRUE(cancelled);
    EXPECT_TRUE(cancelled->completed);
    cancelled->title = "Call the bank again";
    ASSERT_TRUE(reminders.store.save(*cancelled));
    EXPECT_NE(fileText(reminders.root() / "home/cancelled.ics").find("STATUS:CANCELLED\r\n"),
              std::string::npos);
    EXPECT_EQ(reminders.incomplete().size(), 1u);
}

TEST(VdirReminderStoreTest, WrittenPropertiesStandBeforeTheToDosAlarms) {
    VdirReminders reminders;
    const WallTime five(std::chrono::seconds(1'781'276'400));  // 2026-06-12T15:00:00Z
    ReminderStoreItem timed{
        .listID = "home",
        .title = "Call mom",
        .due =
            ReminderStoreDate{
                .year = 2026, .month = 6, .day = 12, .hour = 17, .timeZone = "Europe/Berlin"},
        .alarms = {{.kind = ReminderStoreAlarm::Kind::absolute, .date = five}},
    };
    fs::create_directories(reminders.root() / "home");
    const auto made = reminders.store.save(timed);
    ASSERT_TRUE(made);
    const fs::path file = reminders.root() / made->id;
    EXPECT_EQ(linesAfterAlarms(fileText(file)), std::vector<std::string>{}) << fileText(file);

    auto moved = *made;
    moved.title = "Call mom back";
    moved.alarms = {{.kind = ReminderStoreAlarm::Kind::absolute, .date = five + 1h}};
    ASSERT_TRUE(reminders.store.save(moved));
    EXPECT_EQ(linesAfterAlarms(fileText(file)), std::vector<std::string>{}) << fileText(file);

    reminders.write("home/other.ics",
                    todoFile("SUMMARY:Water the plants\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                             "TRIGGER;VALUE=DATE-TIME:20260611T140000Z\r\nEND:VALARM\r\n"));
    auto other = reminders.store.item("home/other.ics");
    ASSERT_TRUE(other);
    other->title = "Water the garden";
    ASSERT_TRUE(reminders.store.save(*other));
    const std::string edited = fileText(reminders.root() / "home/other.ics");
    EXPECT_EQ(linesAfterAlarms(edited), std::vector<std::string>{}) << edited;
}

TEST(VdirReminderStoreTest, AnEditChangesTheVeryToDoTheProgramWasGiven) {
    const std::string own = "BEGIN:VTODO\r\nUID:u\r\nSUMMARY:Old title\r\nEND:VTODO\r\n";
    const std::string stray = "SUMMARY:Stray\r\nEND:VTODO\r\n";
    const struct {
        const char* name;
        std::string todos;
    } cases[] = {
        {.name = "a to-do inside an event before the file's own",
         .todos = "BEGIN:VEVENT\r\nUID:e\r\nDTSTART:20260611T090000Z\r\nBEGIN:VTODO\r\n" + stray +
                  "END:VEVENT\r\n" + own},
        {.name = "a stray BEGIN that reads as no to-do", .todos = "BEGIN: VTODO\r\n" + stray + own},
        {.name = "a BEGIN with a parameter", .todos = "BEGIN;X-A=1:VTODO\r\n" + stray + own},
        {.name = "a to-do repeated inside the file's own",
         .todos = "BEGIN:VTODO\r\nUID:u\r\nSUMMARY:Old title\r\nBEGIN:VTODO\r\n" + stray +
                  "END:VTODO\r\n"},
        {.name = "a changed occurrence holding a to-do, first",
         .todos = "BEGIN:VTODO\r\nUID:u\r\nRECURRENCE-ID:20260601T090000Z\r\nBEGIN:VTODO\r\n" +
                  stray + "END:VTODO\r\n" + own},
    };
    for (const auto& c : cases) {
        VdirReminders reminders;
        reminders.write("home/r.ics",
                        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other tool//EN\r\n" + c.todos +
                            "END:VCALENDAR\r\n");
        auto item = reminders.store.item("home/r.ics");
        ASSERT_TRUE(item) << c.name;
        EXPECT_EQ(item->title, "Old title") << c.name;
        item->title = "New title";
        const auto saved = reminders.store.save(*item);
        ASSERT_TRUE(saved) << c.name;
        EXPECT_EQ(saved->title, "New title") << c.name;
        EXPECT_EQ(reminders.store.item("home/r.ics")->title, "New title") << c.name;
        const std::string text = fileText(reminders.root() / "home/r.ics");
        EXPECT_EQ(text.find("Old title"), std::string::npos) << c.name << "\n" << text;
        EXPECT_NE(text.find(stray), std::string::npos) << c.name << ": the other to-do is kept";
    }
}

TEST(VdirReminderStoreTest, ASaveAnswersWithWhatTheFileHoldsOrIsRefused) {
    const struct {
        const char* name;
        std::string title;
        std::optional<std::string> reads;  // none: refused
    } cases[] = {
        {.name = "blanks at the ends, which iCalendar readers drop",
         .title = " Buy milk\t",
         .reads = "Buy milk"},
        {.name = "a pasted line break", .title = "Call\r\nmom", .reads = "Call\nmom"},
        {.name = "a pasted NUL, which no iCalendar text holds",
         .title = std::string("Call\0mom", 8),
         .reads = std::nullopt},
    };
    for (const auto& c : cases) {
        VdirReminders reminders;
        const std::string written = todoFile("SUMMARY:Call dad\r\n");
        reminders.write("home/r.ics", written);
        auto item = reminders.store.item("home/r.ics");
        ASSERT_TRUE(item) << c.name;
        item->title = c.title;
        const auto saved = reminders.store.save(*item);
        const auto added = reminders.store.save({.listID = "home", .title = c.title});
        if (c.reads) {
            ASSERT_TRUE(saved) << c.name;
            EXPECT_EQ(saved->title, *c.reads) << c.name;
            EXPECT_EQ(reminders.store.item("home/r.ics")->title, *c.reads) << c.name;
            ASSERT_TRUE(added) << c.name;
            EXPECT_EQ(added->title, *c.reads) << c.name;
            continue;
        }
        ASSERT_FALSE(saved) << c.name;
        EXPECT_EQ(saved.error().code, "reminder-store.unwritable") << c.name;
        EXPECT_EQ(fileText(reminders.root() / "home/r.ics"), written) << c.name;
        EXPECT_FALSE(added) << c.name;
        EXPECT_EQ(reminders.incomplete().size(), 1u) << c.name << ": no new file either";
    }
}

TEST(VdirReminderStoreTest, ASaveItCouldNotReadBackIsRefusedAndLeavesTheFilesAsTheyWere) {
    // Files read up to 2 KiB; another program's note fills one to 200 bytes under that.
    constexpr std::size_t kBound = 2048;
    const std::string head = todoFile("SUMMARY:Call dad\r\nDESCRIPTION:");
    const std::string written = todoFile("SUMMARY:Call dad\r\nDESCRIPTION:" +
                                         std::string(kBound - 200 - head.size(), 'n') + "\r\n");
    ASSERT_EQ(written.size(), kBound - 200 + 2);
    const struct {
        const char* name;
        bool edit;  // else a new reminder
        std::string title;
        std::optional<std::string> notes;
        bool saved;
    } cases[] = {
        {.name = "an edit that stays within the bound",
         .edit = true,
         .title = "Call mom",
         .saved = true},
        {.name = "an edit that takes the file past it",
         .edit = true,
         .title = "Call mom " + std::string(300, 't'),
         .saved = false},
        {.name = "a new reminder within the bound",
         .edit = false,
         .title = "New",
         .notes = std::string(1500, 'x'),
         .saved = true},
        {.name = "a new reminder past it",
         .edit = false,
         .title = "New",
         .notes = std::string(kBound, 'x'),
         .saved = false},
    };
    for (const auto& c : cases) {
        VdirReminders reminders(20'000, kBound);
        reminders.write("home/r.ics", written);
        ReminderStoreItem change{.listID = "home", .title = c.title, .notes = c.notes};
        if (c.edit) {
            auto item = reminders.store.item("home/r.ics");
            ASSERT_TRUE(item) << c.name;
            change = *item;
            change.title = c.title;
        }
        korvane::testing::LogCapture log("Reminders");
        const auto saved = reminders.store.save(change);
        if (c.saved) {
            ASSERT_TRUE(saved) << c.name << ": " << saved.error().code;
            EXPECT_EQ(saved->title, c.title) << c.name;
            EXPECT_EQ(reminders.store.item(saved->id)->title, c.title) << c.name;
            continue;
        }
        ASSERT_FALSE(saved) << c.name;
        EXPECT_EQ(saved.error().code, "reminder-store.too-large") << c.name;
        EXPECT_NE(saved.error().message.find("too large"), std::string::npos) << c.name;
        EXPECT_EQ(fileText(reminders.root() / "home/r.ics"), written) << c.name;
        EXPECT_EQ(reminders.incomplete().size(), 1u) << c.name << ": no other file is made";
        EXPECT_FALSE(log.messages().empty()) << c.name << ": the refusal is logged";
    }
}

TEST(VdirReminderStoreTest, TextThatIsNoUtf8ReadsWithReplacementCharacters) {
    VdirReminders reminders;
    reminders.write("home/displayname", "Caf\xE9 list\n");
    const std::string latin1 = "SUMMARY:Caf\xE9 order\r\n";
    reminders.write("home/r.ics", todoFile(latin1 + "DESCRIPTION:\xFF\xFE note\r\n"));
    reminders.write("home/cut.ics", todoFile("SUMMARY:Euro \xE2\x82\r\n"));
    const auto items = reminders.incomplete();
    ASSERT_EQ(items.size(), 2u);
    const auto* order = reminders.byId(items, "home/r.ics");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->title, "Caf\xEF\xBF\xBD order");
    EXPECT_EQ(order->notes, "\xEF\xBF\xBD\xEF\xBF\xBD note");
    EXPECT_EQ(reminders.byId(items, "home/cut.ics")->title, "Euro \xEF\xBF\xBD");
    EXPECT_EQ(reminders.store.lists().front().title, "Caf\xEF\xBF\xBD list");

    auto item = reminders.store.item("home/r.ics");
    item->due = ReminderStoreDate{.year = 2026, .month = 6, .day = 12};
    ASSERT_TRUE(reminders.store.save(*item));
    EXPECT_NE(fileText(reminders.root() / "home/r.ics").find(latin1), std::string::npos)
        << "a title the save does not change stays as the file wrote it";
}

TEST(VdirReminderStoreTest, TheFilesAndFoldersItMakesArePrivateAndOthersKeepTheirModes) {
    const Umask mask(022);
    VdirReminders reminders;
    fs::remove_all(reminders.root());
    fs::remove(reminders.folder.path() / "consent");
    std::optional<std::string> failure{"not answered"};
    reminders.store.requestAccess([&](std::optional<std::string> error) { failure = error; });
    ASSERT_EQ(failure, std::nullopt);
    EXPECT_EQ(modeOf(reminders.root()), fs::perms::owner_all);
    EXPECT_EQ(modeOf(reminders.root() / "reminders"), fs::perms::owner_all);
    EXPECT_EQ(modeOf(reminders.root() / "reminders/displayname"), kOwnerOnlyFilePermissions);
    EXPECT_EQ(modeOf(reminders.folder.path() / "consent"), kOwnerOnlyFilePermissions);
    const auto mine = reminders.store.save({.listID = "reminders", .title = "Buy milk"});
    ASSERT_TRUE(mine);
    EXPECT_EQ(modeOf(reminders.root() / mine->id), kOwnerOnlyFilePermissions);

    // Another calendar program's list and files, as it made them.
    reminders.write("shared/r.ics", todoFile("SUMMARY:Shared\r\n"));
    reminders.write("shared/group.ics", todoFile("SUMMARY:Group\r\n"));
    fs::permissions(reminders.root() / "shared/group.ics", fs::perms(0640));
    const fs::perms folderMode = modeOf(reminders.root() / "shared");
    for (const char* id : {"shared/r.ics", "shared/group.ics"}) {
        const fs::perms before = modeOf(reminders.root() / id);
        auto item = reminders.store.item(id);
        ASSERT_TRUE(item) << id;
        item->title += " (edited)";
        ASSERT_TRUE(reminders.store.save(*item)) << id;
        EXPECT_EQ(modeOf(reminders.root() / id), before) << id;
    }
    EXPECT_EQ(modeOf(reminders.root() / "shared/r.ics"), fs::perms(0644));
    const auto added = reminders.store.save({.listID = "shared", .title = "New"});
    ASSERT_TRUE(added);
    EXPECT_EQ(modeOf(reminders.root() / added->id), kOwnerOnlyFilePermissions);
    EXPECT_EQ(modeOf(reminders.root() / "shared"), folderMode);
}

TEST(VdirReminderStoreTest, LeavesOutTooLargeFilesAndRemindersPastTheCount) {
    VdirReminders reminders(3);
    reminders.write("home/huge.ics",
                    todoFile("DESCRIPTION:" + std::string(17 << 20, 'x') + "\r\n"));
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
