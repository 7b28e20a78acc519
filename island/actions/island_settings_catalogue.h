#pragma once

// The catalogue of the island pane's sixteen pages: each page's title, symbol, group and the
// search terms the settings window's search matches (the English texts of its headings and
// controls, stored as written, not localized), and which pages a run offers. Plain values, any
// thread; titles are in the interface language.

#include <string>
#include <vector>

#include "island/actions/island_settings_page.h"
#include "island/island_features.h"

namespace korvane {

// The three groups of the pane's page rows: "Pages", "Tools", and one without a heading.
enum class IslandSettingsPageGroup { pages, tools, untitled };

std::string islandSettingsPageTitle(IslandSettingsPage page);
const char* islandSettingsPageSymbol(IslandSettingsPage page);
// Cases up to notifications are Pages, up to keepAwake Tools, the last two untitled.
IslandSettingsPageGroup islandSettingsPageGroup(IslandSettingsPage page);
// The page's terms; the first is always its English title.
const std::vector<std::string>& islandSettingsPageSearchTerms(IslandSettingsPage page);
// Every page in order, without Weather when the run does not offer it.
std::vector<IslandSettingsPage> availableIslandSettingsPages(const IslandFeatures& features);
// The available pages of one group, in order.
std::vector<IslandSettingsPage> islandSettingsPagesOf(IslandSettingsPageGroup group,
                                                      const IslandFeatures& features);

}  // namespace korvane
