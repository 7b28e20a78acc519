#include "platform/linux/input/paste_chord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane::platform {
namespace {

TEST(PasteChordTest, TerminalsPasteWithShiftOrNotAtAllAndEveryOtherWindowWithCtrlV) {
    struct Case {
        std::string instance;
        std::string className;
        PasteChord chord;
    };
    // WM_CLASS as the applications set it.
    const std::vector<Case> cases = {
        {"mousepad", "Mousepad", PasteChord::controlV},
        {"text_window", "text_window", PasteChord::controlV},
        {"", "", PasteChord::controlV},
        {"xterm", "XTerm", PasteChord::none},
        {"uxterm", "UXTerm", PasteChord::none},
        {"urxvt", "URxvt", PasteChord::none},
        {"gnome-terminal-server", "Gnome-terminal", PasteChord::shiftControlV},
        {"konsole", "konsole", PasteChord::shiftControlV},
        {"xfce4-terminal", "Xfce4-terminal", PasteChord::shiftControlV},
        {"lxterminal", "Lxterminal", PasteChord::shiftControlV},
        {"st-256color", "st-256color", PasteChord::shiftControlV},
        {"Alacritty", "Alacritty", PasteChord::shiftControlV},
        {"kitty", "kitty", PasteChord::shiftControlV},
        // A terminal started under a name of the user's own keeps its class.
        {"scratchpad", "XTerm", PasteChord::none},
        {"dropdown", "kitty", PasteChord::shiftControlV},
        // A name that merely begins like a terminal's is none.
        {"xtermination", "Xtermination", PasteChord::controlV},
        {"stellarium", "Stellarium", PasteChord::controlV},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pasteChordForWindowClass(c.instance, c.className), c.chord)
            << c.instance << " / " << c.className;
    }
}

}  // namespace
}  // namespace korvane::platform
