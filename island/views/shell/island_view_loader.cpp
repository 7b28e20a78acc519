#include "island/views/shell/island_view_loader.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "island/actions/island_actions.h"
#include "island/island_services.h"
#include "island/presentation/island_presentation.h"
#include "island/strip/island_activity_reading.h"
#include "island/views/controls/look/island_accessibility.h"
#include "island/views/dictation/island_dictation_view_model.h"
#include "island/views/microphone/island_microphone_strip_model.h"
#include "island/views/music/island_song_strip_model.h"
#include "island/views/shell/island_content_view_model.h"
#include "island/views/shell/pages/island_incubation_controller.h"
#include "island/views/shell/pages/island_page_open_trace.h"
#include "island/views/shell/pages/island_page_types.h"
#include "island/views/shell/stand_in/island_stand_in_ridud_view_model.h"
#include "island/views/shell/island_text_viewport.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/system_tools/island_keyboard_lock_strip_model.h"
#include "settings/app_settings.h"
#include "ui/windows/view_in_window.h"

namespace korvane {
namespace {

// Makes the module's view `file` over `viewModel` and puts it into the window.
bool load(QQmlEngine& engine, QQuickWindow& window, const char* file,
          std::unique_ptr<QObject> viewModel) {
    return ui::putViewInWindow(
               engine, window,
               QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/") + QLatin1String(file)),
               std::move(viewModel)) != nullptr;
}

// The Home page's widgets over the island's shared services; the actions reach them through the
// page's own record.
IslandWidgetContext homeContextOf(IslandModel& model, const IslandServices& services) {
    return IslandWidgetContext{.model = &model,
                               .settings = &services.settings,
                               .nowPlaying = &services.nowPlaying,
                               .keepAwake = &services.keepAwake,
                               .keyboardLock = &services.keyboardLock,
                               .stopwatch = &services.stopwatch,
                               .timer = &services.timer,
                               .screenshot = &services.screenshot,
                               .recorder = &services.recorder,
                               .colorPicker = &services.colorPicker,
                               .focus = &services.focus,
                               .battery = &services.battery,
                               .systemMonitor = &services.systemMonitor,
                               .clipboard = services.clipboardHistory,
                               .calculator = services.calculatorPage,
                               .emoji = services.emojiPage,
                               .displays = &services.displays,
                               .downloads = &services.downloads,
                               .apps = services.appLauncher,
                               .dictation = &services.dictation,
                               .microphone = &services.microphone,
                               .assistant = &services.assistant,
                               .calendar = &services.calendar,
                               .upNext = services.upNext,
                               .weather = services.weather,
                               .notifications = &services.notifications,
                               .cameraMirror = &services.cameraMirror,
                               .cameraMirrorService = services.cameraMirrorService,
                               .reminders = &services.reminders,
                               .wallpaper = &services.wallpaper,
                               .placement = IslandWidgetPlacement::home};
}

}  // namespace

bool loadIslandView(QQmlEngine& engine, QQuickWindow& window, IslandModel& model,
                    IslandActions actions, const IslandServices& services) {
    // Windows on X11 cannot be kept out of other programs' screen sharing.
    auto viewModel = std::make_unique<IslandViewModel>(
        model, IslandViewParts{.battery = &services.battery,
                               .settings = &services.settings,
                               .screenSharingAvailable = false,
                               .assistant = &services.assistant,
                               .meetingCountdown = &services.meetingCountdown,
                               .meetingSoon = &services.meetings,
                               .dictation = &services.dictation,
                               .nowPlaying = &services.nowPlaying,
                               .outputVolume = services.outputVolume,
                               .microphone = &services.microphone,
                               .listeningAppIcon = services.listeningAppIcon,
                               .applicationIcon = services.applicationIcon,
                               .dictationLevel = services.dictationLevel,
                               .recorder = &services.recorder,
                               .screenshot = &services.screenshot,
                               .stopwatch = &services.stopwatch,
                               .timer = &services.timer,
                               .timerKeyboard = services.timerKeyboard,
                               .systemMonitor = &services.systemMonitor,
                               .clipboard = services.clipboardHistory,
                               .colorPicker = &services.colorPicker,
                               .cameraMirror = &services.cameraMirror,
                               .keepAwake = &services.keepAwake,
                               .keyboardLock = &services.keyboardLock,
                               .focus = &services.focus,
                               .calculator = services.calculatorPage,
                               .emoji = services.emojiPage,
                               .downloads = &services.downloads,
                               .appLauncher = services.appLauncher,
                               .notifications = &services.notifications,
                               .reminders = &services.reminders,
                               .banners = &services.banners,
                               .home = homeContextOf(model, services),
                               .displays = &services.displays,
                               .wallpaper = &services.wallpaper,
                               .describeRecordingTarget = services.describeRecordingTarget,
                               .quickControls = services.quickControls,
                               .reduceMotion = IslandAccessibility::of(engine).reduceMotion});
    viewModel->setActions(std::move(actions));
    startIslandPageOpenTrace();
    IslandViewModel* shown = viewModel.get();
    const IslandActivitySources sources = islandActivitySourcesOf(services);
    const auto read = [shown, sources] { shown->setActivity(readIslandActivity(sources)); };
    shown->keepSubscriptions(watchIslandActivity(services, read));
    read();
    // The open island's content is made a slice at a time (IslandView.qml), in slices short
    // enough to keep the island's motion on its frames, unless the engine has a controller
    // already. The engine does not own it: the controller goes with the engine.
    if (!engine.incubationController())
        engine.setIncubationController(new IslandIncubationController(&engine));
    // The script heap is collected when an allocation finds it full, at whatever frame that is:
    // a collection takes 4-6 ms, and one open in five or six held a step of its motion that much
    // longer. While the pointer dwells before an open nothing moves, so a collection runs then,
    // and the open and its fold start with the heap's room free.
    // The texts made since the last dwell stop following the island's moves
    // (island_text_viewport.h), and the types of the page the open island shows and of the
    // Meetings window's view start loading (island_page_types.h).
    auto* pageTypes = new IslandPageTypes(engine, shown);
    std::vector<Subscription> collecting;
    collecting.push_back(model.isAboutToOpen.subscribe(
        [engine = QPointer<QQmlEngine>(&engine), shownIn = QPointer<QQuickWindow>(&window),
         pageTypes, content = shown->content()](bool aboutToOpen) {
            if (!aboutToOpen)
                return;
            pageTypes->prepareOpen(content->pageSource());
            if (engine)
                engine->collectGarbage();
            if (shownIn)
                IslandTextViewport::releaseUnder(shownIn->contentItem());
        }));
    shown->keepSubscriptions(std::move(collecting));
    return load(engine, window, "IslandView.qml", std::move(viewModel));
}

bool loadIslandStandInRidudView(QQmlEngine& engine, QQuickWindow& window,
                                const IslandMetrics& metrics, const IslandServices& services,
                                Scheduler* timers,
                                Observable<IslandPresentation>* islandPresentation) {
    const IslandActivitySources sources = islandActivitySourcesOf(services);
    const AppSettings& settings = services.settings;
    auto viewModel = std::make_unique<IslandStandInRidudViewModel>(
        metrics, IslandStandInRidudViewModel::Activity{
                     [sources] { return readIslandActivity(sources); },
                     [&settings] { return settings.islandPosition.get() == IslandPosition::free; },
                     [islandPresentation] {
                         return islandPresentation && isOpen(islandPresentation->get());
                     }});
    viewModel->carrySongs(std::make_unique<IslandSongStripModel>(
        &services.nowPlaying, timers, IslandAccessibility::of(engine).reduceMotion));
    if (timers) {
        viewModel->carryKeyboardLock(
            std::make_unique<IslandKeyboardLockStripModel>(services.keyboardLock, *timers));
        viewModel->carryTimer(services.timer, *timers);
        viewModel->carryStopwatch(services.stopwatch, *timers);
        viewModel->carryScreenshot(services.screenshot, *timers);
        viewModel->carryDictation(
            services.dictation,
            IslandDictationSources{&services.microphone, services.dictationLevel}, *timers);
        viewModel->carryRecording(services.recorder, *timers,
                                  IslandAccessibility::of(engine).reduceMotion);
        viewModel->carryMeetingSoon(services.meetings, *timers,
                                    IslandAccessibility::of(engine).reduceMotion);
        viewModel->carryAssistant(services.assistant, *timers,
                                  IslandAccessibility::of(engine).reduceMotion);
    }
    viewModel->carryMicrophone(std::make_unique<IslandMicrophoneStripModel>(
        services.microphone, services.listeningAppIcon));
    viewModel->carryDownloads(services.downloads);
    IslandStandInRidudViewModel* shown = viewModel.get();
    shown->keepSubscriptions(watchIslandActivity(services, [shown] { shown->refresh(); }));
    if (islandPresentation) {
        std::vector<Subscription> presentation;
        presentation.push_back(
            islandPresentation->subscribe([shown](IslandPresentation) { shown->refresh(); }));
        shown->keepSubscriptions(std::move(presentation));
    }
    return load(engine, window, "IslandStandInRidudView.qml", std::move(viewModel));
}

}  // namespace korvane
