// The presentation engine's pointer watchers: the dwell that opens the hidden or compact island,
// and the poll that folds the open one once the pointer has left it.

#include <utility>

#include "core/logger.h"
#include "island/island_model.h"
#include "island/notices/island_notice_groups.h"
#include "island/presentation/internal/presentation_engine_support.h"
#include "island/presentation/island_presentation_engine.h"
#include "settings/app_settings.h"

namespace korvane {

using internal::grown;
using internal::holdsWithEdges;
using internal::kHoverMargin;
using internal::kTimingSlack;
using internal::placedAtEdge;
using internal::widened;

namespace {

// How long after the last reported motion the pointer counts as resting.
constexpr double kPointerRestCheckSeconds = 0.15;

}  // namespace

void IslandPresentationEngine::pointerMoved() {
    if (state_ == IslandPresentation::peek || state_ == IslandPresentation::expanded) {
        return;  // the poll watches the open island
    }
    if (stickyNoticeOnShow()) {
        dwellTimer_.reset();
        expectOpening(false);
        return;
    }
    evaluateHover();
    // Once the pointer stops, where it rests is read once more: the report of a motion can be
    // taken before the pointer got there (the last reports of a sweep come late and together),
    // and none comes while it rests.
    restCheck_ = mainQueue_.after(seconds(kPointerRestCheckSeconds), [this] {
        restCheck_.reset();
        if (state_ != IslandPresentation::peek && state_ != IslandPresentation::expanded &&
            !stickyNoticeOnShow())
            evaluateHover();
    });
}

bool IslandPresentationEngine::stickyNoticeOnShow() const {
    const auto& notice = model_.notice.get();
    return notice && island_notice_groups::isSticky(*notice);
}

double IslandPresentationEngine::dwellDelay(const IslandDisplay& display) const {
    return display.ridud && display.edge == IslandEdge::top ? kTopRidudDwell : kDrawnRidudDwell;
}

Rect IslandPresentationEngine::compactRectOn(const IslandDisplay& display) const {
    const IslandMetrics metrics = IslandMetrics::make(display, shapeStyle(), 0, 0, true);
    return placedAtEdge(metrics, stripSize(metrics));
}

const IslandDisplay* IslandPresentationEngine::hoverHit(Point pointer) const {
    for (const IslandDisplay& display : displays_) {
        if (const auto zone = display.hoverZone(); zone && holdsWithEdges(*zone, pointer)) {
            return &display;
        }
        if (display.standInRidud && holdsWithEdges(widened(*display.standInRidud), pointer)) {
            return &display;
        }
        // At the bottom edge the compact island itself opens on hover.
        if (display.edge == IslandEdge::bottom && display.frame.contains(pointer) &&
            hasStripContent() && grown(compactRectOn(display), kHoverMargin).contains(pointer)) {
            return &display;
        }
    }
    return nullptr;
}

void IslandPresentationEngine::evaluateHover() {
    if (!settings_.islandHoverToOpen.get()) {
        dwellTimer_.reset();
        expectOpening(false);
        return;
    }
    const IslandDisplay* hit = hoverHit(hooks_.pointerLocation());
    if (!hit) {
        hover_.dwellStart.reset();
        dwellTimer_.reset();
        expectOpening(false);
        return;
    }
    const double delay = dwellDelay(*hit);
    const double now = uptime();
    if (!hover_.dwellStart) {
        Logger("app.korvane", "Island")
            .debug("The pointer rests on the island: it opens in {} s", delay);
        hover_.dwellStart = now;
        startDwellTimer(delay, [this] { evaluateHover(); });
        expectOpening(true);
        showPanelAhead(*hit);
        return;
    }
    const double elapsed = now - *hover_.dwellStart;
    if (elapsed + kTimingSlack >= delay) {
        hover_.dwellStart.reset();
        dwellTimer_.reset();
        Logger("app.korvane", "Island").debug("Opening under the pointer");
        hooks_.openFromStrip(*hit);
        return;
    }
    // A running dwell timer stays: moving within the zone never postpones the opening.
    startDwellTimer(delay - elapsed, [this] { evaluateHover(); });
}

Rect IslandPresentationEngine::stripFrame() const {
    const IslandMetrics& metrics = model_.metrics.get();
    return placedAtEdge(metrics, stripSize(metrics));
}

Rect IslandPresentationEngine::compactHoverRect() const {
    return grown(stripFrame(), kHoverMargin);
}

void IslandPresentationEngine::evaluateCompactHover() {
    if (state_ == IslandPresentation::peek || state_ == IslandPresentation::expanded ||
        stickyNoticeOnShow()) {
        return;
    }
    if (state_ == IslandPresentation::compact) {
        const Rect rect = compactHoverRect();
        if (rect.contains(hooks_.pointerLocation())) {
            if (settings_.islandHoverToOpen.get() && activeDisplay_) {
                armStripDwell(*activeDisplay_, rect);
            }
            return;
        }
    }
    evaluateHover();
}

void IslandPresentationEngine::evaluateCompactHoverAfter(double delay) {
    startDwellTimer(delay, [this] { evaluateCompactHover(); });
}

void IslandPresentationEngine::armStripDwell(const IslandDisplay& display, Rect frame) {
    if (dwellTimer_.active()) {
        return;
    }
    startDwellTimer(dwellDelay(display),
                    [this, display, frame] { dwellCompleted(display, frame); });
    expectOpening(true);
}

void IslandPresentationEngine::dwellCompleted(const IslandDisplay& display, Rect rect) {
    if (state_ == IslandPresentation::compact && rect.contains(hooks_.pointerLocation())) {
        hooks_.openFromStrip(display);
        return;
    }
    expectOpening(false);
}

void IslandPresentationEngine::expectOpening(bool expected) {
    if (expected) {
        // The first open makes the panel and its root view; the dwell is the time to do it.
        hooks_.preparePanel();
    } else {
        withdrawPanelShownAhead();
    }
    model_.isAboutToOpen.set(expected);
}

void IslandPresentationEngine::showPanelAhead(const IslandDisplay& display) {
    if (state_ != IslandPresentation::hidden || hooks_.panelVisible())
        return;
    // Where show() will put the island: a freely placed one stays on its own display.
    IslandDisplay target = display;
    if (settings_.islandPosition.get() == IslandPosition::free) {
        if (activeDisplay_)
            target = *activeDisplay_;
        else if (auto anchored = freeAnchorDisplay())
            target = *anchored;
    }
    model_.metrics.set(metricsFor(target));
    updateHomeHeight();
    hooks_.setPanelFrame(model_.metrics.get().windowFrame);
    // An empty area: the pointer's presses reach the windows below until the island opens.
    panelInputArea_ = Rect{};
    hooks_.setPanelInputArea(Rect{});
    hooks_.orderPanelFront();
    panelShownAhead_ = true;
}

void IslandPresentationEngine::withdrawPanelShownAhead() {
    if (!std::exchange(panelShownAhead_, false) || state_ != IslandPresentation::hidden)
        return;
    hooks_.orderPanelOut();
    panelInputArea_.reset();
}

void IslandPresentationEngine::startDwellTimer(double delay, std::function<void()> action) {
    if (dwellTimer_.active()) {
        return;
    }
    dwellTimer_ = mainQueue_.after(seconds(delay), [this, action = std::move(action)] {
        dwellTimer_.reset();
        action();
    });
}

void IslandPresentationEngine::startPollTimer() {
    pollTimer_ = mainQueue_.every(kPollInterval, [this] { pollTick(); });
}

void IslandPresentationEngine::pollTick() {
    if (state_ != IslandPresentation::peek && state_ != IslandPresentation::expanded) {
        return;
    }
    // A peek's card or the page may have grown since the last tick.
    updatePanelInputArea();
    if (isDraggingOut_) {
        return;
    }
    if (state_ == IslandPresentation::peek && model_.meetingPromptActive.get()) {
        return;
    }
    if (isMovingIsland_) {
        // No folding while the user drags the island; its new place is settled once let go.
        if (hooks_.leftButtonHeld()) {
            return;
        }
        isMovingIsland_ = false;
        settleStep_ = mainQueue_.after(kSettleDelay, [this] { hooks_.settleFreePosition(); });
        return;
    }
    const bool inside = onScreenRect().contains(hooks_.pointerLocation());
    if (inside) {
        hover_.leaveStart.reset();
        hover_.hasEntered = true;
        return;
    }
    const bool held = model_.isPinned.get() || hooks_.companionWindowIsKey();
    if (!settings_.islandAutoCollapse.get() || held || !hover_.hasEntered) {
        hover_.leaveStart.reset();
        return;
    }
    const double now = uptime();
    if (!hover_.leaveStart) {
        hover_.leaveStart = now;
    }
    if (now - *hover_.leaveStart + kTimingSlack >= kLeaveBeforeFold) {
        hover_.leaveStart.reset();
        hooks_.stopRinging();
        fold(true);
    }
}

}  // namespace korvane
