#include "assistant/views/panel/state/assistant_card_placement.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr double kEdgeMargin = 12;
constexpr double kGapBelowControl = 8;
constexpr double kBottomRoom = 24;
constexpr double kMinimumHeight = 120;
constexpr double kPointerInset = 16;

}  // namespace

double assistantCardWidth(AssistantPanelCard card) {
    switch (card) {
        case AssistantPanelCard::more:
            return 312;
        case AssistantPanelCard::setup:
            return 340;
        case AssistantPanelCard::model:
            return 300;
        case AssistantPanelCard::language:
            break;
    }
    return 232;
}

AssistantCardPlacement assistantCardPlacement(AssistantPanelCard card, double overlayWidth,
                                              double overlayHeight,
                                              const AssistantCardAnchor& anchor) {
    const double width = assistantCardWidth(card);
    const double preferred = card == AssistantPanelCard::setup ? anchor.left : anchor.right - width;
    const double x = std::min(std::max(overlayWidth - width - kEdgeMargin, kEdgeMargin),
                              std::max(preferred, kEdgeMargin));
    const double y = anchor.bottom + kGapBelowControl;
    const double maxHeight =
        std::max(overlayHeight - y - kEdgeMargin - kBottomRoom, kMinimumHeight);
    const double centre = (anchor.left + anchor.right) / 2;
    const double pointerX = std::min(width - kPointerInset, std::max(centre - x, kPointerInset));
    return {x, y, width, maxHeight, pointerX};
}

}  // namespace korvane
