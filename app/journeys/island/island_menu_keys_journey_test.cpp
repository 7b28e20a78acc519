// The island's hold menus from the keyboard, as a screen reader hears them after every key. The
// island never takes the keyboard focus, but while one of its menus shows the program takes the
// keys it needs from the desktop: Escape closes the menu (Keep Awake, Lock Keyboard, Focus,
// Screen Recording), and the next Escape folds an island opened with its shortcut; the arrows
// walk a menu's controls and Return chooses one. A page a tool's hold opened (Timer,
// Screenshots, Colors) closes on Escape with the island. With no menu and an island the pointer
// opened, Escape is the focused program's again. The record menu's options read as toggles.

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/keyboard_walk.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

constexpr const char* kIsland = "Korvane";  // the program, as the bus names it

class IslandMenuKeysJourney : public Journey {
protected:
    // Holds the open island's tool `name` past the 0.4 s that make a hold, once it stands still,
    // and lets go within the second that swallows the release's click; what the hold opened
    // shows `sign`.
    bool holdTool(const std::string& name, const std::string& sign) {
        const auto tool = stillFrameOf([&] { return accessibleFrame(kIsland, name); },
                                       "the island's " + name + " tool");
        if (!tool)
            return false;
        input().holdAt(tool->centreX(), tool->centreY(), 900ms);
        return waitForShownNamed(sign);
    }
    bool openIslandByItsShortcut() {
        return toggleIslandByShortcut() &&
               waitFor([&] { return islandOpen(); }, "the island's shortcut opens it");
    }
    // Escape on the desktop's keyboard, and until the island has folded.
    bool escapeFoldsTheIsland() {
        input().chordOnTheDesktopKeyboard({"Escape"});
        return waitFor([&] { return !islandOpen(); }, "Escape folds the island");
    }
};

TEST_F(IslandMenuKeysJourney, EscapeClosesAHoldMenuAndThenFoldsAnIslandOpenedByItsShortcut) {
    const struct {
        const char* tool;
        const char* sign;
    } menus[] = {
        {"Keep Awake", "Keep Awake Settings\u2026"},
        {"Lock Keyboard", "Clean Screen"},
        {"Focus", "Do Not Disturb"},
        {"Screen Recording", "Screen Recording Settings\u2026"},
    };
    for (const auto& menu : menus) {
        ASSERT_TRUE(openIslandByItsShortcut()) << menu.tool;
        ASSERT_TRUE(holdTool(menu.tool, menu.sign)) << "holding " << menu.tool << " opens its menu";
        input().chordOnTheDesktopKeyboard({"Escape"});
        EXPECT_TRUE(waitForShownNamed(menu.sign, false))
            << "Escape closes the " << menu.tool << " menu";
        EXPECT_TRUE(islandOpen()) << "the first Escape closes the menu alone";
        ASSERT_TRUE(escapeFoldsTheIsland()) << "the next Escape after the " << menu.tool << " menu";
        ASSERT_TRUE(alive(std::string("the ") + menu.tool + " menu from the keyboard"));
    }
    finish();
}

// Down puts the keyboard on the menu's first control and walks on from there; Up walks back, and
// Return chooses the length the keyboard is on, which closes the menu and keeps the computer
// awake.
TEST_F(IslandMenuKeysJourney, TheArrowsWalkAHoldMenuAndReturnChoosesWhatTheyReached) {
    ASSERT_TRUE(openIslandByItsShortcut());
    ASSERT_TRUE(holdTool("Keep Awake", "Keep Awake Settings\u2026"));
    KeyboardWalk keys(*this);
    const auto first = keys.pressOn({"Down"});
    ASSERT_TRUE(first) << "Down gives the menu's first control the keyboard";
    ASSERT_TRUE(keys.pressUntil({"Down"}, {"push button", "30 min"}, 8));
    ASSERT_TRUE(keys.press({"Up"}, {"push button", "15 min"}));
    input().chordOnTheDesktopKeyboard({"Return"});
    EXPECT_TRUE(waitForShownNamed("Keep Awake Settings\u2026", false)) << "Return chooses";
    EXPECT_TRUE(waitFor(
        [&] {
            for (const std::string& value : accessibleDescriptions(kIsland, "Keep Awake"))
                if (value.find("15 min left") != std::string::npos)
                    return true;
            return false;
        },
        "Return on 15 min keeps the computer awake for 15 minutes"));
    ASSERT_TRUE(clickNamed("Keep Awake")) << "a click stops it";
    finish();
}

// The record menu's options read as toggles, on or off, and Space flips the one the keyboard is
// on: they read as push buttons described "Off".
TEST_F(IslandMenuKeysJourney, TheRecordMenusOptionsReadAsTogglesThatSpaceFlips) {
    ASSERT_TRUE(openIslandByItsShortcut());
    ASSERT_TRUE(holdTool("Screen Recording", "Screen Recording Settings\u2026"));
    KeyboardWalk keys(*this);
    const auto option = [](const char* name, bool on) {
        return HeardFocus{.role = "check box", .name = name, .toggledOn = on};
    };
    ASSERT_TRUE(keys.pressOn({"Down"})) << "Down gives the menu's first control the keyboard";
    ASSERT_TRUE(keys.pressUntil({"Down"}, {.role = "check box", .name = "Microphone"}, 10));
    const auto microphone = keys.focus();
    ASSERT_TRUE(microphone);
    const bool wasOn = microphone->checked;
    ASSERT_TRUE(keys.press({"space"}, option("Microphone", !wasOn)));
    ASSERT_TRUE(keys.press({"space"}, option("Microphone", wasOn)));
    for (const char* next : {"System Audio", "Show Clicks"})
        ASSERT_TRUE(keys.press({"Down"}, {.role = "check box", .name = next}));
    input().chordOnTheDesktopKeyboard({"Escape"});
    EXPECT_TRUE(waitForShownNamed("Screen Recording Settings\u2026", false));
    finish();
}

// A page a hold opened goes on Escape, with the island, though the pointer opened it; the island
// the pointer opened without a hold leaves Escape to the focused program.
TEST_F(IslandMenuKeysJourney, APageAHoldOpenedClosesOnEscapeWithTheIsland) {
    const struct {
        const char* tool;
        const char* sign;
    } holds[] = {
        {"Timer", "Quick Start"},
        {"Screenshot", "Capture"},
        {"Color Picker", "No Colors Yet"},
    };
    for (const auto& hold : holds) {
        ASSERT_TRUE(hoverIslandOpen()) << hold.tool;
        ASSERT_TRUE(holdTool(hold.tool, hold.sign)) << "holding " << hold.tool << " opens its page";
        ASSERT_TRUE(escapeFoldsTheIsland()) << "Escape on the page " << hold.tool << " opened";
        ASSERT_TRUE(leaveIslandFolded());
    }
    auto target = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(target);
    ASSERT_TRUE(hoverIslandOpen());
    input().chordOnTheDesktopKeyboard({"Escape"});
    // A marker typed after it reaches mousepad: the Escape before it went there too, and the
    // island is still open.
    EditableText document("mousepad");
    input().type("after");
    EXPECT_TRUE(
        waitFor([&] { return document.read().value_or("").find("after") != std::string::npos; },
                "the keys reach mousepad"));
    EXPECT_TRUE(islandOpen()) << "Escape folded an island the pointer opened";
    finish();
}

}  // namespace
}  // namespace korvane::journeys
