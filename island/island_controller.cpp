#include "island/island_controller.h"

#include <cstdlib>
#include <utility>

#include "core/logger.h"
#include "core/notification_center.h"
#include "core/scheduler.h"
#include "assistant/ask_bar_controller.h"
#include "assistant/island_assistant_glance.h"
#include "capture/screenshots/screenshot_service.h"
#include "island/island_controller_parts.h"
#include "island/actions/make_island_actions.h"
#include "island/presentation/island_presentation_engine.h"
#include "island/pages/island_reminders_window_controller.h"
#include "meetings/island_meetings_window_controller.h"
#include "tools/calculator/calculator_service.h"
#include "tools/clipboard/clipboard_service.h"
#include "tools/color_picker/color_picker_service.h"
#include "tools/emoji/emoji_service.h"
#include "platform/event_monitors.h"
#include "platform/island_panel_window.h"
#include "platform/screens.h"
#include "settings/app_settings.h"
#include "tools/app_notification_service.h"
#include "tools/apps/app_launcher_service.h"
#include "tools/battery_service.h"
#include "tools/music/now_playing_service.h"
#include "tools/timer/timer_service.h"
#include "tools/displays/displays_service.h"
#include "tools/downloads/downloads_service.h"
#include "tools/reminders/reminders_service.h"
#include "tools/screen_cleaning/screen_cleaning_controller.h"
#include "tools/shazam/shazam_service.h"
#include "island/notices/island_alert_service.h"
#include "tools/system/keep_awake_service.h"
#include "tools/system/microphone_service.h"

namespace korvane {

namespace {

std::function<std::unique_ptr<IslandController>()>& sharedMaker() {
    static std::function<std::unique_ptr<IslandController>()> maker;
    return maker;
}

// Where the island rests when the desktop reports no screen: a 1440 x 900 display with a 24-point
// menu bar and nothing else.
IslandDisplay fixedDisplay() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return display;
}

// The first display of the screens (the primary one), else the fixed one.
IslandDisplay firstDisplay(platform::Screens& screens) {
    const auto displays = islandDisplays(screens.screens(), screens.statusBarThickness(),
                                         IslandPosition::top, IslandShapeStyle::ridud);
    return displays.empty() ? fixedDisplay() : displays.front();
}

// A desktop point (pixels from the desktop's top-left corner, y down) in the island's
// coordinates against the primary screen.
Point islandPoint(platform::ScreenPoint point, const platform::ScreenRect& primary) {
    return {static_cast<double>(point.x - primary.x),
            static_cast<double>(primary.y + primary.height - point.y)};
}

Rect islandFrame(const platform::ScreenRect& rect, const platform::ScreenRect& primary) {
    return {static_cast<double>(rect.x - primary.x),
            static_cast<double>(primary.y + primary.height - (rect.y + rect.height)),
            static_cast<double>(rect.width), static_cast<double>(rect.height)};
}

}  // namespace

void IslandController::installShared(std::function<std::unique_ptr<IslandController>()> make) {
    sharedMaker() = std::move(make);
}

IslandController& IslandController::shared() {
    static IslandController* const controller = [] {
        if (!sharedMaker()) {
            Logger("app.korvane", "Island").fault("The island was used before it was installed");
            std::abort();
        }
        return sharedMaker()().release();
    }();
    return *controller;
}

IslandController::IslandController(IslandEnvironment environment, IslandServices services)
    : environment_(environment),
      services_(services),
      model_(std::make_unique<IslandModel>(
          IslandMetrics::make(firstDisplay(environment.screens), IslandShapeStyle::ridud, 0, 0,
                              true),
          environment.mainQueue)),
      self_(std::make_shared<IslandController*>(this)) {
    engine_ = std::make_unique<IslandPresentationEngine>(*model_, services_.settings,
                                                         environment_.mainQueue,
                                                         presentationHooks());
    presenter.showExpanded = [this](const IslandDisplay& display, bool entered) {
        engine_->show(IslandPresentation::expanded, display, entered, true);
    };
    presenter.activeDisplay = [this] { return engine_->activeDisplay(); };
    parts_ = std::make_unique<IslandControllerParts>(*this);
    actions_ = makeActions();
}

Point IslandController::pointerLocation() const {
    const auto screens = environment_.screens.screens();
    const auto pointer = environment_.screens.pointerLocation();
    // An unknown pointer is far from every island.
    if (!pointer || screens.empty()) return Point{-1e6, -1e6};
    return islandPoint(*pointer, screens.front().frame);
}

void IslandController::updateCompanionWindows(bool animated) {
    parts_->companions.updateCompanionWindows(animated);
}

void IslandController::startRecording(ScreenRecordingMode mode) {
    parts_->captureActions.startRecording(mode);
}

IslandPresentationHooks IslandController::presentationHooks() {
    IslandPresentationHooks hooks;
    hooks.pointerLocation = [this] { return pointerLocation(); };
    hooks.leftButtonHeld = [this] {
        return (environment_.eventMonitors.pressedMouseButtons() & platform::mouse_button::left) != 0;
    };
    hooks.detectDisplays = [this] { return currentDisplays(); };
    hooks.activeScreenFrame = [this] { return activeScreenFrame(); };
    hooks.preparePanel = [this] { preparePanel(); };
    hooks.panelVisible = [this] { return panel_ && panel_->isVisible(); };
    hooks.panelFrame = [this] { return panel_ ? std::optional<Rect>(panel_->frame()) : std::nullopt; };
    hooks.setPanelFrame = [this](Rect frame) {
        if (panel_) panel_->setFrame(frame);
    };
    hooks.setPanelInputArea = [this](Rect area) {
        if (panel_) panel_->setInputArea(area);
    };
    hooks.orderPanelFront = [this] {
        if (panel_) panel_->orderFront();
    };
    hooks.orderPanelOut = [this] {
        if (panel_) panel_->orderOut();
    };
    hooks.installMonitors = [this] { return installMonitors(); };

    // The steps the engine asks of the island's components, which are made after it.
    hooks.rebuildRidudWindows = [this] { parts_->screenSharing.rebuildRidudWindows(); };
    hooks.updateRidudWindowVisibility = [this] {
        parts_->screenSharing.updateRidudWindowVisibility();
    };
    hooks.updateRidudCarries = [this] { updateRidudCarries(); };
    hooks.updateSharingVisibility = [this] { parts_->screenSharing.updateSharing(); };
    hooks.islandTornDown = [this] { parts_->screenSharing.islandTornDown(); };
    hooks.cancelNoticeExpiry = [this] { parts_->notices.cancelExpiry(); };
    hooks.dropPendingNotices = [this] { parts_->notices.dropPendingNotices(); };
    hooks.endStickyNotice = [this] { parts_->notices.endStickyNotice(); };
    hooks.refreshBattery = [this] { services_.battery.refresh(); };
    hooks.setNowPlayingPollRate = [this](NowPlayingPollRate rate) {
        services_.nowPlaying.setPollRate(rate);
    };
    hooks.stopRinging = [this] { services_.timer.stopRinging(); };
    hooks.endCapturePreviews = [this] { parts_->linger.cancel(); };
    hooks.settleFreePosition = [this] { parts_->mover.settleFreePosition(); };
    hooks.applyServiceActivity = [this] { applyServiceActivity(); };
    hooks.endKeyboardCaptures = [this] { endKeyboardCaptures(); };
    hooks.colorPickRunning = [this] { return services_.colorPicker.isPicking.get(); };
    hooks.openFromStrip = [this](const IslandDisplay& display) {
        parts_->strip.openFromStrip(display);
    };
    hooks.activity = [this] { return readIslandActivity(parts_->activitySources); };
    hooks.updateCompanionWindows = [this](bool animated) { updateCompanionWindows(animated); };
    hooks.updateAttachedWindows = [this] { parts_->companions.updateAttachedWindows(); };
    hooks.closeCompanionWindows = [this] { parts_->companions.closeCompanionWindows(); };
    hooks.companionWindowIsKey = [this] { return parts_->companions.companionWindowIsKey(); };
    hooks.presentationChanged = [this](IslandPresentation) {
        parts_->notices.presentationApplied(engine_->state());
    };
    return hooks;
}

bool IslandController::installMonitors() {
    if (!monitors_.empty()) return true;
    platform::EventMonitors& events = environment_.eventMonitors;
    const auto moved = platform::maskOf(platform::MonitoredEventType::mouseMoved);
    if (auto monitor = events.addGlobalMonitor(
            moved, [this](const platform::MonitoredEvent&) { engine_->pointerMoved(); }))
        monitors_.push_back(std::move(*monitor));
    if (auto monitor = events.addGlobalMonitor(
            platform::kMouseDownEvents,
            [this](const platform::MonitoredEvent&) { engine_->clickedElsewhere(); }))
        monitors_.push_back(std::move(*monitor));
    if (auto monitor = events.addLocalMonitor(moved, [this](const platform::MonitoredEvent&) {
            engine_->pointerMoved();
            return true;
        }))
        monitors_.push_back(std::move(*monitor));
    // A click in one of the program's own windows: the engine tells the island's own clicks
    // (which it answers) from the others (which close the open island).
    if (auto monitor = events.addLocalMonitor(
            platform::kMouseDownEvents, [this](const platform::MonitoredEvent& event) {
                IslandClick click;
                click.window = event.window;
                click.parentWindow = event.parentWindow;
                click.panelWindow = panel_ ? panel_->windowId() : 0;
                click.isLeftButton = event.type == platform::MonitoredEventType::leftMouseDown;
                return engine_->shouldPassClick(click);
            }))
        monitors_.push_back(std::move(*monitor));
    return !monitors_.empty();
}

IslandController::~IslandController() {
    *self_ = nullptr;
    // The monitors, the components and the engine call into the controller; they go first.
    monitors_.clear();
    parts_.reset();
    engine_.reset();
}

platform::IslandPanelWindow* IslandController::preparePanel() {
    if (!panel_ && environment_.makePanel) {
        panel_ = environment_.makePanel(*model_, makeActions());
        if (panel_) panel_->setSharingType(platform::WindowSharingType::readOnly);
    }
    return panel_.get();
}

void IslandController::releasePanel() {
    panel_.reset();
}

void IslandController::updateFeatures() {
    model_->features.set({IslandFeatures::weatherEntitled(), services_.shazam.isOffered.get()});
}

std::vector<IslandDisplay> IslandController::currentDisplays() const {
    const AppSettings& settings = services_.settings;
    return islandDisplays(environment_.screens.screens(), environment_.screens.statusBarThickness(),
                          settings.islandPosition.get(), settings.islandShape.get());
}

std::optional<IslandDisplay> IslandController::activeScreenDisplay() const {
    return activeScreenDisplay(currentDisplays());
}

std::optional<Rect> IslandController::activeScreenFrame() const {
    const auto screens = environment_.screens.screens();
    if (screens.empty()) return std::nullopt;
    const auto active = platform::activeScreen(environment_.screens);
    if (!active) return std::nullopt;
    return islandFrame(active->frame, screens.front().frame);
}

std::optional<IslandDisplay> IslandController::activeScreenDisplay(
    const std::vector<IslandDisplay>& displays) const {
    return IslandDisplay::matching(activeScreenFrame(), displays);
}

std::optional<IslandDisplay> IslandController::displayUnderPointer() const {
    const auto displays = currentDisplays();
    const auto screens = environment_.screens.screens();
    const auto pointer = environment_.screens.pointerLocation();
    if (pointer && !screens.empty()) {
        const Point location = islandPoint(*pointer, screens.front().frame);
        for (const IslandDisplay& display : displays) {
            if (display.frame.contains(location)) return display;
        }
    }
    return activeScreenDisplay(displays);
}

void IslandController::expand(const IslandDisplay& display, bool entered) {
    if (presenter.showExpanded) presenter.showExpanded(display, entered);
}

void IslandController::openIsland() {
    if (const auto display = displayUnderPointer()) expand(*display, false);
}

void IslandController::open(IslandTab tab, bool preferActiveDisplay) {
    if (model_->presentation.get() == IslandPresentation::expanded) {
        model_->animate(kIslandSpringC, [&] { model_->show(tab); });
        return;
    }
    std::optional<IslandDisplay> display;
    if (preferActiveDisplay && presenter.activeDisplay) display = presenter.activeDisplay();
    if (!display) display = activeScreenDisplay();
    if (!display) return;
    model_->show(tab);
    expand(*display, preferActiveDisplay);
}

void IslandController::openQuickControls() {
    if (!hasStarted()) return;
    open(IslandTab::quickControls);
    environment_.notifications.post(kQuickControlsDidShow);
}

void IslandController::openChat(bool animated) {
    parts_->companions.openChat(animated);
}

void IslandController::showMeetings(std::optional<IslandMeetingFocus> focus) {
    parts_->meetingOpenings.showMeetings(focus);
}

IslandActions IslandController::makeActions() {
    IslandControllerParts& p = *parts_;
    return makeIslandActions(
        {.links = p.links,
         .tools = p.tools,
         .clips = p.clips,
         .downloads = p.downloads,
         .wallpapers = p.wallpapers,
         .dragOut = p.dragOut,
         .strip = p.strip,
         .remindersPage = p.remindersPage,
         .reminderNotices = p.reminderNotices,
         .notices = p.notices,
         .displays = p.displayActions,
         .captures = p.captureActions,
         .assistant = p.assistantActions,
         .meetings = p.meetingActions},
        self_);
}

void IslandController::fold(bool animated) {
    engine_->fold(animated);
}

void IslandController::hide(bool animated) {
    engine_->hide(animated);
}

bool IslandController::post(const IslandNotice& notice) {
    return taken(parts_->notices.post(notice));
}

void IslandController::replacePanel(platform::WindowSharingType type) {
    if (!environment_.makePanel) return;
    auto fresh = environment_.makePanel(*model_, makeActions());
    if (!fresh) return;
    fresh->setSharingType(type);
    if (panel_) {
        fresh->setFrame(panel_->frame());
        fresh->setInputArea(panel_->inputArea());
    }
    fresh->orderFront();
    // The old panel may be the one whose event is being handled; it goes on the next turn.
    if (panel_) {
        std::shared_ptr<platform::IslandPanelWindow> old = std::move(panel_);
        environment_.mainQueue.post([old] {});
    }
    panel_ = std::move(fresh);
}

void IslandController::keepDisplayOff(std::uint32_t displayID) {
    parts_->displayActions.keepOff(displayID);
}

void IslandController::showMeetingsWindowAlone() {
    services_.meetingsWindow.showStandalone(
        [this](IslandMeetingsWindowController::Placement placement) {
            return meetingsWorkspace(placement);
        });
}

IslandMeetingsWorkspace IslandController::meetingsWorkspace(
    IslandMeetingsWindowController::Placement placement) {
    std::weak_ptr<IslandController*> weak = self_;
    IslandMeetingsActions actions;
    actions.meeting = [weak](const IslandMeetingAction& action) {
        if (auto self = weak.lock(); self && *self) (*self)->parts_->meetingActions.meeting(action);
    };
    actions.openSettingsAt = [weak](SettingsDestination destination) {
        if (auto self = weak.lock(); self && *self)
            (*self)->parts_->links.openSettingsAt(destination);
    };
    IslandMeetingsWindowController& window = services_.meetingsWindow;
    return {placement,
            model_->meetings(),
            services_.calendar,
            services_.sessions,
            services_.assistant,
            services_.settings,
            services_.meetingsCoordinator,
            std::move(actions),
            [&window] { window.dismiss(); }};
}

void IslandController::endKeyboardCaptures() {
    services_.calculator.stopTyping();
    services_.emoji.stopTyping();
    services_.apps.stopTyping();
}

}  // namespace korvane
