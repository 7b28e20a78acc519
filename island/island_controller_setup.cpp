// The island controller's launch pass: what it connects, hooks and starts, in its order. What the
// reactions do is in island_reactions.cpp.

#include <chrono>
#include <set>
#include <string>
#include <utility>

#include "assistant/ask_bar/ask_bar_controller.h"
#include "assistant/coordinator/island_assistant_glance.h"
#include "capture/recording/screen_recording_service.h"
#include "capture/screenshots/screenshot_service.h"
#include "core/scheduling/scheduler.h"
#include "core/uuid.h"
#include "island/island_components.h"
#include "island/island_controller.h"
#include "island/island_model.h"
#include "island/island_widget_context.h"
#include "island/meetings/prompt/soonest_meeting.h"
#include "island/notices/alerts/island_alert_service.h"
#include "island/pages/island_lock_screen_controller.h"
#include "island/pages/island_reminders_actions.h"
#include "island/pages/island_reminders_window_controller.h"
#include "island/presentation/island_presentation_engine.h"
#include "meetings/calendar/calendar_event.h"
#include "meetings/countdown/meeting_countdown_controller.h"
#include "meetings/services/meeting_soon_service.h"
#include "settings/app_settings.h"
#include "tools/app_notification_service.h"
#include "tools/apps/app_launcher_service.h"
#include "tools/calculator/calculator_service.h"
#include "tools/clipboard/clipboard_service.h"
#include "tools/color_picker/color_picker_service.h"
#include "tools/displays/displays_service.h"
#include "tools/downloads/downloads_service.h"
#include "tools/emoji/emoji_service.h"
#include "tools/music/media_key_service.h"
#include "tools/music/now_playing_service.h"
#include "tools/reminders/reminders_service.h"
#include "tools/screen_cleaning/screen_cleaning_controller.h"
#include "tools/stopwatch/stopwatch_service.h"
#include "tools/system/keep_awake_service.h"
#include "tools/system/keyboard_lock_service.h"
#include "tools/system/microphone_service.h"
#include "tools/timer/timer_service.h"
#include "tools/wallpaper/wallpaper_service.h"

namespace korvane {

namespace {

// Follows `source` mapped through `map`: `react` gets each mapped value that differs from the one
// before, never the value current when following starts.
template <class Source, class Map, class React>
Subscription followChanges(Source& source, Map map, React react) {
    auto last = std::make_shared<decltype(map(source.get()))>(map(source.get()));
    return source.subscribe([last, map, react](const auto& value) {
        auto mapped = map(value);
        if (mapped == *last)
            return;
        *last = mapped;
        react(*last);
    });
}

// The same for a value followed as it is.
template <class Source, class React>
Subscription followChanges(Source& source, React react) {
    return followChanges(
        source, [](const auto& value) { return value; }, std::move(react));
}

// Every value after the one current when following starts, even a repeated one.
template <class Source, class React>
Subscription followAfterFirst(Source& source, React react) {
    return source.subscribe([react](const auto&) { react(); });
}

}  // namespace

void IslandController::setUp() {
    if (isSetUp())
        return;
    // Keeps the controller set up even when a step below subscribes nothing.
    cancellables_.emplace_back();

    services_.screenCleaning.start();
    connectCompanionWindows();
    followPageAndFeatures();
    components_->engine.start();
    followSettingsAndTools();
    hookCaptures();
    startToolServices();
    cancellables_.push_back(followChanges(model_->presentation, [this](IslandPresentation p) {
        if (p != IslandPresentation::expanded)
            components_->reactions.presentationLeftExpanded();
    }));
    cancellables_.push_back(followChanges(
        model_->tab, [this](IslandTab tab) { components_->reactions.pageChanged(tab); }));
    followDictationAndAssistant();
    services_.meetingCountdown.surface = &components_->meetingPrompt;
    hookNoticeSources();
    registerSystemObservers();
}

// The windows beside the open island share its floating layer; Escape in the Meetings and
// Reminders windows is answered by their page's navigation. (Each window's finish is answered by
// the companion windows part.)
void IslandController::connectCompanionWindows() {
    std::weak_ptr<IslandController*> weak = self_;
    services_.askBar.floating = &model_->floating();
    services_.meetingsWindow.floating = &model_->floating();
    services_.meetingsWindow.escapeHandler = [weak] {
        auto self = weak.lock();
        return self && *self && (*self)->model_->meetings().handleEscape();
    };
    services_.meetingsWindow.onHide = [weak] {
        if (auto self = weak.lock(); self && *self)
            (*self)->model_->meetings().editor.commit();
    };
    services_.remindersWindow.floating = &model_->floating();
    services_.remindersWindow.escapeHandler = [weak] {
        auto self = weak.lock();
        return self && *self && (*self)->model_->reminders().cancel();
    };
    // Each window built gets its own actions.
    services_.remindersWindow.workspace = [weak]() -> std::optional<IslandRemindersWorkspace> {
        auto self = weak.lock();
        if (!self || !*self)
            return std::nullopt;
        IslandController& controller = **self;
        return IslandRemindersWorkspace{
            .service = controller.services_.reminders,
            .navigation = controller.model_->reminders(),
            .settings = controller.services_.settings,
            .actions = islandRemindersActions(controller.makeActions()),
        };
    };
}

void IslandController::followPageAndFeatures() {
    cancellables_.push_back(followChanges(model_->tab, [this](IslandTab) {
        components_->engine.keepFreeIslandOnScreen();
        components_->companions.updateCompanionWindows(true);
    }));
    updateFeatures();
}

void IslandController::followSettingsAndTools() {
    AppSettings& settings = services_.settings;
    // Delivered at once too, so the keep-awake service starts from the setting.
    cancellables_.push_back(settings.keepAwakeStaysActive.subscribe(
        [this](bool staysActive) {
            KeepAwakeService& keepAwake = services_.keepAwake;
            if (keepAwake.staysActive.get() == staysActive)
                return;
            keepAwake.staysActive.set(staysActive);
            keepAwake.update();
        },
        true));
    // The drawn riduds take their size and outline from the shape, so they are built again
    // whether or not the displays changed with it.
    cancellables_.push_back(followChanges(settings.islandShape, [this](IslandShapeStyle) {
        components_->engine.refreshDisplays();
        components_->screenSharing.rebuildRidudWindows();
        components_->reactions.updateRidudCarries();
        components_->engine.relayout();
    }));
    cancellables_.push_back(followChanges(settings.islandPosition, [this](IslandPosition) {
        components_->engine.refreshDisplays();
        components_->screenSharing.rebuildRidudWindows();
        components_->reactions.updateRidudCarries();
        components_->engine.hide(false);
        components_->engine.fold(false);
        components_->reactions.applyServiceActivity();
    }));
    cancellables_.push_back(followChanges(settings.hideFromScreenSharing, [this](bool) {
        components_->screenSharing.hideFromScreenSharingChanged();
    }));
    auto homeHeight = [this] {
        model_->animate(kIslandSpringC, [&] { components_->engine.updateHomeHeight(); });
        components_->engine.keepFreeIslandOnScreen();
    };
    cancellables_.push_back(followAfterFirst(settings.islandHomeWidgets, homeHeight));
    cancellables_.push_back(followAfterFirst(model_->isEditingHome, homeHeight));
    cancellables_.push_back(followAfterFirst(settings.islandWeatherEnabled, homeHeight));
    cancellables_.push_back(followChanges(settings.islandWeatherEnabled, [this](bool enabled) {
        if (enabled || model_->tab.get() != IslandTab::weather)
            return;
        model_->animate(kIslandSpringC, [&] { model_->show(IslandTab::home); });
    }));
    auto appNotificationsOff = [this](bool) {
        const AppSettings& current = services_.settings;
        if (current.islandAppNotificationsEnabled.get() &&
            current.islandAppNotificationsKeepList.get())
            return;
        if (model_->tab.get() != IslandTab::notifications)
            return;
        model_->animate(kIslandSpringC, [&] { model_->show(IslandTab::home); });
    };
    cancellables_.push_back(
        followChanges(settings.islandAppNotificationsEnabled, appNotificationsOff));
    cancellables_.push_back(
        followChanges(settings.islandAppNotificationsKeepList, appNotificationsOff));

    auto strip = [this](const auto&) { components_->reactions.refreshStrip(); };
    cancellables_.push_back(followChanges(services_.nowPlaying.isLive, strip));
    cancellables_.push_back(followChanges(settings.islandNowPlayingEnabled, strip));
    cancellables_.push_back(followChanges(
        services_.keyboardLock.session, [](const auto& session) { return session.has_value(); },
        strip));
    cancellables_.push_back(followChanges(
        services_.stopwatch.stopwatch, [](const Stopwatch& s) { return s.standing(); }, strip));
    cancellables_.push_back(followChanges(services_.timer.countdown, timerStanding, strip));
    std::weak_ptr<IslandController*> weak = self_;
    services_.timer.onFinished = [weak](bool stale) {
        auto self = weak.lock();
        return self && *self && (*self)->components_->timerPeek.timerFinished(stale);
    };
}

void IslandController::hookCaptures() {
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
    std::weak_ptr<IslandController*> weak = self_;
    screenshot.windowsToLeaveOut = [weak] {
        auto self = weak.lock();
        return self && *self ? (*self)->components_->screenSharing.windowsToLeaveOut()
                             : std::vector<std::uint32_t>{};
    };
    services_.recorder.windowsToLeaveOut = [weak] {
        auto self = weak.lock();
        return self && *self ? (*self)->components_->screenSharing.recordingWindowsToLeaveOut()
                             : std::vector<std::uint32_t>{};
    };
    components_->handBack.installHooks();
    components_->reports.installHooks({services_.screenshot, services_.recorder,
                                       services_.calculator, services_.emoji, services_.apps,
                                       services_.focus, environment_.fileViewer});
    auto strip = [this](const auto&) { components_->reactions.refreshStrip(); };
    cancellables_.push_back(followChanges(
        screenshot.stripState, [](const auto& state) { return state.has_value(); }, strip));
    cancellables_.push_back(followChanges(
        services_.recorder.status,
        [](const ScreenRecordingService::Status& status) { return status.kind; },
        [this](ScreenRecordingService::Status::Kind kind) {
            if (kind == ScreenRecordingService::Status::Kind::recording)
                components_->handBack.recordingBecameActive();
            components_->reactions.refreshStrip();
        }));
}

void IslandController::startToolServices() {
    services_.clipboard.start();
    services_.calculator.startObserving();
    services_.emoji.startObserving();
    services_.apps.startObserving();
    std::weak_ptr<IslandController*> weak = self_;
    services_.downloads.post = [weak](const std::string& fileUrl) {
        if (auto self = weak.lock(); self && *self)
            (*self)->post(IslandNotice{Uuid::random(), IslandDownloadAlert{fileUrl}});
    };
    services_.downloads.start();
    cancellables_.push_back(followChanges(services_.downloads.glance.isOnRidud,
                                          [this](bool) { components_->reactions.refreshStrip(); }));
    // The wallpaper follows workspaces, wakes and screens from now on, and shuffles by itself.
    services_.wallpaper.setSuspended(false);
}

void IslandController::followDictationAndAssistant() {
    if (environment_.observeDictation)
        environment_.observeDictation();
    std::weak_ptr<IslandController*> weak = self_;
    DictationIndicator& dictation = services_.dictation;
    dictation.postMessage = [weak](const std::string& text, IslandNoticeTint tint) {
        auto self = weak.lock();
        return self && *self && (*self)->post({Uuid::random(), IslandNotice::Message{text, tint}});
    };
    dictation.postTranslation = [weak](const TranslationResult& result) {
        auto self = weak.lock();
        if (!self || !*self)
            return false;
        IslandController& controller = **self;
        const auto& measure = controller.environment_.translationCard;
        IslandTranslation card =
            measure ? measure(result)
                    : IslandTranslation{result.original, result.translation, {result.languageCode}};
        return controller.post({Uuid::random(), std::move(card)});
    };
    cancellables_.push_back(
        followChanges(dictation.phase, [this](const DictationIndicator::Phase& phase) {
            components_->reactions.dictationPhaseChanged(phase);
        }));

    services_.assistant.startObserving();
    services_.microphone.startListening();
    cancellables_.push_back(followChanges(
        services_.assistant.modes, [](const auto& modes) { return !modes.empty(); },
        [this](bool) {
            components_->screenSharing.updateSharing();
            components_->reactions.refreshStrip();
        }));
    auto strip = [this](const auto&) { components_->reactions.refreshStrip(); };
    cancellables_.push_back(followChanges(services_.microphone.isMuted, strip));
    cancellables_.push_back(followChanges(
        services_.meetings.event,
        [](const std::optional<CalendarEvent>& event) {
            return event ? std::optional<std::string>(meetingKey(*event)) : std::nullopt;
        },
        strip));

    // The feature switches: the services follow them, a prompt turned off ends.
    AppSettings& settings = services_.settings;
    auto switched = [this] {
        components_->reactions.applyServiceActivity();
        components_->meetingPrompt.releaseMeetingPrompt();
        components_->reactions.refreshStrip();
    };
    cancellables_.push_back(followAfterFirst(settings.islandDictationEnabled, switched));
    cancellables_.push_back(followAfterFirst(settings.islandAssistantEnabled, switched));
    cancellables_.push_back(followAfterFirst(settings.islandMeetingSoonEnabled, switched));
    cancellables_.push_back(followAfterFirst(settings.islandMediaKeysEnabled, switched));
    cancellables_.push_back(followAfterFirst(settings.hideFromScreenSharing, switched));
    if (environment_.shortcutReady) {
        cancellables_.push_back(followChanges(*environment_.shortcutReady, [this](bool ready) {
            if (ready)
                components_->reactions.applyServiceActivity();
        }));
    }
}

void IslandController::hookNoticeSources() {
    std::weak_ptr<IslandController*> weak = self_;
    // Runs `step` with the controller while it lives; answers false once it is gone.
    auto withSelf = [weak](auto step) {
        return [weak, step](auto&&... arguments) {
            auto self = weak.lock();
            return self && *self && step(**self, arguments...);
        };
    };
    services_.mediaKeys.show = withSelf([](IslandController& self, const IslandLevel& level) {
        return self.post({Uuid::random(), level});
    });
    DisplaysService& displays = services_.displays;
    // The question shows a moment after the display went dark.
    displays.askToKeepOff = withSelf([](IslandController& self, const IslandDisplayAlert& alert) {
        const std::uint64_t key = ++self.delayedNoticeCount_;
        self.delayedNotices_[key] =
            self.environment_.mainQueue.after(std::chrono::milliseconds(600), [&self, alert, key] {
                self.post({Uuid::random(), alert});
                self.delayedNotices_.erase(key);
            });
        return true;
    });
    displays.keepOffEnded = withSelf([](IslandController& self, std::uint32_t displayID) {
        self.components_->notices.withdrawDisplayNotices(displayID);
        return true;
    });
    displays.start();
    services_.alerts.post = withSelf(
        [](IslandController& self, const IslandNotice& notice) { return self.post(notice); });
    services_.alerts.start();

    services_.reminders.onDue = withSelf([](IslandController& self, bool) {
        return self.components_->reminderNotices.showRemindersAlert();
    });
    services_.reminders.activate();

    AppNotificationService& notifications = services_.notifications;
    notifications.post =
        withSelf([](IslandController& self, const IslandAppNotification& notification) {
            return self.components_->reactions.mayShowAppNotification() &&
                   self.post({Uuid::random(), notification});
        });
    notifications.openedFromPage = withSelf([](IslandController& self) {
        if (self.components_->engine.state() == IslandPresentation::expanded &&
            !self.model_->isPinned.get())
            self.components_->engine.fold(true);
        return true;
    });
    notifications.start();
}

void IslandController::registerSystemObservers() {
    components_->systemObservers.registerObservers();
    std::weak_ptr<IslandController*> weak = self_;
    services_.lockScreen.start(
        [weak]() -> std::optional<IslandWidgetContext> {
            auto self = weak.lock();
            if (!self || !*self)
                return std::nullopt;
            return (*self)->components_->reactions.lockScreenContext();
        },
        [weak](IslandTab tab) {
            if (auto self = weak.lock(); self && *self)
                (*self)->open(tab);
        });
    components_->systemObservers.registerMenuTracking();
}

}  // namespace korvane
