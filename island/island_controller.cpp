#include "island/island_controller.h"

#include <cstdlib>
#include <utility>

#include "core/logger.h"
#include "core/notification_center.h"
#include "core/scheduler.h"
#include "assistant/ask_bar_controller.h"
#include "assistant/island_assistant_glance.h"
#include "capture/screenshots/screenshot_service.h"
#include "island/island_presentation_engine.h"
#include "island/island_reminders_window_controller.h"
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
#include "tools/displays/displays_service.h"
#include "tools/downloads/downloads_service.h"
#include "tools/reminders/reminders_service.h"
#include "tools/screen_cleaning/screen_cleaning_controller.h"
#include "tools/shazam/shazam_service.h"
#include "island/island_alert_service.h"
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
}

IslandPresentationHooks IslandController::presentationHooks() {
    IslandPresentationHooks hooks;
    hooks.pointerLocation = [this] {
        const auto screens = environment_.screens.screens();
        const auto pointer = environment_.screens.pointerLocation();
        // An unknown pointer is far from every island.
        if (!pointer || screens.empty()) return Point{-1e6, -1e6};
        return islandPoint(*pointer, screens.front().frame);
    };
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
    hooks.orderPanelFront = [this] {
        if (panel_) panel_->orderFront();
    };
    hooks.orderPanelOut = [this] {
        if (panel_) panel_->orderOut();
    };
    hooks.installMonitors = [this] { return installMonitors(); };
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
    return !monitors_.empty();
}

IslandController::~IslandController() {
    *self_ = nullptr;
    // The monitors and the engine call into the controller; they go first.
    monitors_.clear();
    engine_.reset();
}

void IslandController::setUp() {
    if (isSetUp()) return;
    std::weak_ptr<IslandController*> weak = self_;
    // Runs `step` with the controller while it lives.
    auto whileAlive = [weak](auto step) {
        return [weak, step](auto&&... arguments) {
            if (auto self = weak.lock(); self && *self) step(**self, arguments...);
        };
    };
    AppSettings& settings = services_.settings;

    services_.screenCleaning.start();

    services_.askBar.floating = &model_->floating();
    services_.meetingsWindow.floating = &model_->floating();
    services_.meetingsWindow.escapeHandler = [weak] {
        auto self = weak.lock();
        return self && *self && (*self)->model_->meetings().handleEscape();
    };
    services_.meetingsWindow.onHide = whileAlive(
        [](IslandController& self) { self.model_->meetings().editor.commit(); });
    services_.remindersWindow.floating = &model_->floating();
    services_.remindersWindow.escapeHandler = [weak] {
        auto self = weak.lock();
        return self && *self && (*self)->model_->reminders().cancel();
    };

    updateFeatures();
    cancellables_.push_back(services_.shazam.isOffered.subscribe(whileAlive(
        [](IslandController& self, bool) {
            self.model_->animate(kIslandSpringC, [&] { self.updateFeatures(); });
        })));
    engine_->start();

    // Delivered at once too, so the keep-awake service starts from the setting.
    cancellables_.push_back(settings.keepAwakeStaysActive.subscribe(
        whileAlive([](IslandController& self, bool staysActive) {
            KeepAwakeService& keepAwake = self.services_.keepAwake;
            if (keepAwake.staysActive.get() == staysActive) return;
            keepAwake.staysActive.set(staysActive);
            keepAwake.update();
        }),
        true));
    cancellables_.push_back(settings.islandWeatherEnabled.subscribe(
        whileAlive([](IslandController& self, bool enabled) {
            if (enabled || self.model_->tab.get() != IslandTab::weather) return;
            self.model_->animate(kIslandSpringC, [&] { self.model_->show(IslandTab::home); });
        })));
    auto appNotificationsOff = whileAlive([](IslandController& self, bool) {
        const AppSettings& current = self.services_.settings;
        if (current.islandAppNotificationsEnabled.get() &&
            current.islandAppNotificationsKeepList.get())
            return;
        if (self.model_->tab.get() != IslandTab::notifications) return;
        self.model_->animate(kIslandSpringC, [&] { self.model_->show(IslandTab::home); });
    });
    cancellables_.push_back(settings.islandAppNotificationsEnabled.subscribe(appNotificationsOff));
    cancellables_.push_back(settings.islandAppNotificationsKeepList.subscribe(appNotificationsOff));

    ScreenshotService& screenshot = services_.screenshot;
    if (!screenshot.isLoaded) {
        screenshot.isLoaded = true;
        screenshot.shelf.set(screenshot.storedShelf());
    }
    ColorPickerService& colorPicker = services_.colorPicker;
    if (!colorPicker.isLoaded) {
        colorPicker.isLoaded = true;
        colorPicker.history.set(colorPicker.storedHistory());
    }

    services_.clipboard.start();
    services_.calculator.startObserving();
    services_.emoji.startObserving();
    services_.apps.startObserving();
    services_.downloads.start();
    if (environment_.observeDictation) environment_.observeDictation();
    services_.assistant.start();
    services_.microphone.startListening();
    services_.displays.start();
    services_.alerts.start();
    services_.reminders.start();
    services_.notifications.start();
}

platform::IslandPanelWindow* IslandController::preparePanel() {
    if (!panel_ && environment_.makePanel) {
        panel_ = environment_.makePanel(*model_);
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
    if (!hasStarted()) return;
    open(IslandTab::chat, animated);
}

void IslandController::showMeetings(std::optional<IslandMeetingFocus> focus) {
    if (focus) model_->meetings().show(*focus, environment_.mainQueue.clock().now());
    if (!hasStarted()) return;
    if (focus) opensOnMeeting_ = model_->presentation.get() != IslandPresentation::expanded;
    open(IslandTab::meetings);
}

}  // namespace korvane
