#pragma once

// IslandSettingsLink: the place in the settings window that configures an island page, with the
// title of the entry leading there ("Music Settings…"). The island's settings action and the
// gear in its band follow the link of the page on show. Plain value, any thread.

#include <optional>
#include <string>

#include "island/island_tab.h"
#include "settings/settings_destination.h"

namespace korvane {

struct IslandSettingsLink {
    SettingsDestination destination;
    std::string title;  // in the interface language

    bool operator==(const IslandSettingsLink&) const = default;

    // The page's own link; none for a page without a settings place of its own.
    static std::optional<IslandSettingsLink> pageLink(IslandTab tab);
    // The page's own link, else "Island Settings…" at the root of the island pane. Never fails.
    static IslandSettingsLink forPage(IslandTab tab);
    // The island pane's Weather page with the keyboard in its Town field ("Choose a Town…").
    static SettingsDestination townField();
};

}  // namespace korvane
