#include "app/previews/island/home/island_home_views.h"

#include <QObject>
#include <QUrl>
#include <memory>

#include "app/previews/island/home/picture_home_tools.h"
#include "app/previews/island/island_view_pictures.h"
#include "app/previews/island/picture_music.h"
#include "app/previews/island/picture_timer_service.h"
#include "app/previews/preview_app_icon.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/time/iso8601.h"
#include "dictation/indicator/dictation_indicator.h"
#include "island/island_model.h"
#include "island/lock_screen/island_lock_screen_model.h"
#include "island/views/home/editor/island_home_editor_model.h"
#include "island/views/home/island_home_page_model.h"
#include "island/views/island_actions_object.h"
#include "island/views/lock_screen/island_lock_screen_view_model.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/up_next/up_next_service.h"
#include "platform/platform_ports.h"
#include "platform/sim/display/display_outputs_sim.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/file_viewer_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "platform/sim/system/desktop_applications_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "settings/app_settings.h"
#include "tools/app_notification_service.h"
#include "tools/apps/defaults_app_launcher_store.h"
#include "tools/apps/desktop_app_launcher_environment.h"
#include "tools/apps/pinned_app_launcher_service.h"
#include "tools/battery/unavailable_battery_service.h"
#include "tools/color_picker/color_picker_service.h"
#include "tools/displays/controlling_displays_service.h"
#include "tools/focus_service.h"
#include "tools/music/now_playing_service.h"
#include "tools/stopwatch/stopwatch_service.h"
#include "tools/system/keep_awake_service.h"
#include "tools/system/keyboard_lock_service.h"
#include "tools/weather/weather_store.h"

namespace korvane::app {
namespace {

enum class HomePreviewState {
    full,
    narrow,
    empty,
    live,
    // The Home list with the calendar connected and nothing on it, and a song playing.
    upNextEmpty,
    // Every widget on Home, over the live services.
    everything,
    // From here on the page edits.
    editor,
    editorReset,
    editorDrag,
    editorDragShelf,
    editorEverything
};

// A reading of an hour before `now`, as a weather service would have left it.
WeatherSnapshot sunnyLisbonAnHourBefore(WallTime now) {
    return WeatherSnapshot{.place = "Lisbon",
                           .celsius = 21.4,
                           .highCelsius = 25,
                           .lowCelsius = 14,
                           .symbolName = "sun.max.fill",
                           .conditionText = "Sunny",
                           .capturedAt = now - std::chrono::hours(1)};
}

// A stopwatch standing still at 1:05 of a run, for the picture.
class PreviewStopwatch final : public StopwatchService {
public:
    PreviewStopwatch() { stopwatch.set(Stopwatch{0, kTick - 65}); }
    void toggle() override {}
    void refreshTickAnchor() override {}
    double tick() const override { return kTick; }

    static constexpr double kTick = 1000;
};

// The tools' states of the live picture: a stopwatch paused at 1:05, a countdown with 4 min 20 s
// left, keep-awake until stopped and the keyboard locked for 45 s more. They stand still.
class PausedStopwatch final : public StopwatchService {
public:
    PausedStopwatch() { stopwatch.set(Stopwatch{65, std::nullopt}); }
    void toggle() override {}
    void refreshTickAnchor() override {}
    double tick() const override { return 1000; }
};

// A picture's timer with 260 of its 300 seconds left.
struct RunningPictureTimer {
    explicit RunningPictureTimer(WallTime now) : service(now) {
        service.countdown.set(
            Countdown{300, 300, Countdown::Running{now + std::chrono::seconds(260)}});
    }
    PictureTimerService service;
};

// Keep-awake on until stopped since `now`; made `on` false, off.
class PictureKeepAwake final : public KeepAwakeService {
public:
    explicit PictureKeepAwake(WallTime now, bool on = true) {
        if (on)
            session.set(KeepAwakeSession{KeepAwakeDuration::untilStopped, now, std::nullopt});
    }
    bool start(KeepAwakeDuration) override { return false; }
    void stop() override {}
    void update() override {}
};

class PictureKeyboardLock final : public KeyboardLockService {
public:
    explicit PictureKeyboardLock(WallTime now) {
        session.set(
            KeyboardLockSession{{KeyboardLockDuration::oneMinute, now - std::chrono::seconds(15),
                                 now + std::chrono::seconds(45)},
                                false});
    }
    bool lock(KeyboardLockDuration, bool) override { return false; }
    void unlock() override {}
};

// The desktop's Focus: Do Not Disturb on, its modes known; made `on` false, off. A press goes
// nowhere.
class PictureFocus final : public FocusService {
public:
    explicit PictureFocus(bool on) {
        if (on)
            state.set(
                FocusStatus::on(FocusMode::doNotDisturb, focusModeTitle(FocusMode::doNotDisturb)));
        else
            state.set(FocusStatus::off());
        directory.set(FocusDirectory{{{FocusMode::doNotDisturb, FocusAvailability::available}}});
    }
    void request(FocusMode, std::function<void(FocusOutcome)> done) override {
        done({FocusOutcome::Quiet{}});
    }
    void serialized(Intent, std::function<void(FocusOutcome)> done) override {
        done({FocusOutcome::Quiet{}});
    }
    void refresh() override {}
};

// A computer without a battery, as this desktop's battery service reads it.
using PictureNoBattery = UnavailableBatteryService;

// The app launcher over a desktop of three applications, the first two running; `pinned`: all
// three pinned, else none.
class PictureApps {
public:
    explicit PictureApps(bool pinned) {
        desktop_.apps = {previewApp("org.xfce.mousepad", "Mousepad", "org.xfce.mousepad"),
                         previewApp("debian-xterm", "XTerm", "mini.xterm"),
                         previewApp("vim", "Vim", "gvim")};
        desktop_.windows = {{desktop_.apps[0], true}, {desktop_.apps[1], true}};
        if (pinned)
            for (const auto& entry : desktop_.apps)
                launcher.toggle(InstalledApp{entry.file, entry.id, entry.name});
        launcher.refreshRunning();
    }

private:
    platform::DesktopApplicationsSim desktop_;
    platform::CalculatorKeyboardCapturingSim keyboard_;
    platform::FileViewerSim viewer_;
    platform::DefaultsDomainSim defaults_{"preview"};
    UserDefaultsAppLauncherStore store_{defaults_};
    ManualExecutor main_;
    ManualExecutor work_;

public:
    PinnedAppLauncherService launcher{desktopAppLauncherEnvironment(
        DesktopAppLauncherPorts{.applications = desktop_,
                                .keyboard = keyboard_,
                                .viewer = viewer_,
                                .store = store_,
                                .main = main_,
                                .work = work_,
                                .keyboardIsTaken = [] { return false; },
                                .ownID = std::nullopt})};
};

// A colour picker whose newest colour is a steel blue, copied as RGB; or one with no colours yet.
class PictureColors final : public ColorPickerService {
public:
    explicit PictureColors(bool picked)
        : ColorPickerService(ColorPickerEnvironment{
              .preferences = [] { return ColorPickerPreferences{.format = ColorFormat::rgb}; }}) {
        isLoaded = true;
        if (picked)
            history.set(ColorHistory{{PickedColor{.color = {0.2, 0.4, 0.6}}}});
    }
};

// A display of the live preview's desktop, 1920 × 1200 at `x`.
platform::DisplayOutput pictureDisplayOutput(std::uint32_t id, std::string name, int x,
                                             bool builtIn) {
    platform::DisplayOutput output;
    output.id = id;
    output.uuid = "edid-" + std::to_string(id);
    output.name = std::move(name);
    output.x = x;
    output.width = 1920;
    output.height = 1200;
    output.isInUse = true;
    output.isPrimary = x == 0;
    output.isBuiltIn = builtIn;
    return output;
}

// The calendar of the pictures: off (the card offers to connect it), or connected with a design
// review from 09:50 with its meeting link and two more meetings this afternoon, or with none.
class PictureCalendar {
public:
    PictureCalendar(Scheduler& scheduler, bool connected, bool meetings)
        : upNext(calendar, watched, scheduler) {
        if (connected) {
            source_.setAuthorization(platform::CalendarAuthorization::granted);
            enabled_.set(true);
            calendar.refreshAuthorization();
        }
        if (meetings) {
            add("Design review", "2026-06-11T09:50:00Z", "2026-06-11T10:30:00Z",
                "https://meet.google.com/abc-defg-hij");
            add("Planning", "2026-06-11T13:00:00Z", "2026-06-11T14:00:00Z");
            add("Retro", "2026-06-11T16:00:00Z", "2026-06-11T16:45:00Z");
        }
        upNext.refresh();
    }

private:
    void add(const char* title, const char* start, const char* end,
             std::optional<std::string> link = std::nullopt) {
        platform::CalendarSourceEvent event;
        event.externalID = title;
        event.itemID = title;
        event.title = title;
        event.start = *parseIso8601(start);
        event.end = *parseIso8601(end);
        event.url = std::move(link);
        source_.eventList.push_back(event);
    }

    platform::CalendarSourceSim source_;
    platform::DefaultsDomainSim defaults_{"preview-calendar"};
    Setting<bool> enabled_{defaults_, "calendarEnabled", false};

public:
    Setting<std::vector<std::string>> watched{defaults_, "calendarWatchedIDs", {}};
    CalendarStore calendar{source_, {enabled_, watched}};
    UpNextService upNext;
};

// What the page reads of the island content's view model: the Home page's model over settings of
// its own.
class IslandHomePreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* home READ home CONSTANT)

public:
    IslandHomePreview(const platform::PlatformPorts& ports, HomePreviewState state)
        : clock_(*parseIso8601("2026-06-11T09:30:00Z")),
          model_(pictureIslandMetrics(IslandEdge::top), clock_),
          settings_(ports.defaults.standard(),
                    AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          calendar_(clock_,
                    state == HomePreviewState::live || state == HomePreviewState::everything ||
                        state == HomePreviewState::narrow || state == HomePreviewState::upNextEmpty,
                    state == HomePreviewState::live || state == HomePreviewState::everything ||
                        state == HomePreviewState::narrow) {
        using enum HomePreviewState;
        AppSettings& settings = settings_;
        const bool liveServices = state == live || state == everything;
        settings.islandHomeWidgets.set(IslandHomeWidgets::standard());
        // No speech model chosen yet: Dictate names the system's recognizer, whatever another
        // picture left in the shared settings.
        settings.selectedModelID.set("");
        if (state == empty) {
            IslandHomeWidgets none = settings.islandHomeWidgets.get();
            for (auto& item : none.items)
                item.isVisible = false;
            settings.islandHomeWidgets.set(none);
        }
        if (state == editorEverything) {
            IslandHomeWidgets all = settings.islandHomeWidgets.get();
            for (auto& item : all.items)
                item.isVisible = true;
            settings.islandHomeWidgets.set(all);
        }
        if (state == narrow) {
            auto widgets = settings.islandHomeWidgets.get();
            widgets.add(IslandWidget::colorPicker);
            widgets.add(IslandWidget::apps);
            widgets.setSize(IslandWidgetSize::small, IslandWidget::nowPlaying);
            widgets.setSize(IslandWidgetSize::small, IslandWidget::upNext);
            // The small Weather widget over a reading: its own layout of the conditions.
            widgets.setSize(IslandWidgetSize::small, IslandWidget::weather);
            settings.islandHomeWidgets.set(widgets);
        }
        if (state == narrow) {
            weather_.status.set(WeatherStatus::ready);
            weather_.snapshot.set(sunnyLisbonAnHourBefore(clock_.now()));
        } else if (!liveServices) {
            // A first start has no location yet: the tile asks for it, as the program's does.
            weather_.status.set(WeatherStatus::needsLocation);
        }
        if (liveServices) {
            weather_.status.set(WeatherStatus::ready);
            weather_.snapshot.set(sunnyLisbonAnHourBefore(clock_.now()));
            auto widgets = settings.islandHomeWidgets.get();
            widgets.setVisible(true, IslandWidget::keyboardLock);
            widgets.add(IslandWidget::battery);
            widgets.add(IslandWidget::colorPicker);
            widgets.add(IslandWidget::apps);
            widgets.add(IslandWidget::displays);
            widgets.add(IslandWidget::chat);
            widgets.setSize(IslandWidgetSize::small, IslandWidget::nowPlaying);
            widgets.setSize(IslandWidgetSize::medium, IslandWidget::timer);
            widgets.setSize(IslandWidgetSize::medium, IslandWidget::displays);
            settings.islandAppNotificationsEnabled.set(true);
            settings.islandAppNotificationsKeepList.set(true);
            widgets.add(IslandWidget::notifications);
            if (state == everything)
                for (auto& item : widgets.items)
                    item.isVisible = true;
            settings.islandHomeWidgets.set(widgets);
            // Unread notices of two programs, one of them read already.
            notifications_.history.update([&](AppNotificationHistory& history) {
                const auto sent = [](const char* id, const char* app, const char* title) {
                    IslandAppNotification notification{id, app, title, "", "", std::nullopt};
                    notification.icon = previewSenderIcon(app);
                    return notification;
                };
                history.insert(sent("1", "Mail", "Lunch on Friday?"),
                               clock_.now() - std::chrono::minutes(40));
                history.insert(sent("2", "Chat", "Standup moved"),
                               clock_.now() - std::chrono::minutes(12));
                history.insert(sent("3", "Mail", "Invoice"), clock_.now() - std::chrono::minutes(3));
                history.markRead("1");
            });
            displayOutputs_.displays = {pictureDisplayOutput(1, "Built-in Display", 0, true),
                                        pictureDisplayOutput(2, "DELL U2720Q", 1920, false)};
            displays_.start();
            displays_.setBrightness(0.4, 2);
        }
        // Every widget on Home shows what its tool holds, as in the program, the island's own
        // tools' too: at work over the live services, else as each starts (no music player
        // running, the timer and keep-awake off, the clipboard history not turned on yet).
        tools_ = std::make_unique<PictureHomeTools>(ports, clock_, settings, !liveServices);
        IslandWidgetContext context =
            liveServices
                ? IslandWidgetContext{.settings = &settings,
                                      .nowPlaying = &music_,
                                      .keepAwake = &keepAwake_,
                                      .keyboardLock = &keyboardLock_,
                                      .stopwatch = &pausedStopwatch_,
                                      .timer = &timer_.service,
                                      .colorPicker = &pickedColors_,
                                      .focus = &focus_,
                                      .battery = &battery_,
                                      .displays = &displays_,
                                      .apps = &pinnedApps_.launcher,
                                      .dictation = &dictation_,
                                      .calendar = &calendar_.calendar,
                                      .upNext = &calendar_.upNext,
                                      .weather = &weather_,
                                      .notifications = &notifications_}
                : IslandWidgetContext{.settings = &settings,
                                      // The medium Now Playing card beside it.
                                      .nowPlaying = state == upNextEmpty ? &music_ : &noMusic_,
                                      .keepAwake = &keepAwakeOff_,
                                      .stopwatch = &stopwatch_,
                                      .timer = &timerOff_,
                                      .colorPicker = &noColors_,
                                      .focus = &focusOff_,
                                      .apps = &noApps_.launcher,
                                      .dictation = &dictation_,
                                      .calendar = &calendar_.calendar,
                                      .upNext = &calendar_.upNext,
                                      .weather = &weather_};
        tools_->addTo(context);
        page_ = std::make_unique<IslandHomePageModel>(model_, context, actions_);
        if (state >= editor) {
            model_.isEditingHome.set(true);
            IslandHomeEditorModel& editing = *page_->editor();
            editing.setWidth(kWidth);
            if (state == editorReset) {
                auto widgets = settings.islandHomeWidgets.get();
                widgets.setSize(IslandWidgetSize::medium, IslandWidget::timer);
                settings.islandHomeWidgets.set(widgets);
                editing.reset();
            }
            if (state == editor)
                editing.hover(150, 110);
            if (state == editorDrag) {
                editing.beginDrag(60, 200);
                editing.dragTo(250, 230);
            }
            if (state == editorDragShelf) {
                editing.beginDrag(60, 200);
                editing.dragTo(90, editing.headerY() + 40);
            }
        }
        page_->setWidth(state == narrow ? 420 : kWidth);
    }

    QObject* home() const { return page_.get(); }

    static constexpr double kWidth = 764;

private:
    ManualScheduler clock_;
    IslandModel model_;
    AppSettings settings_;
    WeatherStore weather_{settings_, clock_};
    PreviewStopwatch stopwatch_;
    PausedStopwatch pausedStopwatch_;
    RunningPictureTimer timer_{clock_.now()};
    PictureTimerService timerOff_{clock_.now()};
    PictureKeepAwake keepAwake_{clock_.now()};
    PictureKeepAwake keepAwakeOff_{clock_.now(), false};
    PictureKeyboardLock keyboardLock_{clock_.now()};
    PictureFocus focus_{true};
    PictureFocus focusOff_{false};
    PictureNoBattery battery_;
    PictureMusic music_;
    PictureMusic noMusic_{false};
    DictationIndicator dictation_{clock_};
    PictureColors pickedColors_{true};
    PictureColors noColors_{false};
    PictureApps pinnedApps_{true};
    PictureApps noApps_{false};
    platform::DisplayOutputsSim displayOutputs_;
    ControllingDisplaysService displays_{displayOutputs_};
    PictureCalendar calendar_;
    platform::WorkspaceSim workspace_;
    AppNotificationService notifications_{clock_, workspace_};
    // The island's requests, which a preview sends nowhere.
    IslandActionsObject actions_;
    std::unique_ptr<PictureHomeTools> tools_;
    std::unique_ptr<IslandHomePageModel> page_;
};

// The panel over the lock screen of a 1512 x 982 display: the first-run Home list's widgets that
// may show there, over live services, in two rows; with `hinted`, the weather cell asks for an
// unlock; with `quiet`, no music player runs.
class IslandLockScreenPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* lockScreen READ lockScreen CONSTANT)

public:
    IslandLockScreenPreview(const platform::PlatformPorts& ports, bool hinted, bool quiet)
        : clock_(*parseIso8601("2026-06-11T09:30:00Z")),
          model_(pictureIslandMetrics(IslandEdge::top), clock_),
          settings_(ports.defaults.standard(),
                    AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          calendar_(clock_, true, true) {
        IslandHomeWidgets widgets = IslandHomeWidgets::standard();
        widgets.add(IslandWidget::battery);
        settings_.islandHomeWidgets.set(widgets);
        settings_.islandWeatherEnabled.set(true);
        weather_.status.set(WeatherStatus::ready);
        weather_.snapshot.set(sunnyLisbonAnHourBefore(clock_.now()));
        model_.features.set(IslandFeatures{true, false});
        state_.isShown.set(true);
        if (hinted)
            state_.hint.set(IslandWidget::weather);
        IslandLockScreenContent content;
        content.context = IslandWidgetContext{.model = &model_,
                                              .settings = &settings_,
                                              .nowPlaying = quiet ? nullptr : &music_,
                                              .keepAwake = &keepAwake_,
                                              .stopwatch = &stopwatch_,
                                              .timer = &timer_.service,
                                              .battery = &battery_,
                                              .calendar = &calendar_.calendar,
                                              .upNext = &calendar_.upNext,
                                              .weather = &weather_,
                                              .placement = IslandWidgetPlacement::lockScreen};
        content.model = &state_;
        content.rows = 2;
        // A press that waits for the unlock shows its hint, as the controller does.
        content.handoff.continueAfterUnlock = [this](IslandWidget widget, std::function<void()>) {
            state_.hint.set(widget);
        };
        content.handoff.openPage = [](IslandTab) {};
        grid_ = std::make_unique<IslandLockScreenViewModel>(std::move(content), actions_);
    }

    QObject* lockScreen() const { return grid_.get(); }

private:
    ManualScheduler clock_;
    IslandModel model_;
    AppSettings settings_;
    WeatherStore weather_{settings_, clock_};
    PreviewStopwatch stopwatch_;
    RunningPictureTimer timer_{clock_.now()};
    PictureKeepAwake keepAwake_{clock_.now()};
    PictureNoBattery battery_;
    PictureMusic music_;
    PictureCalendar calendar_;
    IslandLockScreenModel state_;
    IslandActionsObject actions_;
    std::unique_ptr<IslandLockScreenViewModel> grid_;
};

}  // namespace

void registerIslandHomeViews(ViewRegistry& registry) {
    using enum HomePreviewState;
    const struct {
        const char* name;
        HomePreviewState state;
        QSize size;
    } entries[] = {
        {"full", full, QSize(784, 284)},
        {"narrow", narrow, QSize(440, 420)},
        {"empty", empty, QSize(784, 148)},
        // The editor's pictures are as tall as its header and board, every tile whole.
        {"editor", editor, QSize()},
        {"editor-reset", editorReset, QSize()},
        {"editor-drag", editorDrag, QSize()},
        {"editor-drag-shelf", editorDragShelf, QSize()},
        {"editor-everything", editorEverything, QSize()},
        {"live", live, QSize(784, 420)},
        {"everything", everything, QSize(784, 850)},
        {"up-next-empty", upNextEmpty, QSize(784, 284)},
    };
    for (const auto& entry : entries) {
        auto added = registry.add(
            {std::string("IslandHomePage-") + entry.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandHomePagePreview.qml")),
             [state =
                  entry.state](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandHomePreview>(ports, state);
             },
             entry.size,
             // The tiles slide to their places on their springs (the preview changes the list
             // once the page is up, a drag reorders them): the picture waits until they stand
             // still.
             std::chrono::milliseconds(600),
             // Every widget on Home is a picture of their looks: the widgets whose services the
             // preview has none of lead nowhere.
             entry.state == everything});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
    const struct {
        const char* name;
        bool hinted, quiet;
    } lockScreens[] = {{"grid", false, false}, {"hint", true, false}, {"quiet", false, true}};
    for (const auto& entry : lockScreens) {
        auto added = registry.add(
            {std::string("IslandLockScreen-") + entry.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandLockScreenViewPreview.qml")),
             [entry](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandLockScreenPreview>(ports, entry.hinted, entry.quiet);
             },
             QSize(832, 312)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_home_views.moc"
