// What is the XTest keyboard's own: the keymap it borrows for typing, the keyboard state it types
// under, and a display without it.

#include "platform/linux/input/synthetic_keyboard_xtest.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/gui_application.h"
#include "platform/testing/text_window_process.h"
#include "platform/testing/x11/x11_test_input.h"

// Xlib after Qt: its macros (Bool, Status, None) would break Qt's headers.
#include <X11/XKBlib.h>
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

TEST(SyntheticKeyboardXTestTest, ALockedOrHeldModifierChangesNoTypedCharacter) {
    ASSERT_EQ(testing::guiApplicationOnPrivateDisplay(), "");
    // The program's own keyboard: its modifiers are the ones the typed keys meet.
    testing::X11TestInput keys(std::getenv("DISPLAY"), testing::X11TestInput::Source::program);
    // With a modifier held every character takes a borrowed key. The text fits one round of them:
    // keys borrowed anew within one piece depend on how fast the window reads the keymap.
    const std::string text = "Plain UPPER 42; caf\u00E9!";
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> after;
    };
    const std::vector<Case> cases = {
        {"nothing held", [] {}, [] {}},
        {"Caps Lock on", [&] { keys.tap(XK_Caps_Lock); }, [&] { keys.tap(XK_Caps_Lock); }},
        {"Shift held", [&] { keys.press(XK_Shift_L); }, [&] { keys.release(XK_Shift_L); }},
    };
    const auto modifiers = [&] {
        XkbStateRec state{};
        XkbGetState(keys.display(), XkbUseCoreKbd, &state);
        return std::pair<int, int>(state.base_mods, state.locked_mods);
    };
    for (const auto& c : cases) {
        testing::TextWindowProcess window;
        ASSERT_TRUE(window.ready()) << c.name;
        SyntheticKeyboardXTest keyboard;
        ASSERT_LE(std::set<char>(text.begin(), text.end()).size(),
                  keyboard.spareKeycodeCountForTest());
        c.before();
        const auto held = modifiers();
        ASSERT_TRUE(keyboard.begin().ok()) << c.name;
        ASSERT_TRUE(keyboard.type(text).ok()) << c.name;
        keyboard.end();
        EXPECT_TRUE(testing::processEventsUntil([&] { return window.text() == text; }))
            << c.name << ": \"" << window.text() << "\"";
        EXPECT_EQ(modifiers(), held) << c.name << ": the user's modifiers are as they were";
        c.after();
    }
}

}  // namespace
}  // namespace korvane::platform
