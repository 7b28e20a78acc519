#include "platform/linux/input/x11_key_mapping.h"

#include <X11/X.h>
#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/testing/x11/keyboard_layout.h"
#include "platform/testing/x11/private_display.h"

// After GoogleTest: Xlib's macros (None, Bool) would rewrite its names.
#include <X11/Xlib.h>

namespace korvane::platform {
namespace {

// The keys a PC keyboard has beyond the ANSI rows get no canonical code, so that a key never
// stands for another: Help is not Insert, which has a code of its own.
TEST(X11KeyMapping, KeysBeyondTheAnsiRowsHaveNoCanonicalCode) {
    for (const X11KeySym keysym :
         {X11KeySym{XK_Print}, X11KeySym{XK_Pause}, X11KeySym{XK_Scroll_Lock}, X11KeySym{XK_Menu},
          X11KeySym{XK_Help}, X11KeySym{XK_Num_Lock}})
        EXPECT_FALSE(canonicalKeyCode(keysym).has_value()) << keysym;
    EXPECT_EQ(canonicalKeyCode(XK_Insert), 114);
    EXPECT_EQ(canonicalKeyCode(XK_KP_Enter), 76);
    EXPECT_EQ(canonicalKeyCode(XK_Return), 36);
}

// Each name is the one GTK's accelerator label writes for the keysym.
TEST(X11KeyMapping, KeysAreNamedAsTheDesktopLabelsThem) {
    const struct {
        X11KeySym keysym;
        const char* name;
    } keys[] = {
        {XK_Print, "Print"},
        {XK_Pause, "Pause"},
        {XK_Scroll_Lock, "Scroll Lock"},
        {XK_Menu, "Menu"},
        {XK_Help, "Help"},
        {XK_Num_Lock, "Num Lock"},
        {XK_Sys_Req, "Sys Req"},
        {XK_Break, "Break"},
        {XK_Cancel, "Cancel"},
        {XK_KP_Enter, "KP Enter"},
        {XF86XK_Calculator, "Calculator"},
        {XF86XK_Mail, "Mail"},
        {XF86XK_AudioPlay, "AudioPlay"},
        {XK_a, "A"},
    };
    for (const auto& key : keys)
        EXPECT_EQ(desktopKeyName(key.keysym), key.name) << key.keysym;
    EXPECT_EQ(desktopKeyName(NoSymbol), "");
}

// Layouts whose first group is Latin, whose only group is not QWERTY, and whose first group is
// not Latin (Cyrillic, Greek, Hebrew, Thai, Arabic) with a Latin second one.
const char* const kLayouts[] = {"us",    "de",    "fr",    "ru,us", "us,ru",
                                "ua,us", "gr,us", "il,us", "th,us", "ara,us"};

// The keyboard of an X server of the test's own, in each of the layouts, as setxkbmap sets them.
class X11KeyboardMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(xserver.name().empty()) << "Xvfb could not be started";
        display = XOpenDisplay(xserver.name().c_str());
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        if (display)
            XCloseDisplay(display);
    }
    X11KeyboardMap keyboardIn(const std::string& layouts) {
        EXPECT_TRUE(testing::setKeyboardLayout(xserver.name(), layouts)) << layouts;
        return X11KeyboardMap::read(display);
    }

    testing::PrivateDisplay xserver;
    Display* display = nullptr;
};

// Modifier keys stand for their modifier, whichever key carries it (the virtual AltGr key beside
// the right Alt one): every other key has a code of its own.
TEST_F(X11KeyboardMapTest, NoTwoKeysShareACodeOnAnyLayout) {
    for (const char* layouts : kLayouts) {
        const X11KeyboardMap keyboard = keyboardIn(layouts);
        std::map<std::int64_t, int> keyOfCode;
        for (int keycode = 8; keycode < 256; ++keycode) {
            if (modifierKey(keyboard.keysymOf(keycode)))
                continue;
            const auto [other, fresh] = keyOfCode.emplace(keyboard.keyCodeOf(keycode), keycode);
            EXPECT_TRUE(fresh) << layouts << ": keys " << other->second << " and " << keycode
                               << " share the code " << other->first;
        }
    }
}

// Where the Latin group is US English, first or second, each key of the main block has the code
// and the character it has on the US layout alone: the Q key is Q, not the ";" the Greek group
// puts there, and the "." and "/" keys of a Russian keyboard stay apart. The keys are X keycodes
// (evdev's, as the X server numbers them).
TEST_F(X11KeyboardMapTest, KeysReadAsTheLatinGroupShowsThem) {
    const X11KeyboardMap us = keyboardIn("us");
    for (const char* layouts : {"us,ru", "ru,us", "ua,us", "gr,us", "il,us", "th,us", "ara,us"}) {
        const X11KeyboardMap keyboard = keyboardIn(layouts);
        for (int keycode = 10; keycode <= 61; ++keycode) {
            EXPECT_EQ(keyboard.keyCodeOf(keycode), us.keyCodeOf(keycode))
                << layouts << ": key " << keycode;
            EXPECT_EQ(keyboard.characterOf(keycode), us.characterOf(keycode))
                << layouts << ": key " << keycode;
        }
    }

    const struct {
        const char* layouts;
        const char* key;
        int keycode;
        std::int64_t code;
        const char* character;
    } cases[] = {
        {"us", "Q", 24, 12, "q"},
        {"us", "/", 61, 44, "/"},
        {"us", "keypad Delete", 91, 65, ""},
        {"us", "keypad Decimal beside it", 129, kX11OnlyKeyCodeBase + 129, "."},
        {"de", "Y (Z on QWERTZ)", 29, 6, "z"},
        {"de", "Z (Y on QWERTZ)", 52, 16, "y"},
        {"fr", "Q (A on AZERTY)", 24, 0, "a"},
        {"fr", "1 (& on AZERTY)", 10, kX11OnlyKeyCodeBase + 10, "&"},
        {"ru,us", "Q", 24, 12, "q"},
        {"ru,us", ".", 60, 47, "."},
        {"ru,us", "/", 61, 44, "/"},
        {"th,us", "2", 11, 19, "2"},
    };
    for (const auto& c : cases) {
        const X11KeyboardMap keyboard = keyboardIn(c.layouts);
        EXPECT_EQ(keyboard.keyCodeOf(c.keycode), c.code) << c.layouts << ": " << c.key;
        EXPECT_EQ(keyboard.characterOf(c.keycode), c.character) << c.layouts << ": " << c.key;
    }
}

}  // namespace
}  // namespace korvane::platform
