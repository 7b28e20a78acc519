#include "island/presentation/island_presentation_engine.h"

#include <algorithm>
#include <utility>

#include "island/island_model.h"
#include "island/layout/arrangement/island_home_height.h"
#include "island/presentation/internal/presentation_engine_support.h"
#include "island/presentation/island_free_anchor.h"
#include "island/strip/island_peek_choice.h"
#include "island/strip/island_peek_height.h"
#include "island/strip/island_strip_choice.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

using internal::grown;
using internal::kHoverMargin;
using internal::placedAtEdge;
using internal::united;

constexpr double kEngineBandHeight = 66;
constexpr double kMeetingPromptHeight = 74;

std::optional<Point> storedFreeAnchor(const AppSettings& settings) {
    const auto stored = settings.islandFreeAnchor();
    if (!stored) {
        return std::nullopt;
    }
    return Point{stored->x, stored->y};
}

}  // namespace

IslandPresentationEngine::IslandPresentationEngine(IslandModel& model, AppSettings& settings,
                                                   Scheduler& mainQueue, Hooks& hooks)
    : model_(model), settings_(settings), mainQueue_(mainQueue), hooks_(hooks) {}

IslandPresentationEngine::~IslandPresentationEngine() {
    *alive_ = false;
}

// --- starting and resting --------------------------------------------------------------------

void IslandPresentationEngine::start() {
    if (started_) {
        return;
    }
    displays_ = hooks_.detectDisplays();
    hooks_.rebuildRidudWindows();
    hooks_.updateRidudCarries();
    started_ = hooks_.installMonitors();
    // Now that the island counts as started, the drawn housings show what they carry.
    hooks_.rebuildRidudWindows();
    hooks_.applyServiceActivity();
    fold(false);
}

void IslandPresentationEngine::fold(bool animated) {
    if (model_.meetingPromptActive.get()) {
        auto target = activeDisplay_;
        if (!target) {
            target = IslandDisplay::matching(hooks_.activeScreenFrame(), displays_);
        }
        if (target) {
            if (state_ != IslandPresentation::peek) {
                show(IslandPresentation::peek, *target, false, animated);
            }
            return;
        }
    }
    isDraggingOut_ = false;
    hooks_.endCapturePreviews();

    // At the bottom edge the island folds on the display it is on.
    std::optional<IslandDisplay> fallback;
    if (settings_.islandPosition.get() == IslandPosition::bottom &&
        state_ != IslandPresentation::hidden && activeDisplay_) {
        auto same = std::ranges::find(displays_, activeDisplay_->frame, &IslandDisplay::frame);
        if (same != displays_.end()) {
            fallback = *same;
        }
    }
    if (hasStripContent()) {
        // The strip rests around a camera housing, whichever display the island was open on.
        auto housed = std::ranges::find_if(displays_, [](const IslandDisplay& d) {
            return d.edge == IslandEdge::top && d.ridud && !d.isFree;
        });
        auto target = housed != displays_.end() ? std::optional(*housed) : fallback;
        if (target) {
            show(IslandPresentation::compact, *target, false, animated);
        } else {
            hide(animated);
        }
    } else {
        hide(animated);
    }
    hooks_.updateSharingVisibility();
}

void IslandPresentationEngine::hide(bool animated) {
    setState(IslandPresentation::hidden);
    ++generation_;
    delayedSteps_.clear();
    dwellTimer_.reset();
    expectOpening(false);
    pollTimer_.reset();
    isMovingIsland_ = false;
    hover_ = {};
    hooks_.setNowPlayingPollRate(NowPlayingPollRate::none);
    if (model_.presentation.get() != IslandPresentation::hidden) {
        animatePresentation(IslandPresentation::hidden, animated);
        if (animated) {
            // The panel stays while the island shrinks away.
            later(kHideAnimation, generation_, [this] { closeIsland(); });
            return;
        }
    }
    closeIsland();
}

void IslandPresentationEngine::closeIsland() {
    hooks_.closeCompanionWindows();
    hooks_.orderPanelOut();
    activeDisplay_.reset();
    panelInputArea_.reset();
    model_.isPinned.set(false);
    hooks_.updateRidudWindowVisibility();
    hooks_.islandTornDown();
}

// --- presentations ---------------------------------------------------------------------------

void IslandPresentationEngine::show(IslandPresentation presentation, const IslandDisplay& requested,
                                    bool entered, bool animated) {
    if (presentation == IslandPresentation::hidden) {
        hide(animated);
        return;
    }
    // The panel shown ahead of an open is this presentation's now.
    panelShownAhead_ = false;
    IslandDisplay display = requested;
    if (state_ == IslandPresentation::hidden && refreshDisplays()) {
        auto same = std::ranges::find(displays_, display.frame, &IslandDisplay::frame);
        if (same != displays_.end()) {
            display = *same;
        }
    }
    // A freely placed island never jumps to the display the caller named.
    if (settings_.islandPosition.get() == IslandPosition::free) {
        if (activeDisplay_) {
            display = *activeDisplay_;
        } else if (auto anchored = freeAnchorDisplay()) {
            display = *anchored;
        }
    }

    ++generation_;
    delayedSteps_.clear();
    dwellTimer_.reset();
    // An island that opens keeps the content its dwell made; one that rests as the strip does not.
    if (!isOpen(presentation)) {
        expectOpening(false);
    }

    if (state_ != IslandPresentation::hidden && activeDisplay_ && *activeDisplay_ != display) {
        hide(animated);
        if (animated) {
            later(kHideAnimation, generation_, [this, presentation, display, entered] {
                show(presentation, display, entered, true);
            });
        } else {
            show(presentation, display, entered, false);
        }
        return;
    }

    const IslandPresentation previous = state_;
    switch (presentation) {
        case IslandPresentation::expanded:
            if (previous != IslandPresentation::expanded) {
                const auto now = mainQueue_.clock().monotonicNow();
                const bool longAgo = !lastFolded_ || now - *lastFolded_ > kMeetingsPageMemory;
                if (longAgo && !opensOnMeeting_) {
                    model_.meetings().showToday(mainQueue_.clock().now());
                }
                opensOnMeeting_ = false;
            }
            setState(IslandPresentation::expanded);
            peekIsDictations_ = false;
            break;
        case IslandPresentation::peek:
            setState(IslandPresentation::peek);
            peekIsDictations_ = currentPeek() == IslandPeek::dictation;
            break;
        default:
            setState(presentation);
            peekIsDictations_ = false;
            pollTimer_.reset();
            hover_ = {};
            model_.isPinned.set(false);
            hooks_.setNowPlayingPollRate(NowPlayingPollRate::strip);
            break;
    }
    if (isOpen(presentation)) {
        hooks_.cancelNoticeExpiry();
        hooks_.dropPendingNotices();
        if (presentation == IslandPresentation::expanded) {
            hooks_.refreshBattery();
        }
        hover_ = {std::nullopt, std::nullopt, entered};
        startPollTimer();
        hooks_.setNowPlayingPollRate(NowPlayingPollRate::open);
    }

    hooks_.preparePanel();
    // The panel's frame covers every presentation: an island on show changes shape in place.
    if (model_.presentation.get() != IslandPresentation::hidden && hooks_.panelVisible()) {
        animatePresentation(presentation, animated);
    } else {
        appear(presentation, display, animated);
    }
    updatePanelInputArea();
}

void IslandPresentationEngine::appear(IslandPresentation presentation, const IslandDisplay& display,
                                      bool animated) {
    // A peek for an activity the strip shows grows out of the strip, everything else out of the
    // ridud.
    const bool fromStrip = presentation == IslandPresentation::peek &&
                           islandStripAnswersWithPeek(stripContent(), hooks_.activity().timer);
    const IslandPresentation start =
        fromStrip ? IslandPresentation::compact : IslandPresentation::hidden;
    activeDisplay_ = display;
    hooks_.updateRidudWindowVisibility();
    model_.animate(std::nullopt, [&] { model_.presentation.set(start); });
    model_.metrics.set(metricsFor(display));
    updateHomeHeight();
    keepFreeIslandOnScreen();
    hooks_.setPanelFrame(model_.metrics.get().windowFrame);
    hooks_.orderPanelFront();
    if (!animated) {
        animatePresentation(presentation, false);
        return;
    }
    // The next turn, once the panel is on screen at the start presentation.
    const std::uint64_t generation = generation_;
    mainQueue_.post([this, alive = std::weak_ptr<bool>(alive_), generation, presentation] {
        if (alive.expired() || generation_ != generation) {
            return;
        }
        animatePresentation(presentation, true);
    });
}

void IslandPresentationEngine::animatePresentation(IslandPresentation presentation, bool animated) {
    IslandAnimation animation;
    if (animated) {
        animation = isOpen(presentation) ? kIslandSpringA : kIslandSpringB;
    }
    model_.animate(animation, [&] { setPresentation(presentation); });
    keepFreeIslandOnScreen();
    hooks_.updateCompanionWindows(animated);
}

void IslandPresentationEngine::setPresentation(IslandPresentation presentation) {
    model_.presentation.set(presentation);
    model_.closeMenus();
    model_.musicPanel.set(std::nullopt);
    if (presentation != IslandPresentation::expanded) {
        model_.quickList.set(std::nullopt);
        model_.isEditingHome.set(false);
    }
}

void IslandPresentationEngine::setState(IslandPresentation state) {
    const IslandPresentation previous = std::exchange(state_, state);
    if (previous == state) {
        return;
    }
    if (previous == IslandPresentation::expanded) {
        lastFolded_ = mainQueue_.clock().monotonicNow();
    }
    hooks_.presentationChanged(previous);
}

IslandShapeStyle IslandPresentationEngine::shapeStyle() const {
    return settings_.islandPosition.get() == IslandPosition::free ? IslandShapeStyle::pill
                                                                  : settings_.islandShape.get();
}

IslandMetrics IslandPresentationEngine::metricsFor(const IslandDisplay& display) const {
    if (settings_.islandPosition.get() == IslandPosition::free) {
        const Point anchor = islandFreeAnchor(display, storedFreeAnchor(settings_));
        return IslandMetrics::make(display, shapeStyle(), anchor.x, anchor.y, false);
    }
    return IslandMetrics::make(display, shapeStyle(), 0, 0, true);
}

std::optional<IslandStripContent> IslandPresentationEngine::stripContent() const {
    if (!started_ || settings_.islandPosition.get() == IslandPosition::free) {
        return std::nullopt;
    }
    return islandStripContentFor(hooks_.activity());
}

IslandPeek IslandPresentationEngine::currentPeek() const {
    return islandPeekFor(model_.meetingPromptActive.get(), hooks_.activity(), stripContent());
}

// --- displays --------------------------------------------------------------------------------

bool IslandPresentationEngine::refreshDisplays() {
    if (!started_) {
        return false;
    }
    auto detected = hooks_.detectDisplays();
    if (detected == displays_) {
        return false;
    }
    displays_ = std::move(detected);
    hooks_.rebuildRidudWindows();
    hooks_.updateRidudCarries();
    return true;
}

std::optional<IslandDisplay> IslandPresentationEngine::freeAnchorDisplay() const {
    const auto anchor = storedFreeAnchor(settings_);
    if (!anchor) {
        return std::nullopt;
    }
    auto holding = std::ranges::find_if(
        displays_, [&](const IslandDisplay& d) { return d.frame.contains(*anchor); });
    return holding != displays_.end() ? std::optional(*holding) : std::nullopt;
}

// --- frame upkeep ----------------------------------------------------------------------------

Size IslandPresentationEngine::stripSize(const IslandMetrics& metrics) const {
    const IslandActivity activity = hooks_.activity();
    const bool wide =
        activity.dictationNeedsRoom && stripContent() == IslandStripContent::dictation;
    return wide ? metrics.wideStripSize() : metrics.compactSize;
}

double IslandPresentationEngine::islandHeight() const {
    const IslandMetrics& m = model_.metrics.get();
    switch (state_) {
        case IslandPresentation::hidden:
            return m.closedSize.height;
        case IslandPresentation::compact:
            return m.compactSize.height;
        case IslandPresentation::peek:
            return m.compactSize.height +
                   islandPeekCardHeight(currentPeek(), model_.musicPanel.get()) +
                   (model_.inlineNotice.get() ? kIslandPeekInlineNoticeRoom : 0);
        case IslandPresentation::expanded:
            return m.edgeInset + kEngineBandHeight + m.pageHeight(model_.tab.get());
        case IslandPresentation::notice:
            break;
    }
    const auto& notice = model_.notice.get();
    return m
        .noticeSize(notice ? notice->layout() : IslandNoticeSize{IslandNoticeSize::Kind::banner})
        .height;
}

Rect IslandPresentationEngine::onScreenRect() const {
    if (!activeDisplay_) {
        return {};
    }
    const IslandMetrics& m = model_.metrics.get();
    const Size strip = stripSize(m);
    Size size;
    switch (state_) {
        case IslandPresentation::hidden:
            size = m.closedSize;
            break;
        case IslandPresentation::compact:
            size = strip;
            break;
        case IslandPresentation::peek:
            size = {m.peekSize.width, islandHeight()};
            break;
        case IslandPresentation::expanded:
            size = {m.openWidth,
                    islandHeight() + (model_.meetingPromptActive.get() ? kMeetingPromptHeight : 0)};
            break;
        case IslandPresentation::notice: {
            const auto& notice = model_.notice.get();
            size = m.noticeSize(notice ? notice->layout()
                                       : IslandNoticeSize{IslandNoticeSize::Kind::banner});
            break;
        }
    }
    Rect rect = united(placedAtEdge(m, size), placedAtEdge(m, strip));
    if (const auto zone = activeDisplay_->hoverZone()) {
        rect = united(rect, *zone);
    }
    rect = grown(rect, kHoverMargin);
    // A freely placed island being dragged: follow the panel.
    if (m.movable) {
        if (const auto panel = hooks_.panelFrame()) {
            rect.x += panel->minX() - m.windowFrame.minX();
            rect.y += panel->maxY() - m.windowFrame.maxY();
        }
    }
    return rect;
}

void IslandPresentationEngine::keepFreeIslandOnScreen() {
    if (settings_.islandPosition.get() != IslandPosition::free ||
        state_ == IslandPresentation::hidden || !activeDisplay_) {
        return;
    }
    const Point anchor =
        islandFreeAnchor(*activeDisplay_, storedFreeAnchor(settings_), islandHeight());
    const IslandMetrics& current = model_.metrics.get();
    if (anchor.x != current.centerX || anchor.y != current.edgeY) {
        IslandMetrics moved =
            IslandMetrics::make(*activeDisplay_, shapeStyle(), anchor.x, anchor.y, false);
        // The Home page keeps the height it was given for its widgets.
        moved.homeHeight = current.homeHeight;
        model_.metrics.set(moved);
    }
    if (hooks_.panelVisible()) {
        const Rect frame = model_.metrics.get().windowFrame;
        if (hooks_.panelFrame() != frame) {
            hooks_.setPanelFrame(frame);
            updatePanelInputArea();
        }
    }
}

void IslandPresentationEngine::relayout() {
    if (state_ == IslandPresentation::hidden || !activeDisplay_ || !hooks_.panelFrame()) {
        return;
    }
    auto same = std::ranges::find(displays_, activeDisplay_->frame, &IslandDisplay::frame);
    if (same != displays_.end()) {
        activeDisplay_ = *same;
    }
    model_.metrics.set(metricsFor(*activeDisplay_));
    updateHomeHeight();
    keepFreeIslandOnScreen();
    hooks_.setPanelFrame(model_.metrics.get().windowFrame);
    updatePanelInputArea();
    hooks_.updateAttachedWindows();
}

void IslandPresentationEngine::updatePanelInputArea() {
    if (state_ == IslandPresentation::hidden || !activeDisplay_) {
        return;
    }
    const Rect area = onScreenRect();
    if (panelInputArea_ != area) {
        panelInputArea_ = area;
        hooks_.setPanelInputArea(area);
    }
}

void IslandPresentationEngine::updateHomeHeight() {
    const IslandHomeContext context{model_.features.get(),
                                    settings_.islandWeatherEnabled.get(),
                                    settings_.islandAppNotificationsEnabled.get(),
                                    settings_.islandAppNotificationsKeepList.get(),
                                    model_.isEditingHome.get(),
                                    model_.metrics.get().openWidth};
    const double height = islandHomeHeight(settings_.islandHomeWidgets.get(), context);
    if (height != model_.metrics.get().homeHeight) {
        IslandMetrics metrics = model_.metrics.get();
        metrics.homeHeight = height;
        model_.metrics.set(metrics);
    }
}

// --- timing helpers --------------------------------------------------------------------------

double IslandPresentationEngine::uptime() const {
    return std::chrono::duration<double>(mainQueue_.clock().monotonicNow().time_since_epoch())
        .count();
}

void IslandPresentationEngine::later(Duration delay, std::uint64_t generation,
                                     std::function<void()> step) {
    delayedSteps_.push_back(mainQueue_.after(delay, [this, generation, step = std::move(step)] {
        if (generation_ == generation) {
            step();
        }
    }));
}

}  // namespace korvane
