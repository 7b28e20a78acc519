#pragma once

// Where an open header card of the assistant panel sits: under the control that opened it, in the
// overlay that covers the panel body (view coordinates: origin top-left, y growing downward, in
// points). More (312 wide), model (300) and language (232) are right-aligned to their control,
// setup (340) left-aligned; the card keeps 12 points from both edges (the left margin wins when the
// overlay is too narrow), starts 8 points below the control, may be as tall as the room left
// above the overlay's bottom margin (at least 120), and its pointer aims at the control's centre,
// at least 16 points inside the card. Pure; any thread.

#include "assistant/views/panel/state/assistant_panel_card.h"

namespace korvane {

// A control's bounds in the overlay.
struct AssistantCardAnchor {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const AssistantCardAnchor&) const = default;
};

struct AssistantCardPlacement {
    double x = 0;
    double y = 0;
    double width = 0;
    double maxHeight = 0;
    double pointerX = 0;  // from the card's left edge

    bool operator==(const AssistantCardPlacement&) const = default;
};

double assistantCardWidth(AssistantPanelCard card);

AssistantCardPlacement assistantCardPlacement(AssistantPanelCard card, double overlayWidth,
                                              double overlayHeight,
                                              const AssistantCardAnchor& anchor);

}  // namespace korvane
