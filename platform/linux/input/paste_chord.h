#pragma once

// The keys that paste the clipboard into a window, chosen from the window's class (the two names
// of its WM_CLASS property). Most applications paste on Ctrl+V. Terminals give Ctrl+V to the
// shell (in a terminal it types the next key literally) and paste the clipboard on Shift+Ctrl+V;
// xterm and the rxvt family paste only the primary selection with their stock bindings (Shift+
// Insert, the middle button) and have no chord for the clipboard at all, so text for them is
// typed. Names are compared without regard to ASCII case. Plain function; any thread.

#include <string_view>

namespace korvane::platform {

enum class PasteChord {
    controlV,
    shiftControlV,
    // No chord pastes the clipboard: type the text.
    none,
};

// `instanceName` and `className` are WM_CLASS's two strings ("xterm", "XTerm"); either may be
// empty. Ctrl+V for a window whose class is not known to be a terminal.
PasteChord pasteChordForWindowClass(std::string_view instanceName, std::string_view className);

}  // namespace korvane::platform
