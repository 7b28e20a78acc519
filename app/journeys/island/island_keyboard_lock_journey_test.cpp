// The island's keyboard lock, screen cleaning and keep-awake as a user meets them. While another
// program holds the keyboard, Lock Keyboard says it cannot lock it. Then it takes the keyboard for
// a minute: what the user types reaches no window, the tray menu offers "Unlock Keyboard", and
// typing works again once it is chosen; locked again, holding Escape for two seconds unlocks.
// Held, Lock Keyboard opens its menu, whose Clean Screen blacks out the screen with the keyboard
// locked until the guide's Done. Keep Awake holds off the screen saver: with the X server's saver
// set to start after two idle seconds, it does not start while Korvane keeps the computer awake,
// and does once that is stopped. Holding the Keep Awake, Lock Keyboard and Focus tools opens their
// menus, whose choices run the tool that long or in that mode, and the tools say so.

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

class IslandKeyboardLockJourney : public Journey {
protected:
    // Holds the island's tool `name` past the 0.4 s that make a hold, after the island's opening
    // has settled, and lets go within the second that swallows the release's click; its menu
    // shows `menuSign`.
    bool holdToolForItsMenu(const std::string& name, const std::string& menuSign) {
        // The tools row settles first: a tool that stops or starts changes its neighbours' places.
        std::this_thread::sleep_for(1s);
        std::optional<ScreenRect> tool;
        if (!waitFor([&] { return (tool = accessibleFrame("Korvane", name)).has_value(); },
                     "the island shows its " + name + " tool"))
            return false;
        input().holdAt(tool->centreX(), tool->centreY(), 900ms);
        return waitFor([&] { return accessibleShows("Korvane", menuSign); },
                       "holding " + name + " opens its menu");
    }
    // The tool `name` says `part` in its accessibility value within a few seconds.
    bool toolSays(const std::string& name, const std::string& part) {
        return waitFor(
            [&] {
                const auto values = accessibleDescriptions("Korvane", name);
                return std::any_of(values.begin(), values.end(), [&](const std::string& value) {
                    return value.find(part) != std::string::npos;
                });
            },
            name + " says \"" + part + "\"");
    }

    // The text typed into mousepad shows there within a few seconds (or, with `shown` false,
    // does not in two).
    bool typedShows(EditableText& document, const std::string& text, bool shown = true) {
        input().type(text);
        if (!shown) {
            std::this_thread::sleep_for(2s);
            const auto now = document.read();
            return now && now->find(text) == std::string::npos;
        }
        return waitFor(
            [&] {
                const auto now = document.read();
                return now && now->find(text) != std::string::npos;
            },
            "\"" + text + "\" reaches mousepad");
    }
};

TEST_F(IslandKeyboardLockJourney, LockedKeysReachNoWindowUntilUnlockedFromTheTrayOrByEscape) {
    auto target = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(target);
    EditableText document("mousepad");
    ASSERT_TRUE(document.read()) << "mousepad's document cannot be read over the accessibility bus";
    ASSERT_TRUE(typedShows(document, "free"));

    // Another program holds the desktop's keyboard, as an open menu does.
    Display* other = XOpenDisplay(desktop().display().c_str());
    ASSERT_TRUE(other);
    ASSERT_EQ(XGrabKeyboard(other, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync,
                            CurrentTime),
              GrabSuccess);
    XSync(other, False);
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Lock Keyboard"));
    EXPECT_TRUE(waitForText("Couldn't lock the keyboard: another program is holding it"));
    XUngrabKeyboard(other, CurrentTime);
    XCloseDisplay(other);

    ASSERT_TRUE(clickNamed("Lock Keyboard"));
    EXPECT_TRUE(waitForText("Keyboard locked for 1 min"));
    input().focusOn(target->window.id);
    EXPECT_TRUE(typedShows(document, "wiped", false)) << "a locked key reached mousepad";

    // The menu's action runs when the program gets to it: keys typed before it let go of the
    // keyboard are still taken, as they would be from a user typing that fast.
    const auto beforeUnlock = program().outputMark();
    ASSERT_TRUE(pickFromTray("Unlock Keyboard"));
    ASSERT_TRUE(waitFor([&] { return program().printed("Keyboard unlocked", beforeUnlock); },
                        "the program lets go of the keyboard"));
    input().focusOn(target->window.id);
    EXPECT_TRUE(typedShows(document, "again"));

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Lock Keyboard"));
    EXPECT_TRUE(waitForText("Keyboard locked for 1 min"));
    input().focusOn(target->window.id);
    input().press("Escape");
    std::this_thread::sleep_for(2500ms);
    input().release("Escape");
    ASSERT_TRUE(alive("holding Escape"));
    EXPECT_TRUE(typedShows(document, "done")) << "holding Escape for 2 s did not unlock";
    finish();
}

TEST_F(IslandKeyboardLockJourney, CleanScreenInTheLockMenuBlacksOutTheScreensUntilDone) {
    auto target = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(target);
    EditableText document("mousepad");
    ASSERT_TRUE(document.read()) << "mousepad's document cannot be read over the accessibility bus";

    ASSERT_TRUE(hoverIslandOpen());
    std::optional<ScreenRect> tool;
    ASSERT_TRUE(
        waitFor([&] { return (tool = accessibleFrame("Korvane", "Lock Keyboard")).has_value(); },
                "the island shows its Lock Keyboard tool"));
    // Past the 0.4 s that make a hold, let go within the second after it, which swallows the
    // release's click (a later one would lock the keyboard for a minute).
    std::this_thread::sleep_for(1s);
    input().holdAt(tool->centreX(), tool->centreY(), 900ms);
    ASSERT_TRUE(waitForShownNamed("Clean Screen")) << "holding Lock Keyboard opens its menu";
    EXPECT_TRUE(waitForShownNamed("Until Unlocked"));
    EXPECT_TRUE(waitForText("Hold Esc to unlock"));
    ASSERT_TRUE(clickNamed("Clean Screen"));

    // Every screen goes black under the cleaning guide, and no key reaches a window.
    EXPECT_TRUE(waitForText("Screen Cleaning"));
    EXPECT_TRUE(waitForColourInside("Screen Cleaning", 0x000000));
    input().focusOn(target->window.id);
    EXPECT_TRUE(typedShows(document, "smudge", false)) << "a key reached mousepad while cleaning";

    ASSERT_TRUE(clickNamed("Done"));
    ASSERT_TRUE(alive("Done on the cleaning guide"));
    EXPECT_TRUE(waitForText("Screen Cleaning", false)) << "Done did not take the panels down";
    input().focusOn(target->window.id);
    EXPECT_TRUE(typedShows(document, "clean")) << "the keyboard stayed locked after cleaning";
    finish();
}

// Whether the desktop's X screen saver shows now.
bool screenSaverOn(Display* display) {
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    const bool on = XScreenSaverQueryInfo(display, DefaultRootWindow(display), info) &&
                    info->state == ScreenSaverOn;
    XFree(info);
    return on;
}

TEST_F(IslandKeyboardLockJourney, KeepAwakeHoldsOffTheScreenSaver) {
    Display* display = XOpenDisplay(desktop().display().c_str());
    ASSERT_TRUE(display);
    // The saver starts after two idle seconds.
    XSetScreenSaver(display, 2, 0, PreferBlanking, AllowExposures);
    XSync(display, False);

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Keep Awake"));
    EXPECT_TRUE(waitForText("Keeping this computer awake"));
    std::this_thread::sleep_for(5s);
    EXPECT_FALSE(screenSaverOn(display)) << "the screen saver started while kept awake";

    ASSERT_TRUE(clickNamed("Keep Awake"));
    ASSERT_TRUE(alive("stopping keep-awake"));
    EXPECT_TRUE(waitFor([&] { return screenSaverOn(display); },
                        "the screen saver starts once keep-awake is stopped"));
    XResetScreenSaver(display);
    XCloseDisplay(display);
    finish();
}

TEST_F(IslandKeyboardLockJourney, HeldToolsOpenMenusWhoseChoicesRunThemThatLongOrInThatMode) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(holdToolForItsMenu("Keep Awake", "Keep Awake Settings…"));
    EXPECT_TRUE(toolSays("Keep Awake", "Off")) << "the hold's release started keep-awake";
    ASSERT_TRUE(clickNamed("15 min"));
    EXPECT_TRUE(toolSays("Keep Awake", "15 min left"));
    ASSERT_TRUE(waitForShownNamed("Keep Awake Settings…", false)) << "a choice closes the menu";
    ASSERT_TRUE(clickNamed("Keep Awake"));
    EXPECT_TRUE(waitForText("This computer can sleep again"));
    ASSERT_TRUE(alive("the keep-awake menu"));

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(holdToolForItsMenu("Lock Keyboard", "Clean Screen"));
    ASSERT_TRUE(clickNamed("30 sec"));
    EXPECT_TRUE(toolSays("Lock Keyboard", " left"));
    const auto beforeEscape = program().outputMark();
    input().press("Escape");
    std::this_thread::sleep_for(2500ms);
    input().release("Escape");
    EXPECT_TRUE(waitFor(
        [&] { return program().printed("Keyboard unlocked by holding escape", beforeEscape); },
        "holding Escape unlocks the keyboard locked from the menu"));
    ASSERT_TRUE(alive("the keyboard-lock menu"));

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(holdToolForItsMenu("Focus", "Do Not Disturb"));
    ASSERT_TRUE(clickNamed("Do Not Disturb"));
    ASSERT_TRUE(hoverIslandOpen());
    EXPECT_TRUE(toolSays("Focus", "Do Not Disturb"));
    ASSERT_TRUE(clickNamed("Focus"));
    EXPECT_TRUE(waitForText("Focus is off"));
    ASSERT_TRUE(alive("the Focus menu"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
