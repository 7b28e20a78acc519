// The Reminders page as a user meets it: the Reminders tab opens the page over the island, where
// the screen shows what the page draws, and the page asks for access first and then says its list
// is empty; a typed phrase shows its due while it is typed and, added, lands under Tomorrow, in the
// list below the new-reminder field, as a .ics file in the reminders folder that is still there
// after a restart; its check circle completes it and Undo brings it back. The page's window takes
// the keyboard over the island: Escape there first clears what was typed, then closes the window
// and folds the island. A reminder due a minute ahead drops the due card from the folded island at
// its minute, and Done there completes it. The reminder shortcut, held while speaking, adds a
// spoken reminder. Return on a scope tile chooses it with the keyboard kept there.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/keyboard_walk.h"
#include "app/journeys/testing/user_input.h"
#include "platform/testing/pulse_audio_server.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kProgram = "Korvane";
// The Reminders page's window over the island's page area is this high.
constexpr int kRemindersPageHeight = 268;

class IslandRemindersJourney : public Journey {
protected:
    // The texts of the reminders' .ics files under the reminders folder, one per file.
    std::vector<std::string> reminderFiles() {
        std::vector<std::string> texts;
        const fs::path root = home() / ".local" / "share" / "reminders";
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(root, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().extension() != ".ics")
                continue;
            std::ifstream in(it->path());
            std::stringstream text;
            text << in.rdbuf();
            texts.push_back(text.str());
        }
        return texts;
    }
    // The text of the one reminder file whose text holds `sign`; none while there is none.
    std::optional<std::string> reminderFileWith(const std::string& sign) {
        for (const std::string& text : reminderFiles())
            if (text.find(sign) != std::string::npos)
                return text;
        return std::nullopt;
    }

    // Opens the island and its Reminders page from the band's tab; true once `sign` shows and
    // the screen shows what the page's window over the island draws.
    bool openTheRemindersPage(const std::string& sign) {
        if (!islandOpen() && !hoverIslandOpen())
            return false;
        if (!clickNamed("Reminders") || !waitForShownNamed(sign))
            return false;
        std::optional<ShownWindow> page;
        return waitFor(
                   [&] { return (page = windowOverTheIsland(kRemindersPageHeight)).has_value(); },
                   "the Reminders page lies over the island") &&
               waitForDrawnOnScreen(*page, "the Reminders page");
    }
    // On the access card: connects; true once the new-reminder field shows.
    bool connectToReminders() {
        return clickNamed("Connect to Reminders") && waitForShownNamed("New Reminder");
    }
    // Clicks into the new-reminder field, which gives the page's window the keyboard, and types
    // `phrase` on it.
    bool typeIntoTheField(const std::string& phrase) {
        if (!clickNamed("New Reminder"))
            return false;
        std::this_thread::sleep_for(300ms);
        input().typeOnTheDesktopKeyboard(phrase);
        return alive("typing a reminder");
    }
    bool pressReturn() {
        input().typeOnTheDesktopKeyboard("\n");
        return alive("Return in the field");
    }
};

TEST_F(IslandRemindersJourney, ATypedReminderIsKeptAcrossARestartCompletedAndBroughtBack) {
    ASSERT_TRUE(openTheRemindersPage("Connect to Reminders"));
    note("the Reminders page asks for access first");
    ASSERT_TRUE(connectToReminders());
    // The empty list says so, to a screen reader as well.
    EXPECT_TRUE(waitForShownNamed("Nothing to remember"));

    ASSERT_TRUE(typeIntoTheField("call Ann tomorrow at 5"));
    // While it is typed, the when chip shows the due the phrase gives: tomorrow at 17:00.
    EXPECT_TRUE(waitFor(
        [&] {
            return accessibleShows(kProgram, "omorrow") &&
                   (accessibleShows(kProgram, "5:00") || accessibleShows(kProgram, "17:00"));
        },
        "the field previews tomorrow at 17:00"));
    ASSERT_TRUE(pressReturn());
    ASSERT_TRUE(waitForShownNamed("Call Ann"));
    EXPECT_TRUE(waitForText("Tomorrow"));
    // The list starts below the field: once the list has glided to the new row, the row and its
    // heading stand under the field, not behind it.
    const auto field = accessibleFrame(kProgram, "New Reminder");
    ASSERT_TRUE(field);
    for (const char* shown : {"Tomorrow", "Call Ann"}) {
        const auto frame = stillFrameOf([&] { return accessibleFrame(kProgram, shown); }, shown);
        ASSERT_TRUE(frame);
        EXPECT_GE(frame->y, field->y + field->height) << shown << " is drawn under the field";
    }
    note("added under Tomorrow, below the field");

    std::optional<std::string> file;
    ASSERT_TRUE(waitFor([&] { return (file = reminderFileWith("SUMMARY:Call Ann")).has_value(); },
                        "the reminder is written as a .ics file"));
    EXPECT_NE(file->find("BEGIN:VTODO"), std::string::npos) << *file;
    EXPECT_NE(file->find("T170000"), std::string::npos) << "due at 17:00: " << *file;

    // After a restart the page shows it again, read from its file.
    ASSERT_TRUE(restartProgram());
    ASSERT_TRUE(openTheRemindersPage("Call Ann"));
    note("the reminder is still there after a restart");

    // Its check circle completes it; the undo bar's Undo brings it back. The circle is clicked
    // once it stands still. On a starved machine the row's Reschedule and Delete buttons, shown
    // as the pointer arrives, can stand over the circle until the row is laid out again, and take
    // the click (the quick times open, the circle stays as it was): a user whose circle did not
    // flip clicks it again, so the journey does too while the reminder still shows.
    for (int attempt = 0; attempt < 3 && accessibleFrame(kProgram, "Call Ann"); ++attempt) {
        if (attempt > 0)
            note("the check circle left the reminder as it was; it is clicked again");
        // The check circle, inside the row after the row's own action of that name.
        ASSERT_TRUE(clickLastNamed("Mark as Completed"));
        for (auto waited = 0ms; waited < 4s && accessibleFrame(kProgram, "Call Ann");
             waited += 200ms)
            std::this_thread::sleep_for(200ms);
    }
    ASSERT_TRUE(waitForShownNamed("Call Ann", false));
    EXPECT_TRUE(waitFor(
        [&] {
            const auto text = reminderFileWith("SUMMARY:Call Ann");
            return text && text->find("STATUS:COMPLETED") != std::string::npos;
        },
        "the file says the reminder is completed"));
    ASSERT_TRUE(clickNamed("Undo"));
    ASSERT_TRUE(waitForShownNamed("Call Ann"));
    EXPECT_TRUE(waitFor(
        [&] {
            const auto text = reminderFileWith("SUMMARY:Call Ann");
            return text && text->find("STATUS:COMPLETED") == std::string::npos;
        },
        "the file says the reminder is open again"));
    note("completed and brought back with Undo");

    // A screen reader's user, the island opened by its shortcut and the pointer away, completes it
    // through its row's action.
    ASSERT_TRUE(leaveIslandFolded());
    ASSERT_TRUE(toggleIslandByShortcut());
    ASSERT_TRUE(waitFor([&] { return islandOpen(); }, "the island opens by its shortcut"));
    movePointerAway();
    ASSERT_TRUE(pressThroughTheBus("Reminders"));
    ASSERT_TRUE(pressNamedAction("Call Ann", "Mark as Completed"));
    ASSERT_TRUE(waitForShownNamed("Call Ann", false));
    EXPECT_TRUE(waitFor(
        [&] {
            const auto text = reminderFileWith("SUMMARY:Call Ann");
            return text && text->find("STATUS:COMPLETED") != std::string::npos;
        },
        "the file says the reminder is completed by the screen reader's action"));
    finish();
}

TEST_F(IslandRemindersJourney, ThePagesWindowTakesTheKeyboardAndEscapeClosesIt) {
    ASSERT_TRUE(openTheRemindersPage("Connect to Reminders"));
    ASSERT_TRUE(connectToReminders());
    // Typed on the desktop's keyboard, which the island's own panel never takes: the keys reach
    // the field through the page's window, whose preview of the phrase shows its day.
    ASSERT_TRUE(typeIntoTheField("buy milk tomorrow"));
    ASSERT_TRUE(waitFor([&] { return accessibleShows(kProgram, "omorrow"); },
                        "the typed phrase previews its day"));
    note("the page's window has the keyboard");

    // The first Escape clears the field and leaves the window; the second closes it, and the
    // island, which the window no longer holds open, folds.
    input().typeOnTheDesktopKeyboard("\x1b");
    ASSERT_TRUE(waitFor([&] { return !accessibleShows(kProgram, "omorrow"); },
                        "Escape clears what was typed"));
    EXPECT_TRUE(accessibleFrame(kProgram, "New Reminder").has_value())
        << "the window stays after the first Escape";
    ASSERT_TRUE(alive("Escape in the field"));
    input().typeOnTheDesktopKeyboard("\x1b");
    ASSERT_TRUE(waitForShownNamed("New Reminder", false));
    EXPECT_TRUE(waitFor([&] { return !islandOpen(); }, "the island folds"));
    note("Escape closed the page's window and folded the island");
    EXPECT_TRUE(reminderFiles().empty()) << "nothing typed was added";
    finish();
}

// From the keyboard, as a screen reader hears each key: Return on a scope tile of the sidebar
// chooses it and keeps the keyboard on it, where the keyboard went nowhere as the tiles were made
// anew for the choice.
TEST_F(IslandRemindersJourney, ReturnOnAScopeTileChoosesItAndKeepsTheKeyboardThere) {
    ASSERT_TRUE(openTheRemindersPage("Connect to Reminders"));
    ASSERT_TRUE(connectToReminders());
    ASSERT_TRUE(clickNamed("New Reminder")) << "a click into the field gives the page the keyboard";
    KeyboardWalk keys(*this);
    ASSERT_TRUE(keys.pressUntil({"Shift_L", "Tab"}, {"push button", "Scheduled"}, 20));
    ASSERT_TRUE(
        keys.press({"Return"}, {.role = "push button", .name = "Scheduled", .selected = true}));
    ASSERT_TRUE(keys.press({"Shift_L", "Tab"},
                           {.role = "push button", .name = "Today", .selected = false}));
    ASSERT_TRUE(keys.press({"Return"}, {.role = "push button", .name = "Today", .selected = true}));
    finish();
}

TEST_F(IslandRemindersJourney, AReminderDueAMinuteAheadDropsTheDueCardAtItsMinute) {
    ASSERT_TRUE(openTheRemindersPage("Connect to Reminders"));
    ASSERT_TRUE(connectToReminders());
    ASSERT_TRUE(typeIntoTheField("stretch in 1 minute"));
    ASSERT_TRUE(pressReturn());
    ASSERT_TRUE(waitForShownNamed("Stretch"));
    // A click on the desktop takes the keyboard from the page, and the island folds as the
    // pointer stays away.
    input().clickAt(640, 600);
    ASSERT_TRUE(leaveIslandFolded());

    // At its minute the folded island drops the due card with the reminder and its Done button.
    ASSERT_TRUE(waitFor([&] { return accessibleFrame(kProgram, "Done").has_value(); }, 100s,
                        "the due card drops at the reminder's minute"));
    EXPECT_TRUE(accessibleShows(kProgram, "Stretch"));
    note("the due card came down");
    // Clicked once the card has come down and stands still.
    ASSERT_TRUE(clickNamed("Done"));
    EXPECT_TRUE(waitFor(
        [&] {
            const auto text = reminderFileWith("SUMMARY:Stretch");
            return text && text->find("STATUS:COMPLETED") != std::string::npos;
        },
        "Done completes the reminder in its file"));
    finish();
}

TEST_F(IslandRemindersJourney, TheReminderShortcutAddsASpokenReminder) {
    ASSERT_TRUE(openTheRemindersPage("Connect to Reminders"));
    ASSERT_TRUE(connectToReminders());
    ASSERT_TRUE(leaveIslandFolded());

    // Ctrl+Alt+Super+R, held while speaking.
    for (const char* key : {"Control_L", "Alt_L", "Super_L", "r"})
        input().press(key);
    std::this_thread::sleep_for(600ms);
    const auto spoken = desktop().audio().speak("buy milk tomorrow");
    std::this_thread::sleep_for(300ms);
    for (const char* key : {"r", "Super_L", "Alt_L", "Control_L"})
        input().release(key);
    ASSERT_TRUE(spoken) << "espeak-ng could not speak into the microphone";
    // What the recogniser made of the synthetic voice varies; a reminder of it is what counts.
    std::optional<std::string> file;
    ASSERT_TRUE(waitFor([&] { return (file = reminderFileWith("SUMMARY:")).has_value(); },
                        "the spoken reminder is written as a .ics file"));
    const std::size_t summary = file->find("SUMMARY:");
    note("the spoken reminder was added: " +
         file->substr(summary, file->find('\r', summary) - summary));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
