#pragma once

// QuickTileKey: a stored shortcut as the small key cap of a quick-control tile shows it: the caps
// text and a mark for a double tap (shown as "×2" after the caps) or a hold (shown with the hold
// symbol). The key is written as every running text writes it (Shortcut::text()): a combination's
// caps joined with "+" ("Ctrl+Alt+D"), a double tap or hold its modifier ("Right Ctrl").
// Plain value, any thread.

#include <optional>
#include <string>

#include "settings/shortcuts/shortcut.h"

namespace korvane {

struct QuickTileKey {
    enum class Mark { twice, held };

    std::string caps;
    std::optional<Mark> mark;

    bool operator==(const QuickTileKey&) const = default;

    // The key cap of `shortcut`; "None" (in the interface language) without one. Never fails.
    static QuickTileKey of(const std::optional<Shortcut>& shortcut);

    // What the key cap shows: the caps, followed by "×2" for a double tap.
    std::string shownCaps() const;
    // Whether the key cap shows the hold symbol.
    bool held() const { return mark == Mark::held; }
};

}  // namespace korvane
