// The presentation engine's answers to mouse-downs: a click opens the hidden island at its zone,
// and a click elsewhere folds the open island or ends a sticky notice.

#include "island/island_model.h"
#include "island/presentation/internal/presentation_engine_support.h"
#include "island/presentation/island_presentation_engine.h"
#include "settings/app_settings.h"

namespace korvane {

using internal::grown;
using internal::holdsWithEdges;
using internal::kHoverMargin;
using internal::widened;

const IslandDisplay* IslandPresentationEngine::clickHit(Point pointer) const {
    for (const IslandDisplay& display : displays_) {
        if (display.isFree) {
            continue;  // a freely placed island has no click zone
        }
        // The housing widened by 8 at the top edge, else the 6-point band.
        if (const auto zone = display.hoverZone(); zone && holdsWithEdges(*zone, pointer)) {
            return &display;
        }
        if (display.standInRidud && holdsWithEdges(widened(*display.standInRidud), pointer)) {
            return &display;
        }
        if (display.edge == IslandEdge::bottom && display.frame.contains(pointer) &&
            holdsWithEdges(grown(compactRectOn(display), kHoverMargin), pointer)) {
            return &display;
        }
    }
    return nullptr;
}

void IslandPresentationEngine::clickedElsewhere() {
    hooks_.endKeyboardCaptures();
    const Point pointer = hooks_.pointerLocation();
    switch (state_) {
        case IslandPresentation::hidden:
            // Hover opens the island already; a colour pick's click is the pick's own.
            if (settings_.islandHoverToOpen.get() || hooks_.colorPickRunning()) {
                return;
            }
            if (const IslandDisplay* hit = clickHit(pointer)) {
                hooks_.openFromStrip(*hit);
            }
            return;
        case IslandPresentation::peek:
        case IslandPresentation::expanded:
            if (model_.isPinned.get() ||
                (model_.meetingPromptActive.get() && state_ == IslandPresentation::peek)) {
                return;
            }
            if (!onScreenRect().contains(pointer)) {
                hooks_.stopRinging();
                fold(true);
            }
            return;
        case IslandPresentation::compact:
        case IslandPresentation::notice:
            if (stickyNoticeOnShow() && !onScreenRect().contains(pointer)) {
                hooks_.endStickyNotice();
            }
            return;
    }
}

bool IslandPresentationEngine::shouldPassClick(const IslandClick& click) {
    // A pop-out card beside the island: a left click there first closes an open tool menu.
    if (click.panelWindow != 0 && click.parentWindow == click.panelWindow) {
        if (click.isLeftButton && model_.anyMenuOpen()) {
            model_.animate(std::nullopt, [&] { model_.closeMenus(); });
            return false;
        }
        return true;
    }
    // No panel counts as matching no window, so such a click passes too.
    if (click.window == click.panelWindow || click.parentWindow == click.panelWindow) {
        return true;
    }
    // Another window of the program.
    hooks_.endKeyboardCaptures();
    if (stickyNoticeOnShow()) {
        hooks_.endStickyNotice();
    }
    const bool open = state_ == IslandPresentation::peek || state_ == IslandPresentation::expanded;
    const bool promptPeek = model_.meetingPromptActive.get() && state_ == IslandPresentation::peek;
    if (open && !model_.isPinned.get() && !promptPeek) {
        fold(false);
    }
    return true;
}

}  // namespace korvane
