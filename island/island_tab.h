#pragma once

// IslandTab: the island's pages, in the island's own order, with each page's stored name, display
// title and symbol name, and the groups in which the open island's band and the onboarding list
// them. The island subsystem builds the pages themselves; this header is the vocabulary the
// program's other windows (About, onboarding) share with it. Plain values, any thread.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localized.h"
#include "island/island_features.h"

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
inline constexpr std::array<std::string_view, 21> kIslandTabRawValues = {
    "home",
    "chat",
    "meetings",
    "reminders",
    "music",
    "battery",
    "system",
    "displays",
    "weather",
    "wallpaper",
    "colors",
    "screenshots",
    "timer",
    "clipboard",
    "calculator",
    "emoji",
    "apps",
    "downloads",
    "microphone",
    "quickControls",
    "notifications",
};
inline constexpr std::array<const char*, 21> kIslandTabTitles = {
    localizable("IslandTab", "Home"),           localizable("IslandTab", "Chat"),
    localizable("IslandTab", "Meetings"),       localizable("IslandTab", "Reminders"),
    localizable("IslandTab", "Music"),          localizable("IslandTab", "Battery"),
    localizable("IslandTab", "System Monitor"), localizable("IslandTab", "Displays"),
    localizable("IslandTab", "Weather"),        localizable("IslandTab", "Wallpaper"),
    localizable("IslandTab", "Colors"),         localizable("IslandTab", "Screenshots"),
    localizable("IslandTab", "Timer"),          localizable("IslandTab", "Clipboard"),
    localizable("IslandTab", "Calculator"),     localizable("IslandTab", "Emoji"),
    localizable("IslandTab", "Apps"),           localizable("IslandTab", "Downloads"),
    localizable("IslandTab", "Microphone"),     localizable("IslandTab", "Quick Controls"),
    localizable("IslandTab", "Notifications"),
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

// The page's display title, in the interface language.
inline std::string islandTabTitle(IslandTab tab) {
    return localized("IslandTab", internal::kIslandTabTitles[static_cast<std::size_t>(tab)]);
}

// The page's symbol name (resolved to artwork through the symbol map).
constexpr std::string_view islandTabSymbol(IslandTab tab) {
    return internal::kIslandTabSymbols[static_cast<std::size_t>(tab)];
}

// The page's stored name, as pages are stored and exchanged.
constexpr std::string_view islandTabRawValue(IslandTab tab) {
    return internal::kIslandTabRawValues[static_cast<std::size_t>(tab)];
}

// The page stored under `raw` (exactly, case included); none for any other text.
constexpr std::optional<IslandTab> islandTabFromRawValue(std::string_view raw) {
    for (IslandTab tab : kAllIslandTabs) {
        if (islandTabRawValue(tab) == raw) return tab;
    }
    return std::nullopt;
}

// The page groups of the open island's band and the onboarding list, in order; without the
// weather page when `features` has no weather, and without a group left empty.
std::vector<std::vector<IslandTab>> islandTabGroups(const IslandFeatures& features);

}  // namespace korvane
