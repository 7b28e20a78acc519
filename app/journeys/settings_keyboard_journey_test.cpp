// The settings window and the windows it opens, worked from the keyboard alone as a screen reader
// hears them after every key: the window opens with the keyboard in its search field, and each
// Down and Up in its list of panes gives the keyboard to the row it chose; the Add Model sheet
// opens with the keyboard on its first control, closes on Escape from any of its controls and on
// Cancel with the keyboard back on Add Model, and goes with the settings window; the sheet of a
// new template closes on Escape with the keyboard back on Add Template…; the calendar's
// explainer closes on Escape with the keyboard back on the button that opened it; About closes on
// Escape and Ctrl+W; and the assistant panel, stepped behind the settings window, closed and
// opened again by its shortcut comes in front of the settings window and takes its keys.

#include <algorithm>
#include <string>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/keyboard_walk.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

constexpr const char* kSettings = "Korvane Settings";

// The position of the window titled `title` among the program's windows, bottom first; -1 when
// none is shown.
int stackPlaceOf(const std::vector<ShownWindow>& windows, const std::string& title) {
    const auto found = std::find_if(windows.begin(), windows.end(),
                                    [&](const ShownWindow& w) { return w.title == title; });
    return found == windows.end() ? -1 : static_cast<int>(found - windows.begin());
}

class SettingsKeyboardJourney : public Journey {
protected:
    // Opens the settings window with its shortcut; it has the keyboard in its search field.
    bool openSettingsFromTheKeyboard(KeyboardWalk& keys) {
        input().chord({"Control_L", "Alt_L", "d"});
        return waitFor([&] { return windowTitled(kSettings).has_value(); },
                       "Ctrl+Alt+D opens the settings window") &&
               keys.heard({"text", "Search"});
    }
    // From the search field, the pane `pane` by Tab and Down.
    bool walkToPane(KeyboardWalk& keys, const char* pane) {
        return keys.press({"Tab"}, {"list item", "General"}) &&
               keys.pressUntil({"Down"}, {"list item", pane}, 12);
    }
};

}  // namespace

TEST_F(SettingsKeyboardJourney, TheListOfPanesAnnouncesTheRowEachDownMovesTo) {
    KeyboardWalk keys(*this);
    ASSERT_TRUE(openSettingsFromTheKeyboard(keys)) << "the settings window opens on its search";
    ASSERT_TRUE(keys.press({"Tab"}, {"list item", "General"}));
    // Each Down and Up gives the keyboard to the row it moved to, the chosen one.
    for (const char* pane : {"Island", "Dictation", "Selected Text", "AI Assistant"})
        ASSERT_TRUE(keys.press({"Down"}, {.role = "list item", .name = pane, .selected = true}));
    ASSERT_TRUE(
        keys.press({"Up"}, {.role = "list item", .name = "Selected Text", .selected = true}));
    finish();
}

TEST_F(SettingsKeyboardJourney, TheAddModelSheetTakesTheKeyboardClosesOnEscapeAndGivesItBack) {
    KeyboardWalk keys(*this);
    ASSERT_TRUE(openSettingsFromTheKeyboard(keys));
    ASSERT_TRUE(walkToPane(keys, "Engine Models"));
    const HeardFocus addModel{"push button", "Add Model"};
    ASSERT_TRUE(keys.pressUntil({"Tab"}, addModel, 40));
    const auto openTheSheet = [&] {
        return keys.press({"space"}, {"combo box", "Provider"}) &&
               waitFor([&] { return windowTitled("Add Model").has_value(); },
                       "Space on Add Model opens the sheet");
    };
    // Escape closes it from each of its controls, and the keyboard is on Add Model again.
    for (const HeardFocus& control :
         {HeardFocus{"combo box", "Provider"}, HeardFocus{"text", "Model Name"},
          HeardFocus{"text", "Port"}, HeardFocus{"push button", "Cancel"}}) {
        ASSERT_TRUE(openTheSheet()) << "the sheet opens with the keyboard on its provider";
        ASSERT_TRUE(keys.pressUntil({"Tab"}, control, 20));
        ASSERT_TRUE(keys.press({"Escape"}, addModel)) << "Escape on " << control.name;
        EXPECT_TRUE(waitFor([&] { return !windowTitled("Add Model").has_value(); },
                            "Escape on " + control.name + " closes the sheet"));
    }
    ASSERT_TRUE(openTheSheet());
    ASSERT_TRUE(keys.pressUntil({"Tab"}, {"push button", "Cancel"}, 20));
    ASSERT_TRUE(keys.press({"space"}, addModel)) << "Cancel gives the keyboard back";
    EXPECT_TRUE(
        waitFor([&] { return !windowTitled("Add Model").has_value(); }, "Cancel closes the sheet"));

    // Closed with the window it was asked from, the sheet goes too.
    ASSERT_TRUE(openTheSheet());
    view().closeWindow(windowTitled(kSettings)->id);
    EXPECT_TRUE(waitFor([&] { return !windowTitled(kSettings).has_value(); },
                        "the settings window closes"));
    EXPECT_TRUE(waitFor([&] { return !windowTitled("Add Model").has_value(); },
                        "the sheet goes with the settings window"));
    finish();
}

TEST_F(SettingsKeyboardJourney, ATemplatesSheetAndTheCalendarExplainerGiveTheKeyboardBackOnEscape) {
    KeyboardWalk keys(*this);
    ASSERT_TRUE(openSettingsFromTheKeyboard(keys));
    ASSERT_TRUE(walkToPane(keys, "AI Assistant"));
    const HeardFocus newTemplate{"push button", "Add Template\u2026"};
    ASSERT_TRUE(keys.pressUntil({"Tab"}, newTemplate, 60));
    ASSERT_TRUE(keys.press({"space"}, {"text", "Name"}))
        << "the template's sheet opens with the keyboard in its name";
    ASSERT_TRUE(keys.press({"Escape"}, newTemplate)) << "Escape gives the keyboard back";
    EXPECT_TRUE(waitFor([&] { return !windowTitled("New Template").has_value(); },
                        "Escape closes the template's sheet"));

    ASSERT_TRUE(keys.pressUntil({"Shift_L", "Tab"}, {"list item", "AI Assistant"}, 80));
    ASSERT_TRUE(keys.press({"Down"}, {"list item", "Calendar"}));
    const HeardFocus connect{"push button", "Connect My Calendar\u2026"};
    ASSERT_TRUE(keys.pressUntil({"Tab"}, connect, 20));
    ASSERT_TRUE(keys.press({"space"}, {"push button", "Continue"}))
        << "the explainer opens with the keyboard on Continue";
    ASSERT_TRUE(keys.press({"Escape"}, connect)) << "Escape gives the keyboard back";
    EXPECT_TRUE(waitForShownNamed("Connect Your Calendar", false));
    finish();
}

TEST_F(SettingsKeyboardJourney, AboutClosesOnEscapeAndOnCtrlW) {
    for (const auto& keysThatClose :
         {std::initializer_list<const char*>{"Escape"}, {"Control_L", "w"}}) {
        ASSERT_TRUE(pickFromTray("About Korvane"));
        ASSERT_TRUE(waitFor([&] { return windowTitled("About Korvane").has_value(); },
                            "About Korvane in the tray menu opens About"));
        KeyboardWalk keys(*this);
        ASSERT_TRUE(keys.pressUntil({"Tab"}, {"link", "Acknowledgements"}, 20));
        input().chordOnTheDesktopKeyboard(keysThatClose);
        EXPECT_TRUE(waitFor([&] { return !windowTitled("About Korvane").has_value(); },
                            "the keys close About"));
    }
    finish();
}

// The assistant panel steps behind the settings window while that has the keyboard. Closed there
// and opened again by its shortcut, after a shortcut's explanation was opened and closed, it
// stands in front of the settings window and takes the keys: it opened under it, and Tab and
// Space went on to the settings window's controls behind it.
TEST_F(SettingsKeyboardJourney, TheAssistantPanelOpenedAgainOverSettingsComesInFrontWithTheKeys) {
    KeyboardWalk keys(*this);
    const auto panelInFront = [&] {
        const auto shown = programWindows();
        return stackPlaceOf(shown, "AI Assistant") > stackPlaceOf(shown, kSettings);
    };
    ASSERT_TRUE(openAssistantPanel());
    ASSERT_TRUE(openSettingsFromTheKeyboard(keys));
    ASSERT_TRUE(waitFor([&] { return !panelInFront(); },
                        "the panel steps behind the settings window, which has the keyboard"));
    ASSERT_TRUE(walkToPane(keys, "Shortcut"));
    const HeardFocus about{"push button", "About AI Assistant"};
    ASSERT_TRUE(keys.pressUntil({"Tab"}, about, 60));
    ASSERT_TRUE(keys.press(
        {"space"},
        {.role = "label", .name = "Shows or hides the AI Assistant panel", .nameStarts = true}));
    ASSERT_TRUE(keys.press({"Escape"}, about));

    input().chord({"Control_L", "Alt_L", "h"});
    ASSERT_TRUE(waitFor([&] { return !windowTitled("AI Assistant").has_value(); },
                        "the shortcut closes the panel behind the settings window"));
    input().chord({"Control_L", "Alt_L", "h"});
    ASSERT_TRUE(waitFor([&] { return windowTitled("AI Assistant").has_value(); },
                        "the shortcut opens the panel again"));
    EXPECT_TRUE(waitFor(panelInFront, "the panel stands in front of the settings window"));
    const auto moved = keys.pressOn({"Tab"});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->window, "AI Assistant") << "Tab went on to " << described(moved);
    EXPECT_TRUE(panelInFront()) << "the panel went behind the settings window again";
    finish();
}

}  // namespace korvane::journeys
