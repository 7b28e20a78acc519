// The Meetings page from the island: its Meetings tab lays the page's own window over the island's
// page area, where the screen shows what the page draws, and folding the island closes it. A
// meeting recorded from the page shows in the meeting session panel, whose Notes, Transcript and
// Setup tabs the user goes through before stopping it; a screen reader reads them as tabs, the
// chosen one selected; the session's label editor gives the keyboard back to what opened it as
// Escape closes it, and from there Tab reaches the tabs and the arrows switch them.

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/keyboard_walk.h"

namespace korvane::journeys {
namespace {

using MeetingsJourney = Journey;

// A tool of the Transcript tab a screen reader is offered while a meeting records (Copy
// Transcript waits for a finished line and is left out until then, as it is dimmed).
constexpr const char* kTranscriptTool =
    "Capture the screen so the assistant can see the task on it";

TEST_F(MeetingsJourney, OpensOverTheIslandAndClosesAsTheIslandFolds) {
    const std::optional<ShownWindow> page = openMeetingsFromTheIsland();
    ASSERT_TRUE(page);
    ASSERT_TRUE(foldIslandWithMeetings(*page));
    note("the Meetings page closed with the island");
    // Opened again, the page comes back in a window of its own.
    const std::optional<ShownWindow> again = openMeetingsFromTheIsland();
    ASSERT_TRUE(again);
    EXPECT_NE(again->id, page->id);
    ASSERT_TRUE(foldIslandWithMeetings(*again));
    finish();
}

// How the session panel's tabs read on the bus: each one's role, and "selected" after the one
// that reads so.
std::string tabsRead() {
    std::string read;
    for (const char* tab : {"Notes", "Transcript", "Setup"}) {
        const std::optional<BusObject> object = accessibleObject("Korvane", tab);
        read += std::string(read.empty() ? "" : ", ") + tab + ": " +
                (!object ? "none" : object->role + (object->selected ? " selected" : ""));
    }
    return read;
}

TEST_F(MeetingsJourney, RecordsAMeetingFromThePageAndGoesThroughItsTabs) {
    const std::optional<ShownWindow> page = openMeetingsFromTheIsland();
    ASSERT_TRUE(page);
    ASSERT_TRUE(clickNamed("Record a Meeting"));
    // The page follows the recording: its row is being recorded, and the session panel shows it
    // on its Transcript tab, with the transcript's tools.
    ASSERT_TRUE(waitForText("Recording"));
    ASSERT_TRUE(waitForShownNamed(kTranscriptTool));
    note("recording from the Meetings page");

    // Each tab shows its own content and drops the one before; the tabs read as tabs, the
    // chosen one selected.
    const auto readAsChosen = [&](const std::string& chosen) {
        std::string expected;
        for (const char* tab : {"Notes", "Transcript", "Setup"})
            expected += std::string(expected.empty() ? "" : ", ") + tab + ": page tab" +
                        (tab == chosen ? " selected" : "");
        std::string read;
        const bool heard = waitFor([&] { return (read = tabsRead()) == expected; },
                                   "the tabs read \"" + expected + "\"");
        if (!heard)
            fail("The tabs read \"" + read + "\"");
        return heard;
    };
    EXPECT_TRUE(readAsChosen("Transcript"));
    ASSERT_TRUE(clickNamed("Setup"));
    ASSERT_TRUE(waitForShownNamed("Save as My Defaults"));
    ASSERT_TRUE(waitForShownNamed(kTranscriptTool, false));
    EXPECT_TRUE(readAsChosen("Setup"));
    ASSERT_TRUE(clickNamed("Notes"));
    ASSERT_TRUE(waitForShownNamed("Save as My Defaults", false));
    EXPECT_TRUE(readAsChosen("Notes"));
    ASSERT_TRUE(clickNamed("Transcript"));
    ASSERT_TRUE(waitForShownNamed(kTranscriptTool));
    EXPECT_TRUE(readAsChosen("Transcript"));
    note("went through the Setup, Notes and Transcript tabs");

    // From the keyboard, once the label editor gave the page the keyboard: its Escape gives it
    // back to Label This Session, Tab reaches the chosen tab, and the arrows choose the one
    // beside it, which keeps the keyboard.
    KeyboardWalk keys(*this);
    const auto tab = [](const char* name) {
        return HeardFocus{.role = "page tab", .name = name, .selected = true};
    };
    ASSERT_TRUE(clickNamed("Label This Session"));
    ASSERT_TRUE(keys.heard({"text", "Series Name"})) << "the label editor takes the keyboard";
    ASSERT_TRUE(keys.press({"Escape"}, {"push button", "Label This Session"}))
        << "Escape closes the editor and gives the keyboard back to what opened it";
    ASSERT_TRUE(keys.pressUntil({"Tab"}, tab("Transcript"), 40));
    ASSERT_TRUE(keys.press({"Right"}, tab("Setup")));
    ASSERT_TRUE(keys.press({"Left"}, tab("Transcript")));
    ASSERT_TRUE(waitForShownNamed(kTranscriptTool)) << "Left shows the Transcript tab";
    ASSERT_TRUE(keys.press({"Left"}, tab("Notes")));
    ASSERT_TRUE(keys.press({"Right"}, tab("Transcript")));
    ASSERT_TRUE(keys.press({"Right"}, tab("Setup")));
    ASSERT_TRUE(waitForShownNamed("Save as My Defaults")) << "Right shows the Setup tab";

    // Stopped, the list offers to record a meeting again.
    ASSERT_TRUE(clickNamed("Stop"));
    ASSERT_TRUE(waitForShownNamed("Record a Meeting"));
    note("the recording stopped");
    // The page has the keyboard, which keeps the island open as the pointer leaves: Escape,
    // with nothing of the page left to close, closes it with the island.
    input().chordOnTheDesktopKeyboard({"Escape"});
    EXPECT_TRUE(
        waitFor([&] { return !islandOpen(); }, "Escape closes the page and folds the island"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
