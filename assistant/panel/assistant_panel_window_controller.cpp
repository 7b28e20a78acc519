#include "assistant/panel/assistant_panel_window_controller.h"

#include <algorithm>
#include <cmath>

#include "core/scheduling/executor.h"
#include "core/notification_center.h"
#include "platform/display/screens.h"
#include "platform/windows/assistant_panel_window.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

constexpr Size kCompactMinimum{360, 220};
constexpr Size kCompactDefault{460, 320};
constexpr Size kFullDefault{780, 492};
constexpr double kFullMinimumWidth = 572;
constexpr double kCollapsedMinimumWidth = 344;
constexpr double kSidebarMinimumExtra = 188;
constexpr double kFullMinimumHeight = 340;
constexpr double kDividerWidth = 8;
// A new window without a remembered place sits this far in from the top-right corner.
constexpr double kDefaultInset = 40;
constexpr double kLeastAlpha = 0.3;
// The opacity setting's own default, for a stored value that is not a number.
constexpr double kDefaultOpacity = 0.9;

// A stored size or point that is not finite counts as not stored.
std::optional<Size> finiteSize(const std::optional<SettingSize>& stored) {
    if (!stored || !std::isfinite(stored->width) || !std::isfinite(stored->height))
        return std::nullopt;
    return Size{stored->width, stored->height};
}

std::optional<Point> finitePoint(const std::optional<SettingPoint>& stored) {
    if (!stored || !std::isfinite(stored->x) || !std::isfinite(stored->y))
        return std::nullopt;
    return Point{stored->x, stored->y};
}

Size raised(Size size, Size minimum) {
    return {std::max(size.width, minimum.width), std::max(size.height, minimum.height)};
}

double overlapArea(const Rect& a, const Rect& b) {
    const double width = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const double height = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return width > 0 && height > 0 ? width * height : 0;
}

// Inside `visible`; a frame larger than it keeps to its left and bottom edges.
Rect clampedInto(Rect frame, const Rect& visible) {
    frame.x = std::min(std::max(frame.x, visible.minX()),
                       std::max(visible.minX(), visible.maxX() - frame.width));
    frame.y = std::min(std::max(frame.y, visible.minY()),
                       std::max(visible.minY(), visible.maxY() - frame.height));
    return frame;
}

// The window reports whole pixels; a frame within half a point of ours is ours.
bool sameFrame(const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) < 0.5 && std::abs(a.y - b.y) < 0.5 &&
           std::abs(a.width - b.width) < 0.5 && std::abs(a.height - b.height) < 0.5;
}

bool sameSize(Size a, Size b) {
    return std::abs(a.width - b.width) < 0.5 && std::abs(a.height - b.height) < 0.5;
}

Rect defaultFrame(Size size, const Rect& visible) {
    return {std::max(visible.maxX() - size.width - kDefaultInset, visible.minX()),
            std::max(visible.maxY() - size.height - kDefaultInset, visible.minY()), size.width,
            size.height};
}

}  // namespace

AssistantPanelWindowController::AssistantPanelWindowController(
    AssistantPanelControllerEnvironment environment)
    : environment_(std::move(environment)) {}

AssistantPanelWindowController::~AssistantPanelWindowController() {
    cancellables_.clear();
}

double AssistantPanelWindowController::sidebarAllowance() const {
    const AppSettings& settings = environment_.settings;
    return settings.assistantSidebarVisible.get()
               ? settings.assistantSidebarWidth.get() + kDividerWidth
               : 0;
}

Size AssistantPanelWindowController::minimumSize() const {
    const AppSettings& settings = environment_.settings;
    if (settings.assistantCompactMode.get())
        return kCompactMinimum;
    double width =
        settings.assistantTranscriptCollapsed.get() ? kCollapsedMinimumWidth : kFullMinimumWidth;
    if (settings.assistantSidebarVisible.get())
        width += kSidebarMinimumExtra;
    return {width, kFullMinimumHeight};
}

Size AssistantPanelWindowController::expectedPanelSize() const {
    const AppSettings& settings = environment_.settings;
    Size size;
    if (settings.assistantCompactMode.get()) {
        size = finiteSize(settings.assistantCompactPanelSize.get()).value_or(kCompactDefault);
    } else {
        const Size stored = finiteSize(settings.assistantPanelSize.get()).value_or(kFullDefault);
        size = {stored.width + sidebarAllowance(), stored.height};
    }
    return raised(size, minimumSize());
}

std::optional<Rect> AssistantPanelWindowController::anchoredFrame(
    const std::vector<Rect>& visibleFrames, Point anchor, Size size) {
    const Rect proposed{anchor.x - size.width, anchor.y - size.height, size.width, size.height};
    const Rect* best = nullptr;
    double bestArea = 0;
    for (const Rect& visible : visibleFrames) {
        const double area = overlapArea(proposed, visible);
        // Strictly larger: on a tie the earlier display keeps it.
        if (area > bestArea) {
            bestArea = area;
            best = &visible;
        }
    }
    if (!best)
        return std::nullopt;
    return clampedInto(proposed, *best);
}

void AssistantPanelWindowController::show() {
    if (window_) {
        window_->makeKeyAndOrderFront();
    } else {
        makePanel(expectedPanelSize());
        placeNewPanel();
        window_->makeKeyAndOrderFront();
    }
    environment_.notifications.post(kDidShowNotification);
}

void AssistantPanelWindowController::hide() {
    cancellables_.clear();
    if (environment_.closeScreenshotViewer)
        environment_.closeScreenshotViewer();
    if (window_) {
        window_->onMove = nullptr;
        window_->onResize = nullptr;
        window_->orderOut();
    }
    window_.reset();
    windowAlive_.reset();
    placedFrame_.reset();
    desiredMaxX_.reset();
    desiredMaxY_.reset();
}

void AssistantPanelWindowController::makePanel(Size size) {
    std::weak_ptr<bool> controller = alive_;
    window_ = environment_.makeWindow(
        size,
        [this, controller, &queue = environment_.mainQueue] {
            // The view that asks is inside the window: it goes on a later turn.
            queue.post([this, controller] {
                if (controller.lock())
                    hide();
            });
        },
        [this, controller]() -> std::optional<std::uint32_t> {
            if (!controller.lock())
                return std::nullopt;
            return displayID();
        });
    expectedSize_ = size;
    window_->setMinimumSize(minimumSize());
    window_->setAlpha(opacityAlpha());
    window_->setSharingType(environment_.settings.hideFromScreenSharing.get()
                                ? platform::WindowSharingType::none
                                : platform::WindowSharingType::readOnly);
    windowAlive_ = std::make_shared<bool>(true);
    window_->onMove = [this, alive = std::weak_ptr<bool>(windowAlive_)] {
        if (alive.lock())
            panelDidMove();
    };
    window_->onResize = [this, alive = std::weak_ptr<bool>(windowAlive_)] {
        if (alive.lock())
            panelDidResize();
    };
    observeLayout();
}

void AssistantPanelWindowController::observeLayout() {
    AppSettings& settings = environment_.settings;
    cancellables_.push_back(settings.assistantPanelOpacity.subscribe(
        [this](double) {
            if (window_)
                window_->setAlpha(opacityAlpha());
        },
        true));
    cancellables_.push_back(settings.hideFromScreenSharing.subscribe(
        [this, last = settings.hideFromScreenSharing.get()](bool hidden) mutable {
            if (hidden == last)
                return;
            last = hidden;
            applySharing(hidden);
        }));
    const auto relayoutLater = [this](bool) { later([this] { relayout(); }); };
    cancellables_.push_back(settings.assistantSidebarVisible.subscribe(relayoutLater, true));
    cancellables_.push_back(settings.assistantCompactMode.subscribe(relayoutLater, true));
    cancellables_.push_back(settings.assistantTranscriptCollapsed.subscribe(
        [this](bool) { later([this] { growToMinimum(); }); }, true));
}

void AssistantPanelWindowController::later(std::function<void()> task) {
    environment_.mainQueue.post(
        [alive = std::weak_ptr<bool>(windowAlive_), task = std::move(task)] {
            if (alive.lock())
                task();
        });
}

void AssistantPanelWindowController::placeNewPanel() {
    const Size size = window_->frame().size();
    std::optional<Rect> frame;
    if (const std::optional<Point> anchor =
            finitePoint(environment_.settings.assistantPanelAnchor.get()))
        frame = anchoredFrame(visibleFrames(), *anchor, size);
    if (!frame) {
        const std::optional<Rect> visible = activeScreenVisibleFrame();
        // Without a display the window keeps the origin it was built with.
        if (!visible)
            return;
        frame = defaultFrame(size, *visible);
    }
    // Set before the frame, so the move and resize that follow are known as the controller's.
    placedFrame_ = frame;
    window_->setFrame(*frame);
    desiredMaxX_ = frame->maxX();
    desiredMaxY_ = frame->maxY();
}

void AssistantPanelWindowController::panelDidMove() {
    const Rect frame = window_->frame();
    // A move that comes with a resize is recorded by the resize.
    if (!sameSize(frame.size(), expectedSize_))
        return;
    desiredMaxX_ = frame.maxX();
    desiredMaxY_ = frame.maxY();
    if (isReportOfPlacedFrame(frame))
        return;
    environment_.settings.assistantPanelAnchor.set(SettingPoint{frame.maxX(), frame.maxY()});
}

bool AssistantPanelWindowController::isReportOfPlacedFrame(const Rect& frame) {
    if (placedFrame_ && sameFrame(*placedFrame_, frame))
        return true;
    // The window stands somewhere the controller did not put it: from here on its place is the
    // user's, also where a drag or resize ends back on the controller's frame (a drag 90 points
    // down and back up ends there: passing over its last report would leave the place of the
    // motion before it stored).
    placedFrame_.reset();
    return false;
}

void AssistantPanelWindowController::panelDidResize() {
    const Rect frame = window_->frame();
    expectedSize_ = frame.size();
    if (isReportOfPlacedFrame(frame))
        return;
    storeSizeOfLayout(frame.size());
    desiredMaxX_ = frame.maxX();
    desiredMaxY_ = frame.maxY();
    environment_.settings.assistantPanelAnchor.set(SettingPoint{frame.maxX(), frame.maxY()});
}

void AssistantPanelWindowController::storeSizeOfLayout(Size size) {
    AppSettings& settings = environment_.settings;
    if (settings.assistantCompactMode.get()) {
        settings.assistantCompactPanelSize.set(SettingSize{size.width, size.height});
    } else {
        settings.assistantPanelSize.set(SettingSize{size.width - sidebarAllowance(), size.height});
    }
}

void AssistantPanelWindowController::relayout() {
    if (!window_)
        return;
    window_->setMinimumSize(minimumSize());
    const Size size = expectedPanelSize();
    expectedSize_ = size;
    const Rect frame = frameKeepingTopRight(size);
    placedFrame_ = frame;
    window_->setFrame(frame);
    storeSizeOfLayout(size);
}

void AssistantPanelWindowController::growToMinimum() {
    if (!window_)
        return;
    const Size minimum = minimumSize();
    window_->setMinimumSize(minimum);
    const Size current = window_->frame().size();
    const Size grown = raised(current, minimum);
    // Hiding the transcript never shrinks the window.
    if (grown == current)
        return;
    expectedSize_ = grown;
    const Rect frame = frameKeepingTopRight(grown);
    placedFrame_ = frame;
    window_->setFrame(frame);
    storeSizeOfLayout(grown);
}

Rect AssistantPanelWindowController::frameKeepingTopRight(Size size) const {
    const Rect current = window_->frame();
    Rect frame{desiredMaxX_.value_or(current.x + size.width) - size.width,
               desiredMaxY_.value_or(current.y + size.height) - size.height, size.width,
               size.height};
    if (const std::optional<Rect> visible = windowScreenVisibleFrame())
        frame = clampedInto(frame, *visible);
    return frame;
}

void AssistantPanelWindowController::applySharing(bool hidden) {
    if (!window_)
        return;
    if (hidden) {
        window_->setSharingType(platform::WindowSharingType::none);
        return;
    }
    later([this] { rebuildPanelForSharing(); });
}

// A window once left out of captures is replaced by a new one at the same frame to be seen again.
void AssistantPanelWindowController::rebuildPanelForSharing() {
    if (!window_ || window_->sharingType() != platform::WindowSharingType::none ||
        environment_.settings.hideFromScreenSharing.get())
        return;
    const Rect frame = window_->frame();
    const bool wasKey = window_->isKey();
    cancellables_.clear();
    std::shared_ptr<platform::AssistantPanelWindow> old(std::move(window_));
    old->onMove = nullptr;
    old->onResize = nullptr;
    makePanel(frame.size());
    placedFrame_ = frame;
    window_->setFrame(frame);
    if (wasKey)
        window_->makeKeyAndOrderFront();
    else
        window_->orderFront();
    environment_.mainQueue.post([old] { old->orderOut(); });
}

std::optional<std::uint32_t> AssistantPanelWindowController::displayID() const {
    if (!window_)
        return std::nullopt;
    const std::vector<platform::Screen> screens = environment_.screens.screens();
    if (screens.empty())
        return std::nullopt;
    const Rect frame = window_->frame();
    std::optional<std::uint32_t> best;
    double bestArea = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const double area =
            overlapArea(frame, platform::pointRectOf(screens[i].frame, screens.front().frame));
        if (area > bestArea) {
            bestArea = area;
            best = static_cast<std::uint32_t>(i + 1);
        }
    }
    return best;
}

void AssistantPanelWindowController::resetLayout() {
    AppSettings& settings = environment_.settings;
    settings.assistantSidebarWidth.set(250);
    settings.assistantTranscriptWidth.set(280);
    settings.assistantTranscriptCollapsed.set(false);
    settings.assistantPanelSize.set(std::nullopt);
    settings.assistantCompactPanelSize.set(std::nullopt);
    settings.assistantPanelAnchor.set(std::nullopt);
    desiredMaxX_.reset();
    desiredMaxY_.reset();
    if (!window_)
        return;
    window_->setMinimumSize(minimumSize());
    const Size size = expectedPanelSize();
    expectedSize_ = size;
    std::optional<Rect> visible = windowScreenVisibleFrame();
    if (!visible)
        visible = activeScreenVisibleFrame();
    const Rect current = window_->frame();
    const Rect frame = visible ? defaultFrame(size, *visible)
                               : Rect{current.x, current.y, size.width, size.height};
    placedFrame_ = frame;
    window_->setFrame(frame);
    desiredMaxX_ = frame.maxX();
    desiredMaxY_ = frame.maxY();
}

double AssistantPanelWindowController::opacityAlpha() const {
    double opacity = environment_.settings.assistantPanelOpacity.get();
    if (!std::isfinite(opacity))
        opacity = kDefaultOpacity;
    return std::clamp(opacity, kLeastAlpha, 1.0);
}

std::vector<Rect> AssistantPanelWindowController::visibleFrames() const {
    const std::vector<platform::Screen> screens = environment_.screens.screens();
    std::vector<Rect> frames;
    for (const platform::Screen& screen : screens)
        frames.push_back(platform::pointRectOf(screen.visibleFrame, screens.front().frame));
    return frames;
}

std::optional<Rect> AssistantPanelWindowController::windowScreenVisibleFrame() const {
    const std::optional<std::uint32_t> display = displayID();
    if (!display)
        return std::nullopt;
    return visibleFrames().at(*display - 1);
}

std::optional<Rect> AssistantPanelWindowController::activeScreenVisibleFrame() const {
    const std::vector<platform::Screen> screens = environment_.screens.screens();
    const std::optional<platform::Screen> active = platform::activeScreen(environment_.screens);
    if (!active)
        return std::nullopt;
    return platform::pointRectOf(active->visibleFrame, screens.front().frame);
}

}  // namespace korvane
