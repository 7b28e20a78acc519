#pragma once

// What is fixed per Home widget kind besides its stored name and sizes
// (settings/island/island_home_widgets.h): its title and one-line summary (localized), its symbol,
// the island page a click opens and the island tool it drives (either may be none), its tint, and
// whether this build offers it (weather and song recognition are optional features) and the
// settings let it show (weather needs its switch, notifications the kept list). Also the sizes'
// titles. Pure functions; the settings are read on the main thread.

#include <optional>
#include <string>
#include <string_view>

#include "island/island_features.h"
#include "island/island_tab.h"
#include "island/tools/island_tool.h"
#include "platform/display/desktop_appearance.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

class AppSettings;

std::string islandWidgetTitle(IslandWidget widget);
std::string islandWidgetSummary(IslandWidget widget);
std::string_view islandWidgetSymbol(IslandWidget widget);
std::optional<IslandTab> islandWidgetTab(IslandWidget widget);
std::optional<IslandTool> islandWidgetTool(IslandWidget widget);
platform::RgbColor islandWidgetTint(IslandWidget widget);
std::string islandWidgetSizeTitle(IslandWidgetSize size);

// Whether the build offers the kind: weather only with the weather feature, song recognition only
// with its feature, every other kind always.
bool islandWidgetOffered(IslandWidget widget, const IslandFeatures& features);
IslandWidgetOffered islandWidgetsOfferedBy(const IslandFeatures& features);

// Whether the kind's setting lets it show: weather while islandWeatherEnabled is on,
// notifications while islandAppNotificationsEnabled and islandAppNotificationsKeepList both are;
// every other kind always.
bool islandWidgetAvailable(IslandWidget widget, const AppSettings& settings);

}  // namespace korvane
