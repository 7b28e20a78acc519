#pragma once

// IslandTab: the island's pages, in the island's own order, with each page's display title and
// symbol name. The island subsystem builds the pages themselves; this header is the vocabulary the
// program's other windows (About, onboarding) share with it. Plain values, any thread.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

enum class IslandTab {
    home,
    chat,
    meetings,
    reminders,
    music,
    battery,
    system,
    displays,
    weather,
    wallpaper,
    colors,
    screenshots,
    timer,
    clipboard,
    calculator,
    emoji,
    apps,
    downloads,
    microphone,
    quickControls,
    notifications,
};

inline constexpr std::array<IslandTab, 21> kAllIslandTabs = {
    IslandTab::home,          IslandTab::chat,      IslandTab::meetings,   IslandTab::reminders,
    IslandTab::music,         IslandTab::battery,   IslandTab::system,     IslandTab::displays,
    IslandTab::weather,       IslandTab::wallpaper, IslandTab::colors,     IslandTab::screenshots,
    IslandTab::timer,         IslandTab::clipboard, IslandTab::calculator, IslandTab::emoji,
    IslandTab::apps,          IslandTab::downloads, IslandTab::microphone, IslandTab::quickControls,
    IslandTab::notifications,
};

namespace internal {
inline constexpr std::array<std::string_view, 21> kIslandTabTitles = {
    "Home",           "Chat",           "Meetings",      "Reminders", "Music",  "Battery",
    "System Monitor", "Displays",       "Weather",       "Wallpaper", "Colors", "Screenshots",
    "Timer",          "Clipboard",      "Calculator",    "Emoji",     "Apps",   "Downloads",
    "Microphone",     "Quick Controls", "Notifications",
};
inline constexpr std::array<std::string_view, 21> kIslandTabSymbols = {
    "house.fill",
    "text.bubble.fill",
    "person.2.fill",
    "checklist",
    "music.note",
    "battery.100percent",
    "gauge.with.dots.needle.67percent",
    "display",
    "cloud.sun.fill",
    "photo.tv",
    "swatchpalette",
    "photo.stack",
    "timer",
    "list.clipboard",
    "plus.forwardslash.minus",
    "face.smiling",
    "square.grid.3x3.fill",
    "arrow.down.circle",
    "mic.and.signal.meter.fill",
    "square.grid.3x2.fill",
    "bell.fill",
};
}  // namespace internal

// The page's display title. The program has no string tables yet, so this is the English text.
inline std::string islandTabTitle(IslandTab tab) {
    return std::string(internal::kIslandTabTitles[static_cast<std::size_t>(tab)]);
}

// The page's symbol name (resolved to artwork through the symbol map).
constexpr std::string_view islandTabSymbol(IslandTab tab) {
    return internal::kIslandTabSymbols[static_cast<std::size_t>(tab)];
}

}  // namespace korvane
