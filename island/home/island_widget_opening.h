#pragma once

// What a click on a Home tile does, by the widget's kind: open its page (Up Next opens Meetings
// at the next event, only with the calendar connected), press its tool (song recognition,
// stopwatch, keep awake, Focus, camera mirror) as the tool's button would, or toggle the
// assistant panel; Lock Keyboard, Screen Recording and Lock Screen keep their controls inside the
// tile and a click elsewhere on it does nothing. Pure; any thread.

#include <optional>

#include "island/island_tab.h"
#include "island/tools/island_tool.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

struct IslandWidgetOpening {
    enum class Kind { page, upNextPage, tool, assistantPanel };
    Kind kind = Kind::page;
    IslandTab tab = IslandTab::home;
    IslandTool tool = IslandTool::dictate;

    bool operator==(const IslandWidgetOpening&) const = default;
};

std::optional<IslandWidgetOpening> islandWidgetOpening(IslandWidget widget);

}  // namespace korvane
