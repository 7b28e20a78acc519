#include "app/previews/island/island_home_views.h"

#include <QObject>
#include <QUrl>
#include <memory>

#include "app/previews/island/island_view_pictures.h"
#include "core/iso8601.h"
#include "core/logger.h"
#include "core/manual_scheduler.h"
#include "island/island_model.h"
#include "island/views/home/island_home_editor_model.h"
#include "island/views/home/island_home_page_model.h"
#include "island/views/island_actions_object.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/file_viewer_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "platform/sim/system/desktop_applications_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "settings/app_settings.h"
#include "tools/apps/defaults_app_launcher_store.h"
#include "tools/apps/desktop_app_launcher_environment.h"
#include "tools/app_notification_service.h"
#include "tools/apps/pinned_app_launcher_service.h"
#include "tools/battery/battery_service.h"
#include "tools/color_picker/color_picker_service.h"
#include "tools/music/now_playing_service.h"
#include "tools/stopwatch/stopwatch_service.h"
#include "tools/system/keep_awake_service.h"
#include "tools/system/keyboard_lock_service.h"
#include "tools/timer/timer_service.h"

namespace korvane::app {
namespace {

enum class HomePreviewState {
    full,
    narrow,
    empty,
    live,
    editor,
    editorReset,
    editorDrag,
    editorDragShelf,
    editorEverything
};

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

class PictureTimer final : public TimerService {
public:
    explicit PictureTimer(WallTime now) {
        countdown.set(Countdown{300, 300, Countdown::Running{now + std::chrono::seconds(260)}});
    }
    void start(double) override {}
    void add(double) override {}
    void toggle() override {}
    void pause() override {}
    void resume() override {}
    void cancel() override {}
    void stopRinging() override {}
    void persist() override {}
    void removeDeliveredNotification() override {}
    bool isScreenLocked() override { return false; }
    double remaining() const override { return 260; }
    double fractionRemaining() const override { return 260.0 / 300; }
};

class PictureKeepAwake final : public KeepAwakeService {
public:
    explicit PictureKeepAwake(WallTime now) {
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

// A computer without a battery, as this desktop's battery service reads it.
class PictureNoBattery final : public BatteryService {
public:
    void refresh() override {}
    bool hasAnyBattery() const override { return false; }
};

// A player playing a song without artwork; play/pause flips its state.
class PictureMusic final : public NowPlayingService {
public:
    PictureMusic() {
        isMusicRunning.set(true);
        track.set(NowPlayingTrack{.title = "Blue Hour", .artist = "The Quiet Hours"});
        state.set(PlaybackState::playing);
    }
    void activate() override {}
    void deactivate() override {}
    void start() override {}
    void stop() override {}
    void setPollRate(PollRate) override {}
    void togglePlayPause() override {
        state.set(state.get() == PlaybackState::playing ? PlaybackState::paused
                                                        : PlaybackState::playing);
    }
    void next() override {}
    void previous() override {}
    void seek(double) override {}
    void toggleShuffle() override {}
    void cycleRepeatMode() override {}
    void setVolume(double) override {}
    void openMusic() override {}
    void refreshLyrics(bool) override {}
    void allowLyrics() override {}
    std::string lyricsWebsite() const override { return {}; }
};

// The app launcher over a desktop of three applications, the first two running; `pinned`: all
// three pinned, else none.
class PictureApps {
public:
    explicit PictureApps(bool pinned) {
        const auto app = [](const char* id, const char* name, const char* icon) {
            return platform::DesktopApplication{
                id, name, std::string("/usr/share/applications/") + id + ".desktop", icon};
        };
        desktop_.apps = {
            app("org.xfce.mousepad", "Mousepad",
                "/usr/share/icons/hicolor/48x48/apps/org.xfce.mousepad.png"),
            app("debian-xterm", "XTerm", "/usr/share/icons/hicolor/48x48/apps/xterm-color.png"),
            app("vim", "Vim", "/usr/share/icons/hicolor/48x48/apps/gvim.png")};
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
                    AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}) {
        using enum HomePreviewState;
        AppSettings& settings = settings_;
        settings.islandHomeWidgets.set(IslandHomeWidgets::standard());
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
            settings.islandHomeWidgets.set(widgets);
        }
        if (state == live) {
            auto widgets = settings.islandHomeWidgets.get();
            widgets.setVisible(true, IslandWidget::keyboardLock);
            widgets.add(IslandWidget::battery);
            widgets.add(IslandWidget::colorPicker);
            widgets.add(IslandWidget::apps);
            widgets.setSize(IslandWidgetSize::small, IslandWidget::nowPlaying);
            widgets.setSize(IslandWidgetSize::medium, IslandWidget::timer);
            settings.islandAppNotificationsEnabled.set(true);
            settings.islandAppNotificationsKeepList.set(true);
            widgets.add(IslandWidget::notifications);
            settings.islandHomeWidgets.set(widgets);
            // Unread notices of two programs, one of them read already.
            notifications_.history.update([&](AppNotificationHistory& history) {
                history.insert({"1", "Mail", "Lunch on Friday?", "", "", std::nullopt},
                               clock_.now() - std::chrono::minutes(40));
                history.insert({"2", "Chat", "Standup moved", "", "", std::nullopt},
                               clock_.now() - std::chrono::minutes(12));
                history.insert({"3", "Mail", "Invoice", "", "", std::nullopt},
                               clock_.now() - std::chrono::minutes(3));
                history.markRead("1");
            });
        }
        page_ = std::make_unique<IslandHomePageModel>(
            model_,
            state == live ? IslandWidgetContext{.settings = &settings,
                                                .nowPlaying = &music_,
                                                .keepAwake = &keepAwake_,
                                                .keyboardLock = &keyboardLock_,
                                                .stopwatch = &pausedStopwatch_,
                                                .timer = &timer_,
                                                .colorPicker = &pickedColors_,
                                                .battery = &battery_,
                                                .apps = &pinnedApps_.launcher,
                                                .notifications = &notifications_}
                          : IslandWidgetContext{.settings = &settings,
                                                .stopwatch = &stopwatch_,
                                                .colorPicker = &noColors_,
                                                .apps = &noApps_.launcher},
            actions_);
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
    PreviewStopwatch stopwatch_;
    PausedStopwatch pausedStopwatch_;
    PictureTimer timer_{clock_.now()};
    PictureKeepAwake keepAwake_{clock_.now()};
    PictureKeyboardLock keyboardLock_{clock_.now()};
    PictureNoBattery battery_;
    PictureMusic music_;
    PictureColors pickedColors_{true};
    PictureColors noColors_{false};
    PictureApps pinnedApps_{true};
    PictureApps noApps_{false};
    platform::WorkspaceSim workspace_;
    AppNotificationService notifications_{clock_, workspace_};
    // The island's requests, which a preview sends nowhere.
    IslandActionsObject actions_;
    std::unique_ptr<IslandHomePageModel> page_;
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
        {"editor", editor, QSize(784, 560)},
        {"editor-reset", editorReset, QSize(784, 560)},
        {"editor-drag", editorDrag, QSize(784, 560)},
        {"editor-drag-shelf", editorDragShelf, QSize(784, 560)},
        {"editor-everything", editorEverything, QSize(784, 700)},
        {"live", live, QSize(784, 420)},
    };
    for (const auto& entry : entries) {
        auto added = registry.add(
            {std::string("IslandHomePage-") + entry.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandHomePagePreview.qml")),
             [state =
                  entry.state](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandHomePreview>(ports, state);
             },
             entry.size});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_home_views.moc"
