#include "platform/linux/input/x11_key_mapping.h"

#include <X11/X.h>
#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace korvane::platform
