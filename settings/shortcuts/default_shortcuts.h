#pragma once

// DefaultShortcuts: the built-in shortcuts that shortcut settings fall back to, by name, as the
// shortcut table (shortcut_table.h) holds them. Six are modifier-only (key code -1, no modifiers,
// no key display); five are key combinations. Each is made once, on first use, and shared for the
// life of the process; safe from any thread.

#include "settings/shortcuts/shortcut.h"

namespace korvane {

struct DefaultShortcuts {
    // Modifier-only.
    static const Shortcut& recording();           // hold right Command
    static const Shortcut& translate();           // double-tap right Command
    static const Shortcut& correctSelection();    // double-tap right Option
    static const Shortcut& editSelection();       // hold right Shift
    static const Shortcut& translateSelection();  // hold right Option
    static const Shortcut& askBar();              // double-tap right Shift

    // Key combinations; the modifier order is part of the stored value.
    static const Shortcut& assistant();     // Command Option H
    static const Shortcut& quickPanel();    // Command Option C
    static const Shortcut& island();        // Command Option I
    static const Shortcut& openSettings();  // Option Command D
    static const Shortcut& reminder();      // Control Option Command R
};

}  // namespace korvane
