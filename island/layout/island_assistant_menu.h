#pragma once

// The assistant's pop-out menu and its band button: where the 344 x 84 card stands in the
// island's area beside the button, the two mode buttons (live answers, meeting notes) with their
// texts, symbols and requests, and the button's face, help and accessibility value. The menu
// keeps the card inside the area: at the top edge it may reach down to 70 points above the
// area's bottom; at the bottom edge it may rise to 14 points above the area's top. Its pointer
// shows only where the card stands at its natural place. Plain functions, any thread.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "island/actions/island_page_actions.h"
#include "island/presentation/island_edge.h"
#include "settings/assistant_mode.h"

namespace korvane {

inline constexpr Size kIslandAssistantMenuSize{344, 84};

struct IslandAssistantMenuPlacement {
    double x = 0;
    double y = 0;
    bool pointsUp = true;
    // From the card's leading edge to the pointer's tip, under the button's centre.
    double pointerX = 0;
    bool showsPointer = true;

    bool operator==(const IslandAssistantMenuPlacement&) const = default;
};

// The card beside the button whose face is `anchor`, in an area `area` large (same coordinates).
IslandAssistantMenuPlacement placeIslandAssistantMenu(Rect anchor, Size area, IslandEdge edge);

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
