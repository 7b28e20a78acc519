// What is the XTest keyboard's own: the keymap it borrows for typing, and a display without it.

#include "platform/linux/synthetic_keyboard_xtest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/testing/gui_application.h"
#include "platform/testing/text_window_process.h"

// Xlib after Qt: its macros (Bool, Status, None) would break Qt's headers.
#include <X11/Xlib.h>

namespace korvane::platform {
namespace {

// The whole core keymap of the display, as every client sees it.
std::vector<KeySym> keymap(Display* display) {
    int minKeycode = 0, maxKeycode = 0, perKeycode = 0;
    XDisplayKeycodes(display, &minKeycode, &maxKeycode);
    const int count = maxKeycode - minKeycode + 1;
    KeySym* map =
        XGetKeyboardMapping(display, static_cast<KeyCode>(minKeycode), count, &perKeycode);
    std::vector<KeySym> keysyms(map, map + count * perKeycode);
    XFree(map);
    return keysyms;
}

TEST(SyntheticKeyboardXTestTest, WithoutADisplayNothingCanBePosted) {
    SyntheticKeyboardXTest keyboard(":9999");
    EXPECT_FALSE(keyboard.canPost());
    const auto begun = keyboard.begin();
    ASSERT_FALSE(begun.ok());
    EXPECT_EQ(begun.error().code, SyntheticKeyboard::kUnavailable);
    EXPECT_EQ(keyboard.type("a").error().code, SyntheticKeyboard::kUnavailable);
}

TEST(SyntheticKeyboardXTestTest, TheBorrowedKeysAreEmptiedAgainAfterTyping) {
    ASSERT_EQ(testing::guiApplicationOnPrivateDisplay(), "");
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const auto before = keymap(display);
    testing::TextWindowProcess window;
    ASSERT_TRUE(window.ready());
    {
        SyntheticKeyboardXTest keyboard;
        ASSERT_GT(keyboard.spareKeycodeCountForTest(), 0u);
        ASSERT_TRUE(keyboard.begin().ok());
        ASSERT_TRUE(keyboard.type("\u03A9 \U0001F600").ok());
        EXPECT_NE(keymap(display), before);
        keyboard.end();
        // A moment after the session the keys are free again, and the text arrived whole.
        EXPECT_TRUE(testing::processEventsUntil([&] { return keymap(display) == before; }));
        EXPECT_TRUE(
            testing::processEventsUntil([&] { return window.text() == "\u03A9 \U0001F600"; }));
        // Destroying the keyboard in a session gives them back too.
        ASSERT_TRUE(keyboard.begin().ok());
        ASSERT_TRUE(keyboard.type("\u00DF").ok());
    }
    EXPECT_EQ(keymap(display), before);
    XCloseDisplay(display);
}

}  // namespace
}  // namespace korvane::platform
