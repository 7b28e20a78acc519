// What the screenshot environment decides itself: which display is under the pointer, and how a
// paste reaches the front application.

#include "capture/screenshots/screenshot_environment.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "capture/screenshots/screenshot_environment_live.h"
#include "core/logger.h"
#include "core/testing/log_capture.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/input/synthetic_keyboard_sim.h"

namespace korvane {
namespace screenshot_environment_test {

using platform::Screen;
using platform::ScreenPoint;
using platform::ScreenRect;

Screen screenAt(ScreenRect frame) {
    return Screen{.frame = frame, .visibleFrame = frame};
}

TEST(DisplayUnderPointerTest, IsTheDisplayHoldingThePointerElseThePrimaryOne) {
    const Screen primary = screenAt({0, 0, 1920, 1080});
    const Screen right = screenAt({1920, 0, 2560, 1440});
    struct Case {
        const char* name;
        std::vector<Screen> screens;
        std::optional<ScreenPoint> pointer;
        std::optional<ScreenshotDisplay> expected;
    } cases[] = {
        {"on the second display", {primary, right}, ScreenPoint{2000, 700}, {{1, right}}},
        {"on the primary display", {primary, right}, ScreenPoint{10, 10}, {{0, primary}}},
        {"outside every display", {primary, right}, ScreenPoint{-50, 3000}, {{0, primary}}},
        {"pointer unknown", {primary, right}, std::nullopt, {{0, primary}}},
        {"no display", {}, ScreenPoint{10, 10}, std::nullopt},
    };
    for (const Case& c : cases) {
        platform::ScreensSim screens;
        screens.setScreens(c.screens);
        screens.setPointerLocation(c.pointer);
        EXPECT_EQ(displayUnderPointer(screens), c.expected) << c.name;
    }
}

const Logger& pasteLog() {
    static const Logger logger("app.korvane", "Paste");
    return logger;
}

TEST(PostPasteCommandTest, PostsTheFocusedWindowsPasteShortcutInOneSession) {
    platform::SyntheticKeyboardSim keyboard;
    EXPECT_TRUE(postPasteCommand(keyboard, pasteLog(), "the clip"));
    EXPECT_EQ(keyboard.shortcuts, std::vector{platform::SyntheticShortcut::paste});
    EXPECT_FALSE(keyboard.inSession());
}

TEST(PostPasteCommandTest, AWindowThatPastesWithoutAShortcutGetsNoKeys) {
    platform::SyntheticKeyboardSim keyboard;
    keyboard.setFocusTakesPaste(false);
    EXPECT_FALSE(postPasteCommand(keyboard, pasteLog(), "the clip"));
    EXPECT_TRUE(keyboard.shortcuts.empty());
    EXPECT_FALSE(keyboard.inSession());
}

// The screenshot's paste and the clipboard's share the posting: a shortcut that could not be
// posted is logged in the words of the paste that asked, never another's.
TEST(PostPasteCommandTest, AShortcutThatCouldNotBePostedIsLoggedInTheCallersWords) {
    for (const char* what : {"the screenshot", "the clip"}) {
        testing::LogCapture log("Paste");
        platform::SyntheticKeyboardSim keyboard;
        keyboard.failAfterPresses(0);
        EXPECT_FALSE(postPasteCommand(keyboard, pasteLog(), what)) << what;
        EXPECT_FALSE(keyboard.inSession()) << what;
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u) << what;
        EXPECT_EQ(lines[0].level, LogLevel::Error) << what;
        EXPECT_EQ(lines[0].message,
                  std::string("Couldn't paste ") + what + ": A key press could not be posted.")
            << what;
    }
}

}  // namespace screenshot_environment_test
}  // namespace korvane
