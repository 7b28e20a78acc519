#include "tools/camera_mirror/desktop_camera_mirror_controller.h"

#include <algorithm>
#include <chrono>

#include "core/scheduling/scheduler.h"
#include "platform/display/screens.h"
#include "platform/input/event_monitors.h"
#include "platform/system/system_events.h"
#include "settings/app_settings.h"
#include "tools/camera_mirror/camera_mirror_geometry.h"
#include "tools/camera_mirror/camera_mirror_service.h"

namespace korvane {
namespace {

constexpr auto kHeightSaveDelay = std::chrono::milliseconds(500);
// Past the fade, so the panel goes once it is transparent.
constexpr auto kOrderOutDelay = std::chrono::milliseconds(160);

bool intersects(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace

DesktopCameraMirrorController::DesktopCameraMirrorController(CameraMirrorEnvironment environment)
    : environment_(std::move(environment)),
      lifeline_(std::make_shared<DesktopCameraMirrorController*>(this)) {}

DesktopCameraMirrorController::~DesktopCameraMirrorController() {
    lifeline_.reset();
    if (panel_)
        environment_.service.wanted = false;
}

CameraMirrorAspects DesktopCameraMirrorController::aspects() const {
    return cameraMirrorAspects(environment_.settings.cameraMirrorShape.get(),
                               environment_.service.cameraAspect.get());
}

Rect DesktopCameraMirrorController::usableArea(
    const std::optional<platform::Screen>& screen) const {
    const std::vector<platform::Screen> screens = environment_.screens.screens();
    if (screens.empty())
        return kCameraMirrorFallbackArea;
    const platform::ScreenRect primary = screens.front().frame;
    if (screen)
        return platform::pointRectOf(screen->visibleFrame, primary);
    if (panel_) {
        const Rect frame = panel_->frame();
        for (const platform::Screen& each : screens) {
            if (intersects(platform::pointRectOf(each.frame, primary), frame))
                return platform::pointRectOf(each.visibleFrame, primary);
        }
    }
    return platform::pointRectOf(screens.front().visibleFrame, primary);
}

double DesktopCameraMirrorController::snapCentreLine() const {
    const std::vector<platform::Screen> screens = environment_.screens.screens();
    if (screens.empty())
        return 0;
    const platform::ScreenRect primary = screens.front().frame;
    const Rect frame = panel_ ? panel_->frame() : Rect{};
    for (const platform::Screen& each : screens) {
        const Rect screenFrame = platform::pointRectOf(each.frame, primary);
        if (intersects(screenFrame, frame))
            return screenFrame.midX();
    }
    return platform::pointRectOf(primary, primary).midX();
}

void DesktopCameraMirrorController::show(const std::optional<platform::Screen>& screen,
                                         Point anchor) {
    if (panel_)
        return;
    anchor_ = anchor;
    anchorScreen_ = screen;
    installPauseWatchers();
    CameraMirrorService& service = environment_.service;
    service.wanted = true;
    service.refreshDevices();
    service.apply();
    const Rect area = usableArea(screen);
    const Rect frame =
        cameraMirrorInitialFrame(environment_.settings.cameraMirrorHeight.get(), aspects(),
                                 environment_.settings.cameraMirrorPlace.get(), anchor, area);
    panel_ = environment_.makePanel(frame, makeActions());
    panel_->setOpacity(0);
    panel_->orderFront();
    panel_->fadeTo(1, kFadeInSeconds);
    whileShown_.push_back(
        environment_.settings.cameraMirrorShape.subscribe([this](CameraMirrorShape) { refit(); }));
    whileShown_.push_back(service.cameraAspect.subscribe([this](double) { refit(); }));
    whileShown_.push_back(environment_.screens.onScreensChanged([this] { screensChanged(); }));
    isShowing.set(true);
}

void DesktopCameraMirrorController::hide() {
    if (!panel_)
        return;
    closeOptions();
    CameraMirrorService& service = environment_.service;
    service.wanted = false;
    service.failedDeviceID.reset();
    service.apply();
    whileShown_.clear();
    // A height being scaled or resized when the mirror closes is kept all the same.
    if (saveHeight_.active() || resizeStart_) {
        saveHeight_.reset();
        resizeStart_.reset();
        storeHeight();
    }
    leaving_ = std::move(panel_);
    isShowing.set(false);
    leaving_->fadeTo(0, kFadeOutSeconds);
    leavingDrop_ = environment_.mainQueue.after(kOrderOutDelay, [this] {
        if (leaving_)
            leaving_->orderOut();
        leaving_.reset();
    });
}

CameraMirrorActions DesktopCameraMirrorController::makeActions() {
    std::weak_ptr<DesktopCameraMirrorController*> weak = lifeline_;
    const auto with = [weak](auto act) {
        return [weak, act](auto... arguments) {
            if (auto self = weak.lock())
                act(**self, arguments...);
        };
    };
    CameraMirrorActions actions;
    actions.close = with([](DesktopCameraMirrorController& self) { self.hide(); });
    actions.retry = with([](DesktopCameraMirrorController& self) {
        self.environment_.service.failedDeviceID.reset();
        self.environment_.service.apply();
    });
    actions.openCameraSettings = with([](DesktopCameraMirrorController& self) {
        if (self.onOpenSettings)
            self.onOpenSettings({SettingsPane::island, IslandSettingsPage::cameraMirror});
    });
    actions.origin = [weak] {
        auto self = weak.lock();
        if (!self || !(*self)->panel_)
            return Point{};
        const Rect frame = (*self)->panel_->frame();
        return Point{frame.x, frame.y};
    };
    actions.moveTo = with([](DesktopCameraMirrorController& self, Point origin) {
        if (!self.panel_)
            return;
        Rect frame = self.panel_->frame();
        frame.x = origin.x;
        frame.y = origin.y;
        self.setMirrorFrame(frame);
    });
    actions.dragEnded = with([](DesktopCameraMirrorController& self) { self.dragEnded(); });
    actions.scaleBy = with([](DesktopCameraMirrorController& self, double f) { self.scaleBy(f); });
    actions.resizeBy = with([](DesktopCameraMirrorController& self, CameraMirrorEdge edge,
                               Point travel) { self.resizeBy(edge, travel); });
    actions.resizeEnded = with([](DesktopCameraMirrorController& self) {
        if (!self.resizeStart_)
            return;
        self.resizeStart_.reset();
        self.storeHeight();
    });
    actions.toggleOptions = with([](DesktopCameraMirrorController& self) { self.toggleOptions(); });
    return actions;
}

void DesktopCameraMirrorController::dragEnded() {
    if (!panel_)
        return;
    const Rect area = usableArea();
    const Rect target = snapFrame(panel_->frame(), snapCentreLine(), area);
    if (target != panel_->frame())
        animateMirrorFrame(target);
    environment_.settings.cameraMirrorPlace.set(cameraMirrorPlaceOf(target, area));
}

void DesktopCameraMirrorController::resetPlace() {
    environment_.settings.cameraMirrorPlace.set(std::nullopt);
    if (!panel_ || !anchor_)
        return;
    const Rect area = usableArea();
    const Rect frame = panel_->frame();
    const Rect target = clampFrame(
        {anchor_->x - frame.width / 2, std::min(area.maxY(), anchor_->y) - 12 - frame.height,
         frame.width, frame.height},
        area);
    if (target != frame)
        animateMirrorFrame(target);
}

void DesktopCameraMirrorController::scaleBy(double factor) {
    if (!panel_ || factor == 1)
        return;
    const Rect frame = panel_->frame();
    const Rect target = cameraMirrorScaledFrame(frame, factor, aspects(), usableArea());
    if (target == frame)
        return;
    setMirrorFrame(target);
    saveHeight_ = environment_.mainQueue.after(kHeightSaveDelay, [this] {
        saveHeight_.reset();
        storeHeight();
    });
}

// Every step is reckoned from the frame the resize began at, so rounding never accumulates.
void DesktopCameraMirrorController::resizeBy(CameraMirrorEdge edge, Point travel) {
    if (!panel_)
        return;
    const Rect frame = panel_->frame();
    if (!resizeStart_)
        resizeStart_ = frame;
    const Rect target =
        cameraMirrorEdgeResizedFrame(*resizeStart_, edge, travel, aspects(), usableArea());
    if (target != frame)
        setMirrorFrame(target);
}

void DesktopCameraMirrorController::storeHeight() {
    if (const CameraMirrorPanel* panel = panel_ ? panel_.get() : leaving_.get())
        environment_.settings.cameraMirrorHeight.set(panel->frame().height);
}

void DesktopCameraMirrorController::refit() {
    if (!panel_)
        return;
    const Rect area = usableArea();
    const CameraMirrorAspects now = aspects();
    const Rect frame = panel_->frame();
    const double height = cameraMirrorHeightFor(frame.height, area, now.limit);
    const double width = std::round(now.panel * height);
    const Rect target =
        clampFrame({frame.midX() - width / 2, frame.maxY() - height, width, height}, area);
    if (target != frame)
        setMirrorFrame(target);
}

void DesktopCameraMirrorController::screensChanged() {
    if (!panel_)
        return;
    const Rect frame = panel_->frame();
    // The height is kept even when the new area is smaller than the mirror.
    const Rect target = clampFrame(frame, usableArea());
    if (target != frame)
        setMirrorFrame(target);
}

void DesktopCameraMirrorController::setSize(CameraMirrorSize size) {
    environment_.settings.cameraMirrorHeight.set(cameraMirrorSizeHeight(size));
    if (!panel_)
        return;
    const Rect area = usableArea();
    const CameraMirrorAspects now = aspects();
    const Rect frame = panel_->frame();
    const double height = cameraMirrorHeightFor(cameraMirrorSizeHeight(size), area, now.limit);
    environment_.settings.cameraMirrorHeight.set(height);
    const double width = std::round(now.panel * height);
    const Rect target =
        clampFrame({frame.midX() - width / 2, frame.maxY() - height, width, height}, area);
    if (target != frame)
        animateMirrorFrame(target);
}

void DesktopCameraMirrorController::setMirrorFrame(const Rect& frame) {
    panel_->setFrame(frame);
    placeOptions();
}

// The options panel goes straight to its place beside where the mirror is heading.
void DesktopCameraMirrorController::animateMirrorFrame(const Rect& frame) {
    panel_->animateFrame(frame, kMoveSeconds);
    placeOptions(frame);
}

void DesktopCameraMirrorController::toggleOptions() {
    if (options_)
        closeOptions();
    else
        openOptions();
}

void DesktopCameraMirrorController::openOptions() {
    if (!panel_ || options_ || !environment_.makeOptionsPanel)
        return;
    environment_.service.refreshDevices();
    std::weak_ptr<DesktopCameraMirrorController*> weak = lifeline_;
    CameraMirrorOptionsActions actions;
    actions.setSize = [weak](CameraMirrorSize size) {
        if (auto self = weak.lock())
            (*self)->setSize(size);
    };
    actions.contentResized = [weak] {
        if (auto self = weak.lock())
            (*self)->measureOptions();
    };
    // Once the click that asked has ended: closing drops the view that took it.
    actions.openSettings = [weak] {
        if (auto self = weak.lock())
            (*self)->environment_.mainQueue.post([weak] {
                auto alive = weak.lock();
                if (!alive)
                    return;
                (*alive)->closeOptions();
                if ((*alive)->onOpenSettings)
                    (*alive)->onOpenSettings(
                        {SettingsPane::island, IslandSettingsPage::cameraMirror});
            });
    };
    options_ = environment_.makeOptionsPanel(std::move(actions));
    measureOptions();
    options_->orderFront();
    panel_->setOptionsOpen(true);
    watchPressesElsewhere();
}

// A press in another program, or in a window of this one other than the options and the mirror,
// closes the options; the press itself goes on. The close waits for the monitor's call to end.
void DesktopCameraMirrorController::watchPressesElsewhere() {
    platform::EventMonitors* monitors = environment_.eventMonitors;
    if (!monitors)
        return;
    std::weak_ptr<DesktopCameraMirrorController*> weak = lifeline_;
    const auto closeSoon = [weak] {
        if (auto self = weak.lock())
            (*self)->environment_.mainQueue.post([weak] {
                if (auto alive = weak.lock())
                    (*alive)->closeOptions();
            });
    };
    if (auto global = monitors->addGlobalMonitor(
            platform::kMouseDownEvents,
            [closeSoon](const platform::MonitoredEvent&) { closeSoon(); }))
        optionsMonitors_.push_back(std::move(*global));
    if (auto local = monitors->addLocalMonitor(
            platform::kMouseDownEvents, [weak, closeSoon](const platform::MonitoredEvent& event) {
                auto self = weak.lock();
                if (!self || !(*self)->options_ || !(*self)->panel_)
                    return true;
                const std::uint64_t window = event.window;
                if (window != (*self)->options_->windowId() &&
                    window != (*self)->panel_->windowId())
                    closeSoon();
                return true;
            }))
        optionsMonitors_.push_back(std::move(*local));
}

void DesktopCameraMirrorController::closeOptions() {
    if (!options_)
        return;
    std::unique_ptr<CameraMirrorOptionsPanel> closing = std::move(options_);
    optionsSize_.reset();
    optionsMonitors_.clear();
    closing->orderOut();
    if (panel_)
        panel_->setOptionsOpen(false);
}

void DesktopCameraMirrorController::measureOptions() {
    if (!options_)
        return;
    optionsSize_ = Size{CameraMirrorOptionsPanel::kWidth, std::ceil(options_->fittingHeight())};
    placeOptions();
}

void DesktopCameraMirrorController::placeOptions(std::optional<Rect> mirror) {
    if (!panel_ || !options_ || !optionsSize_)
        return;
    const Rect target = optionsFrame(*optionsSize_, mirror.value_or(panel_->frame()), usableArea());
    if (target != options_->frame())
        options_->setFrame(target);
}

void DesktopCameraMirrorController::installPauseWatchers() {
    if (watching_)
        return;
    watching_ = true;
    using platform::SystemEvent;
    platform::SystemEvents& events = environment_.systemEvents;
    const auto on = [&](SystemEvent event, CameraMirrorPause pause, bool active) {
        watchers_.push_back(events.observe(event, [this, pause, active] {
            setPause(pause, active);
            followLock();
        }));
    };
    on(SystemEvent::screensDidSleep, CameraMirrorPause::screenSaver, true);
    on(SystemEvent::screenUnlocked, CameraMirrorPause::screenSaver, false);
    on(SystemEvent::willSleep, CameraMirrorPause::sleeping, true);
    on(SystemEvent::screensDidWake, CameraMirrorPause::sleeping, false);
    on(SystemEvent::sessionDidResignActive, CameraMirrorPause::inactiveSession, true);
    on(SystemEvent::sessionDidBecomeActive, CameraMirrorPause::inactiveSession, false);
    watchers_.push_back(events.observe(SystemEvent::screenLocked,
                                       [this] { setPause(CameraMirrorPause::locked, true); }));
    followLock();
}

// The login session's lock, as last heard: read at the first show (a screen locked already) and
// after every event (an unlock ends the lock pause only once the session says so).
void DesktopCameraMirrorController::followLock() {
    const std::optional<platform::LoginSessionState> session =
        environment_.systemEvents.loginSessionState();
    setPause(CameraMirrorPause::locked, session && session->locked);
}

void DesktopCameraMirrorController::setPause(CameraMirrorPause pause, bool active) {
    std::set<CameraMirrorPause>& pauses = environment_.service.pauses;
    const bool changed = active ? pauses.insert(pause).second : pauses.erase(pause) > 0;
    if (changed)
        environment_.service.apply();
}

}  // namespace korvane
