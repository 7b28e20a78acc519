// The assistant: its panel opens and closes on its shortcut, moves by a drag from its header
// and stays put on a tap there, and its header's More card opens and closes; the ask bar opens
// on right Shift pressed twice, takes a typed question, answers it or shows why it cannot,
// refuses a picture for the on-device model with the keyboard back in its field and the way to
// the settings, and closes on Escape.
// A session the user saved earlier is found in the panel's session list, renamed in place, filed
// under a new label from its menu, ticked, deleted and put back, and its row's actions are found
// and run by a screen reader. The header's cards and the ask bar's list of chats are walked from
// the keyboard as a screen reader hears them. The panel resizes from its corners.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/keyboard_walk.h"
#include "app/journeys/testing/user_input.h"
#include "assistant/sessions/assistant_session_json.h"
#include "assistant/sessions/assistant_session_record.h"
#include "core/files/atomic_file.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using UserJourney = Journey;

TEST_F(UserJourney, AssistantPanelAndAskBarOpenAnswerAndClose) {
    ASSERT_TRUE(openAssistantPanel());
    note("assistant panel open");
    // A tap on the header's free middle, as a touchpad clicks, leaves the panel where it is while
    // the pointer goes on; a drag from there moves it. A move begun by the tap would have the
    // panel follow the pointer through the second glide too. (Qt can deliver a release that came
    // at once after its press behind the pointer's next motions, which may carry the panel along
    // part of the first glide.)
    const auto panel = windowTitled("AI Assistant");
    ASSERT_TRUE(panel);
    const auto panelFrame = [&]() -> std::optional<ScreenRect> {
        const auto shown = windowTitled("AI Assistant");
        return shown ? std::optional<ScreenRect>(shown->frame) : std::nullopt;
    };
    const int headerX = panel->frame.x + panel->frame.width * 45 / 100;
    const int headerY = panel->frame.y + 25;
    input().tapAt(headerX, headerY);
    input().glideTo(headerX + 60, headerY + 120);
    const auto afterTap = stillFrameOf(panelFrame, "the panel after a tap");
    ASSERT_TRUE(afterTap);
    input().glideTo(headerX + 120, headerY + 240);
    const auto afterGlide = stillFrameOf(panelFrame, "the panel as the pointer goes on");
    ASSERT_TRUE(afterGlide);
    EXPECT_EQ(afterGlide->x, afterTap->x) << "the panel followed the pointer after a tap";
    EXPECT_EQ(afterGlide->y, afterTap->y) << "the panel followed the pointer after a tap";
    const int dragX = afterGlide->x + afterGlide->width * 45 / 100;
    const int dragY = afterGlide->y + 25;
    input().dragFrom(dragX, dragY, dragX - 120, dragY + 80);
    EXPECT_TRUE(waitFor(
        [&] {
            const auto moved = panelFrame();
            return moved && moved->x <= afterGlide->x - 100 && moved->y >= afterGlide->y + 60;
        },
        "a drag from the panel's header moves the panel"));
    note("the panel stayed put on a tap and moved by a drag");
    // The header's chips open their cards under them, and a second press closes them.
    ASSERT_TRUE(clickNamed("More"));
    EXPECT_TRUE(waitForText("Compact Mode"));
    ASSERT_TRUE(clickNamed("More"));
    EXPECT_TRUE(waitForText("Compact Mode", false));
    note("more card opened and closed");
    // A row of the card runs its action and closes the card; the card unloads without reading
    // its model after it has gone.
    const auto beforeRow = program().outputMark();
    ASSERT_TRUE(clickNamed("More"));
    ASSERT_TRUE(clickNamed("Reset Panel Layout"));
    EXPECT_TRUE(waitForText("Compact Mode", false));
    EXPECT_FALSE(program().printed("TypeError", beforeRow)) << program().outputTail(20);
    note("a row of the more card ran and closed it");
    ASSERT_TRUE(closeAssistantPanel());
    note("assistant panel closed");

    const auto bar = openAskBar();
    ASSERT_TRUE(bar);
    note("ask bar open");
    EXPECT_TRUE(ask("What is the capital of France?"));
    ASSERT_TRUE(alive("asking in the ask bar"));
    // The chat answers with the on-device model, which sees no pictures: the bar says so, gives
    // the keyboard the click took back to the question's field, and leads to the settings where
    // another model is picked.
    ASSERT_TRUE(clickNamed("Capture Screen"));
    EXPECT_TRUE(waitForText("The on-device model can't see screenshots."));
    EXPECT_TRUE(KeyboardWalk(*this).heard({"text", "Ask Korvane"}))
        << "the refused capture left the keyboard on its button";
    ASSERT_TRUE(clickNamed("Open Settings"));
    EXPECT_TRUE(waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                        "Open Settings in the ask bar opens the settings window"));
    ASSERT_TRUE(closeAskBar(*bar));
    note("ask bar closed");
    finish();
}

// A drag from a corner of the panel, along its edge near the corner where its rounding leaves the
// edge straight, resizes it both ways: its corners took no press.
TEST_F(UserJourney, TheAssistantPanelResizesFromItsCorners) {
    ASSERT_TRUE(openAssistantPanel());
    const auto panelFrame = [&]() -> std::optional<ScreenRect> {
        const auto shown = windowTitled("AI Assistant");
        return shown ? std::optional<ScreenRect>(shown->frame) : std::nullopt;
    };
    const auto before = stillFrameOf(panelFrame, "the panel");
    ASSERT_TRUE(before);
    // On the right edge, 14 pixels above the bottom: inside the corner's grip.
    const int x = before->x + before->width - 2;
    const int y = before->y + before->height - 14;
    input().dragFrom(x, y, x + 60, y + 40);
    EXPECT_TRUE(waitFor(
        [&] {
            const auto now = panelFrame();
            return now && now->width >= before->width + 40 && now->height >= before->height + 25;
        },
        "a drag from the bottom-right corner widens and heightens the panel"));
    ASSERT_TRUE(closeAssistantPanel());
    finish();
}

// From the keyboard, as a screen reader hears each key: the header's More card and model card,
// opened with Return, take the keyboard on their first row (the More card's rows read as menu
// items); Down, Up and Tab walk their rows,
// round at the ends and never on to the controls behind the card; Esc closes each with the
// keyboard back on its chip. In the ask bar the list of earlier chats takes the keyboard in its
// search, and Esc closes it with the keyboard back in the question's field.
TEST_F(UserJourney, TheHeaderCardsAndTheListOfChatsAreWalkedFromTheKeyboard) {
    ASSERT_TRUE(openAssistantPanel());
    ASSERT_TRUE(waitForShownNamed("More"));
    KeyboardWalk keys(*this);
    ASSERT_TRUE(keys.pressUntil({"Tab"}, {"push button", "More"}, 30));
    ASSERT_TRUE(keys.press({"Return"}, {"menu item", "Compact Mode"}))
        << "the More card takes the keyboard on its first row that can be pressed";
    ASSERT_TRUE(keys.press({"Down"}, {"menu item", "Hide the Conversation"}));
    ASSERT_TRUE(keys.press({"Shift_L", "Tab"}, {"menu item", "Compact Mode"}));
    ASSERT_TRUE(keys.press({"Up"}, {"menu item", "Assistant Settings…"}))
        << "Up from the first row goes round to the last";
    ASSERT_TRUE(keys.press({"Tab"}, {"menu item", "Compact Mode"}))
        << "Tab from the last row goes round to the first, not on behind the card";
    ASSERT_TRUE(keys.press({"Escape"}, {"push button", "More"}));
    ASSERT_TRUE(waitForShownNamed("Compact Mode", false)) << "Esc closes the More card";

    ASSERT_TRUE(keys.pressUntil({"Shift_L", "Tab"}, {"push button", "Model for this mode"}, 10));
    const std::optional<BusObject> firstModel = keys.pressOn({"Return"});
    ASSERT_TRUE(firstModel) << "Return opens the model card with the keyboard in it";
    ASSERT_TRUE(keys.press({"Up"}, {"push button", "Manage Models…"}));
    ASSERT_TRUE(keys.press({"Down"}, {"push button", firstModel->name}));
    ASSERT_TRUE(keys.press({"Escape"}, {"push button", "Model for this mode"}));
    ASSERT_TRUE(waitForShownNamed("Manage Models…", false)) << "Esc closes the model card";
    ASSERT_TRUE(closeAssistantPanel());

    const std::optional<ShownWindow> bar = openAskBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(keys.heard({"text", "Ask Korvane"}));
    ASSERT_TRUE(keys.pressUntil({"Tab"}, {"push button", "Chat History"}, 20));
    ASSERT_TRUE(keys.press({"space"}, {"text", "Search Chats"}));
    ASSERT_TRUE(keys.press({"Escape"}, {"text", "Ask Korvane"}))
        << "Esc closes the list of chats with the keyboard back in the field";
    ASSERT_TRUE(closeAskBar(*bar));
    finish();
}

// A user whose archive already holds one saved session of the panel's mode.
class SavedSessionJourney : public Journey {
protected:
    void SetUp() override {
        AssistantSessionRecord saved;
        saved.id = Uuid::random();
        saved.mode = AssistantMode::liveAnswers;
        saved.startedAt =
            std::chrono::time_point_cast<WallTime::duration>(std::chrono::system_clock::now() - 2h);
        saved.endedAt = saved.startedAt + 20min;
        saved.title = "Quarterly planning";
        saved.lines.push_back({AssistantSessionLine::Kind::them,
                               "Let us go through the numbers for the next quarter.",
                               saved.startedAt + 1min, std::nullopt});
        sessionID = saved.id.toString();
        std::filesystem::create_directories(archive().parent_path());
        const auto written = writeFileAtomically(archive(), encodeAssistantSessionArchive({saved}));
        ASSERT_TRUE(written.ok());
        Journey::SetUp();
    }

    std::filesystem::path archive() const {
        return home() / ".local/share/Korvane/assistant-sessions.json";
    }

    std::string archiveText() const {
        std::ifstream file(archive());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string sessionID;
};

TEST_F(SavedSessionJourney, ASavedSessionIsSearchedRenamedLabelledTickedDeletedAndPutBack) {
    ASSERT_TRUE(openAssistantPanel());
    ASSERT_TRUE(clickNamed("Show or Hide the Session List"));
    ASSERT_TRUE(waitForText("Quarterly planning"));

    ASSERT_TRUE(clickNamed("Search Sessions"));
    input().type("quarterly");
    ASSERT_TRUE(waitForText("Quarterly planning"));
    note("searched");

    // Renamed from its menu: the search no longer finds it.
    ASSERT_TRUE(clickNamed("Quarterly planning", {}, 3));
    ASSERT_TRUE(clickNamed("Rename…"));
    input().chord({"Control_L", "a"});
    input().type("Budget review\n");
    ASSERT_TRUE(waitForText("No sessions match “quarterly”."));
    ASSERT_TRUE(clickNamed("Clear the Search"));
    ASSERT_TRUE(waitForText("Budget review"));
    note("renamed");

    // Labelled from its menu: the picker takes a new series name, and the row shows its chip.
    ASSERT_TRUE(clickNamed("Budget review", {}, 3));
    ASSERT_TRUE(clickNamed("Labels…"));
    ASSERT_TRUE(waitForText("Series Name"));
    input().type("Planning\n");
    input().tap("Escape");
    ASSERT_TRUE(waitForText("Series Name", false));
    ASSERT_TRUE(waitForText("Planning"));
    note("labelled");

    // A screen reader's user, the pointer away, finds the row's actions and runs them: Label This
    // Session opens the label picker, Rename the name's field, Delete takes the session away.
    movePointerAway();
    ASSERT_TRUE(offersNamedActions("Budget review", {"Rename", "Label This Session", "Delete"}));
    EXPECT_FALSE(accessibleOffers("Korvane", "Budget review", {"Unlink Meeting"}))
        << "a session filed under no meeting has none to unlink";
    ASSERT_TRUE(pressNamedAction("Budget review", "Label This Session"));
    ASSERT_TRUE(waitForText("Series Name"));
    input().tap("Escape");
    ASSERT_TRUE(waitForText("Series Name", false));
    ASSERT_TRUE(pressNamedAction("Budget review", "Rename"));
    EditableText renamed("Korvane");
    ASSERT_TRUE(waitFor([&] { return renamed.read() == std::string("Budget review"); },
                        "Rename opens the name's field with the keyboard in it"));
    input().tap("Escape");
    ASSERT_TRUE(offersNamedActions("Budget review", {"Rename"})) << "Escape left the field open";
    ASSERT_TRUE(pressNamedAction("Budget review", "Delete"));
    ASSERT_TRUE(waitForShownNamed("Budget review", false)) << "Delete left the session";
    ASSERT_TRUE(clickNamed("Undo"));
    ASSERT_TRUE(waitForText("Budget review"));
    note("a screen reader's row actions");

    // Ticked in select mode, deleted after the confirmation, then put back.
    ASSERT_TRUE(clickNamed("Select"));
    ASSERT_TRUE(waitForText("Selected: 0"));
    ASSERT_TRUE(clickNamed("Budget review"));
    ASSERT_TRUE(waitForText("Selected: 1"));
    // The toolbar's and then the question's Delete, after the row's own action of that name.
    ASSERT_TRUE(clickLastNamed("Delete"));
    ASSERT_TRUE(waitForText("Delete the selected sessions?"));
    ASSERT_TRUE(clickLastNamed("Delete"));
    ASSERT_TRUE(waitForText("Deleted: 1"));
    ASSERT_TRUE(waitForText("Budget review", false));
    EXPECT_EQ(archiveText().find(sessionID), std::string::npos) << "deleted, yet still on disk";
    note("deleted");
    ASSERT_TRUE(clickNamed("Undo"));
    ASSERT_TRUE(waitForText("Budget review"));
    note("put back");
    ASSERT_TRUE(closeAssistantPanel());
    finish();
    // The archive written at the end holds the session under its new name.
    const std::string written = archiveText();
    EXPECT_NE(written.find(sessionID), std::string::npos);
    EXPECT_NE(written.find("Budget review"), std::string::npos);
    EXPECT_NE(written.find("Planning"), std::string::npos);
}

}  // namespace
}  // namespace korvane::journeys
