#include "island/layout/island_assistant_menu.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/localized.h"

namespace korvane {
namespace {

// The gap between the button and the card.
constexpr double kMenuGap = 8;
// At the top edge the card stops this far above the area's bottom.
constexpr double kTopEdgeBottomClearance = 70;
// At the bottom edge the card may rise this far above the area's top.
constexpr double kBottomEdgeOverhang = 14;

std::string_view idleModeSymbol(AssistantMode mode) {
    switch (mode) {
        case AssistantMode::liveAnswers:
            return "wand.and.stars";
        case AssistantMode::meetingNotes:
            return "list.clipboard";
        case AssistantMode::chat:
            return "text.bubble";
    }
    return "wand.and.stars";
}

}  // namespace

IslandAssistantMenuPlacement placeIslandAssistantMenu(Rect anchor, Size area, IslandEdge edge) {
    const double width = kIslandAssistantMenuSize.width;
    const double height = kIslandAssistantMenuSize.height;
    IslandAssistantMenuPlacement placement;
    placement.x =
        std::min(std::max(anchor.midX() - width / 2, 0.0), std::max(area.width - width, 0.0));
    double natural = 0;
    if (edge != IslandEdge::bottom) {
        natural = anchor.maxY() + kMenuGap;
        placement.y =
            std::min(std::max(natural, 0.0), std::max(area.height - kTopEdgeBottomClearance, 0.0));
        placement.pointsUp = true;
    } else {
        natural = anchor.minY() - kMenuGap - height;
        placement.y = std::max(std::min(natural, area.height - height),
                               std::min(area.height - height, -kBottomEdgeOverhang));
        placement.pointsUp = false;
    }
    placement.pointerX = anchor.midX() - placement.x;
    placement.showsPointer = placement.y == natural;
    return placement;
}

std::vector<IslandAssistantModeButton> islandAssistantModeButtons(
    const std::set<AssistantMode>& listening) {
    using Kind = IslandAssistantAction::Kind;
    std::vector<IslandAssistantModeButton> buttons;
    for (AssistantMode mode : {AssistantMode::liveAnswers, AssistantMode::meetingNotes}) {
        const bool active = listening.contains(mode);
        buttons.push_back({
            .mode = mode,
            .active = active,
            .title = active ? fmt::format(fmt::runtime(localized("IslandAssistantMenu", "Stop {}")),
                                          title(mode))
                            : title(mode),
            .symbol = active ? std::string_view("stop.fill") : idleModeSymbol(mode),
            .request = {active ? Kind::stop : Kind::listen, mode},
        });
    }
    return buttons;
}

std::string_view islandAssistantButtonSymbol(bool listening) {
    return listening ? "bubble.left.and.text.bubble.right.fill"
                     : "bubble.left.and.text.bubble.right";
}

std::string islandAssistantButtonHelp(bool listening) {
    return listening
               ? localized("IslandAssistantButton", "AI Assistant is listening — hold to stop")
               : localized("IslandAssistantButton", "AI Assistant — hold to start listening");
}

std::string islandAssistantButtonValue(bool listening) {
    return listening ? localized("IslandAssistantButton", "Listening")
                     : localized("IslandAssistantButton", "Off");
}

}  // namespace korvane
