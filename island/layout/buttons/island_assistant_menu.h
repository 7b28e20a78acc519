#pragma once

// The assistant's pop-out menu and its band button: the size of the 344 x 84 card (which
// placeIslandPopOut, island_pop_out.h, places beside the button), the two mode buttons (live
// answers, meeting notes) with their texts, symbols and requests, and the button's face, help
// and accessibility value. Plain functions, any thread.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "island/actions/island_page_actions.h"
#include "island/presentation/island_edge.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

inline constexpr Size kIslandAssistantMenuSize{344, 84};

struct IslandAssistantModeButton {
    AssistantMode mode = AssistantMode::liveAnswers;
    // Listening in that mode: "Stop <mode>" on the accent fill; else the mode's title.
    bool active = false;
    std::string title;
    std::string_view symbol;
    IslandAssistantAction request;

    bool operator==(const IslandAssistantModeButton&) const = default;
};

// Live answers, then meeting notes.
std::vector<IslandAssistantModeButton> islandAssistantModeButtons(
    const std::set<AssistantMode>& listening);

// The band button's symbol, help tag and accessibility value, listening or not.
std::string_view islandAssistantButtonSymbol(bool listening);
std::string islandAssistantButtonHelp(bool listening);
std::string islandAssistantButtonValue(bool listening);

}  // namespace korvane
