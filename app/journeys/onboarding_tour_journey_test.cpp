// A new user's first start: the first-run window greets them with the three pillars, and Continue
// walks through the tour, where each step's film plays (the journey waits for the films' beats as
// the program logs them), a card chooses another film, and on the island step the hint turns into
// a confirmation once the user opens the island; and the same tour walked from the keyboard, to
// the set-up step, which asks only for what this desktop can refuse, and on to the practice step
// and back to the first, as a screen reader hears it.

#include <algorithm>
#include <cctype>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/keyboard_walk.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

class OnboardingTourJourney : public Journey {
protected:
    bool closesWelcomeAtStart() const override { return false; }
    // The films log each beat at the debug level.
    std::string logLevel() const override { return "debug"; }

    // Waits until the film `demo` shows `beat` after the output mark `mark`.
    bool seesBeat(const std::string& demo, int beat, std::size_t mark) {
        const std::string line = "Film " + demo + " shows beat " + std::to_string(beat);
        if (program().waitForLine(line, 60s, mark))
            return true;
        fail("the " + demo + " film did not reach beat " + std::to_string(beat));
        return false;
    }
    bool continueTo(const std::string& title, const std::string& button = "Continue") {
        return clickNamed(button) && waitForText(title);
    }
};

TEST_F(OnboardingTourJourney, TheTourPlaysEachStepsFilm) {
    ASSERT_TRUE(waitFor([&] { return windowTitled("Welcome to Korvane").has_value(); },
                        "the first-run window opens at the first start"));

    std::size_t mark = program().outputMark();
    ASSERT_TRUE(continueTo("Speak anywhere you type", "Get Started"));
    EXPECT_TRUE(seesBeat("dictate", 1, mark));
    mark = program().outputMark();
    ASSERT_TRUE(clickNamed("Translate Dictation"));
    EXPECT_TRUE(seesBeat("translate", 0, mark));
    EXPECT_TRUE(seesBeat("translate", 1, mark));

    mark = program().outputMark();
    ASSERT_TRUE(continueTo("Select text, press a key"));
    EXPECT_TRUE(seesBeat("correct", 2, mark));

    mark = program().outputMark();
    ASSERT_TRUE(continueTo("Meet the AI Assistant"));
    EXPECT_TRUE(seesBeat("ask", 1, mark));

    mark = program().outputMark();
    ASSERT_TRUE(continueTo("Point at the top of the screen to open it."));
    // The tour's first stop comes after the island has opened in the film.
    EXPECT_TRUE(seesBeat("island", 3, mark));
    ASSERT_TRUE(hoverIslandOpen());
    EXPECT_TRUE(waitForText("You opened the Island."));
    EXPECT_TRUE(leaveIslandFolded());
    finish();
}

// Without a mouse: Return starts the tour, Tab reaches the second film's card and Space plays
// it, and Tab goes on past Back to Skip Tour, which Space presses.
TEST_F(OnboardingTourJourney, TheTourIsWalkedFromTheKeyboardAlone) {
    ASSERT_TRUE(waitFor([&] { return windowTitled("Welcome to Korvane").has_value(); },
                        "the first-run window opens at the first start"));
    ASSERT_TRUE(waitForText("Get Started"));
    std::size_t mark = program().outputMark();
    input().tap("Return");
    ASSERT_TRUE(waitForText("Speak anywhere you type")) << "Return presses Get Started";
    ASSERT_TRUE(seesBeat("dictate", 1, mark));

    mark = program().outputMark();
    input().tap("Tab");  // the Dictate card
    input().tap("Tab");  // the Translate Dictation card
    input().tap("space");
    EXPECT_TRUE(seesBeat("translate", 1, mark)) << "Space on the second card plays its film";

    input().tap("Tab");  // Back
    input().tap("Tab");  // Skip Tour
    input().tap("space");
    EXPECT_TRUE(waitForText("Get ready to dictate")) << "Space on Skip Tour goes to the set-up";
    // The set-up asks for what this desktop can refuse, the microphone; not for the shortcuts'
    // accessibility, which nothing here asks the user for.
    EXPECT_TRUE(waitForText("Microphone: Done"));
    EXPECT_TRUE(waitForText("Accessibility", false))
        << "the set-up lists accessibility, which this desktop never asks for";
    finish();
}

// Without a mouse, as a screen reader hears each key: the window opens with the keyboard on Get
// Started, which Return presses; Skip Tour leads to the set-up, whose Optional says whether its
// rows are open as Space opens and closes them, and its Continue to the practice step, whose
// editor has the keyboard, with nothing unnamed holding it around the editor; Edit Selection, which
// needs the AI model and so shows no editor, keeps the keyboard on its chip, where letters typed
// then go nowhere (the hidden editor took them); Back, pressed down to the first step, leaves the
// keyboard on Get Started there, which Return presses.
TEST_F(OnboardingTourJourney, ThePracticeStepAndBackToTheFirstAreWalkedFromTheKeyboard) {
    ASSERT_TRUE(waitFor([&] { return windowTitled("Welcome to Korvane").has_value(); },
                        "the first-run window opens at the first start"));
    ASSERT_TRUE(waitForText("Get Started"));
    KeyboardWalk keys(*this);
    // The window opens with the keyboard on the first step's one control.
    ASSERT_TRUE(keys.heard({"push button", "Get Started"}));
    input().tap("Return");
    ASSERT_TRUE(waitForText("Speak anywhere you type")) << "Return presses Get Started";
    ASSERT_TRUE(keys.pressUntil({"Tab"}, {"link", "Skip Tour"}, 10));
    ASSERT_TRUE(keys.press({"space"}, {"push button", "Continue"}))
        << "the keyboard goes on to Continue as Skip Tour hides";
    ASSERT_TRUE(waitForText("Get ready to dictate"));
    // Optional says whether its rows are open, and Space opens and closes them.
    const auto optional = [](bool open) {
        return HeardFocus{.role = "push button", .name = "Optional", .expanded = open};
    };
    ASSERT_TRUE(keys.pressUntil({"Shift_L", "Tab"}, optional(false), 10));
    ASSERT_TRUE(keys.press({"space"}, optional(true)));
    ASSERT_TRUE(keys.press({"space"}, optional(false)));
    ASSERT_TRUE(keys.pressUntil({"Tab"}, {"push button", "Continue"}, 10));
    ASSERT_TRUE(keys.press({"Return"}, {"text", "Practice Editor"}))
        << "the practice step's editor takes the keyboard";
    // Nothing unnamed holds the keyboard around the editor: the stack of pages and the editor's
    // scroll area read as an unnamed panel and pane that had it.
    for (const BusObject& focused : accessibleFocusChain("Korvane"))
        EXPECT_FALSE(focused.name.empty()) << "an unnamed " << focused.role << " has the keyboard";

    ASSERT_TRUE(keys.press({"Shift_L", "Tab"},
                           {.role = "push button", .name = "Edit Selection", .checked = false}));
    ASSERT_TRUE(
        keys.press({"space"}, {.role = "push button", .name = "Edit Selection", .checked = true}))
        << "the chip keeps the keyboard as its exercise shows no editor";
    ASSERT_TRUE(waitForText("This one needs the AI model."));
    // Letters typed there land nowhere; Shift+Tab, typed after them, is heard from the chip.
    for (const char* letter : {"a", "b", "c"})
        input().chordOnTheDesktopKeyboard({letter});
    ASSERT_TRUE(keys.press({"Shift_L", "Tab"}, {"push button", "Correct Selection"}));
    ASSERT_TRUE(keys.press({"Tab"}, {"push button", "Edit Selection"}));

    ASSERT_TRUE(keys.pressUntil({"Tab"}, {"push button", "Back"}, 10));
    // Back step by step, from the seventh: the keyboard stays on it, until on the first step Back
    // turns off and the keyboard goes on to Get Started.
    for (int step = 6; step >= 1; --step) {
        ASSERT_TRUE(keys.press({"space"}, {"push button", step > 1 ? "Back" : "Get Started"}));
        ASSERT_TRUE(waitForText("Step " + std::to_string(step) + " of"));
    }
    ASSERT_TRUE(waitForText("Speak anywhere you type", false));
    input().chordOnTheDesktopKeyboard({"Return"});
    EXPECT_TRUE(waitForText("Speak anywhere you type")) << "Return presses Get Started";
    finish();
}

// The practice step hands its editor the keyboard as it shows: a dictation started with the real
// key at once, without a click into the editor first, lands there; and so does one after the
// shortcut row of "Change Shortcut…" was opened and closed.
TEST_F(OnboardingTourJourney, APracticeDictationLandsInTheEditorWithoutAClick) {
    ASSERT_TRUE(waitFor([&] { return windowTitled("Welcome to Korvane").has_value(); },
                        "the first-run window opens at the first start"));
    ASSERT_TRUE(continueTo("Speak anywhere you type", "Get Started"));
    ASSERT_TRUE(continueTo("Get ready to dictate", "Skip Tour"));
    ASSERT_TRUE(continueTo("Try it now"));

    EditableText editor("Korvane");
    ASSERT_TRUE(waitFor([&] { return editor.read().has_value(); }, "the practice editor shows"));
    const auto dictation = dictate("hello world", [&] { return editor.read(); });
    ASSERT_TRUE(dictation) << "the dictation did not land in the practice editor";
    EXPECT_TRUE(std::any_of(dictation->text.begin(), dictation->text.end(),
                            [](unsigned char c) { return std::isalpha(c); }))
        << "the editor got \"" << printable(dictation->text) << "\"";

    // "Change Shortcut…" opens the dictation shortcut's row; once Escape closes it the next
    // dictation lands in the editor too.
    ASSERT_TRUE(clickNamed("Change Shortcut…"));
    input().tap("Escape");
    const auto next = dictate("hello world", [&] { return editor.read(); });
    EXPECT_TRUE(next) << "after the shortcut row closed the dictation did not land in the editor";
    finish();
}

}  // namespace
}  // namespace korvane::journeys
