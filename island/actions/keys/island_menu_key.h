#pragma once

// A key the island's menus are walked and chosen with while one of them shows: the arrows, Tab
// (Shift+Tab as `backward`), Return or keypad Enter, and Space. The island takes no keyboard
// focus: the program takes these keys from the desktop while a menu needs them
// (island_keys.h) and hands each to the menu on show as the key its window would have had.

#include <cstdint>

namespace korvane {

enum class IslandMenuKeyKind { up, down, left, right, tab, returnKey, space };

struct IslandMenuKey {
    IslandMenuKeyKind kind = IslandMenuKeyKind::down;
    // Shift held: Shift+Tab walks back.
    bool shift = false;
    // Told apart from the key before, so that each press is its own event.
    std::uint64_t serial = 0;

    bool operator==(const IslandMenuKey&) const = default;
};

}  // namespace korvane
