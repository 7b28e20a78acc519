#include "app/root/program_island_services.h"

#include "app/windows/island/program_meetings_window.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "capture/recording/screen_recording_environment_live.h"
#include "capture/recording/screen_recording_target_detail.h"
#include "capture/screenshots/screenshot_environment_live.h"
#include "meetings/calendar_store.h"
#include "platform/paths.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {

ProgramIslandServices::ProgramIslandServices(const platform::PlatformPorts& ports,
                                             QQmlEngine& windows,
                                             std::function<QWindow*()> islandWindow,
                                             LoadSpeechLanguages speechLanguages)
    : ports(ports),
      shooter(ports.childProcesses, ports.screenGrabber, ports.pictureCodec, ports.paths,
              ports.mainQueue),
      screenshotStore(platform::appSupportDirectory(ports.paths) / ScreenshotStore::kFolderName,
                      ports.mainQueue),
      screenshot(liveScreenshotEnvironment(
                     ports, shooter, screenshotStore,
                     [] { return AppSettings::shared().screenshotPreferences(); }, screenshotText),
                 ports.pictureCodec, screenshotPictures, ports.mainQueue),
      nowPlaying(musicPlayers, ports.mainQueue, [] { return std::string(); }),
      systemMonitor(systemReader, systemReadings, ports.mainQueue),
      downloads(DownloadsEnvironment{
          .settings = AppSettings::shared(),
          .main = ports.mainQueue,
          .work = downloadReadings,
          .events = downloadFolderEvents,
          .scanner = downloadFolderScanner,
          .pasteboard = ports.pasteboard,
          .trash = ports.trash,
          .viewer = ports.fileViewer,
          .workspace = ports.workspace,
          .defaultFolder = ports.paths.userDirectory(platform::UserDirectory::Downloads).string(),
          .home = ports.paths.home().string(),
      }),
      recorder(liveScreenRecordingEnvironment(
          ports, recordingFrames, recordingWriter, recordingMovies, recordingGifs,
          [] { return AppSettings::shared().screenRecordingOptions(); }, recordingWork)),
      assistant(AssistantCoordinator::panel(), AssistantCoordinator::meetings(), ports.mainQueue),
      meetingSoon(ports.mainQueue, sharedCalendarStore()),
      cleaningPanels(windows),
      screenCleaning(ScreenCleaningEnvironment{
          .keyboardLock = keyboardLock,
          .mainQueue = ports.mainQueue,
          .screens = ports.screens,
          .panels = cleaningPanels,
      }),
      meetingsWindow(*new IslandMeetingsWindow(programMeetingsWindowEnvironment(
          ports, windows, std::move(islandWindow),
          programMeetingsDesktop(ports, std::move(speechLanguages))))),
      recordingSelectorPanels(ports.screens, ports.desktopWindows, AppSettings::shared()),
      recordingSelector(recordingSelectorPanels),
      recordingFramePanel(ports.screens),
      recordingFrame(recordingFramePanel, ports.mainQueue),
      meetingCountdown(MeetingCountdownEnvironment{
          .mainQueue = ports.mainQueue,
          .screens = ports.screens,
          .appearance = ports.desktopAppearance,
          .systemEvents = ports.systemEvents,
          .makePanel = MeetingCountdownPanelQt::maker(windows),
      }) {}

ProgramIslandServices::~ProgramIslandServices() = default;

void ProgramIslandServices::finishBackgroundWork() {
    screenshotPictures.waitForQueuedTasks(std::chrono::seconds(10));
    screenshotText.waitForQueuedTasks(std::chrono::seconds(10));
    recordingWork.waitForQueuedTasks(std::chrono::seconds(10));
    systemReadings.waitForQueuedTasks(std::chrono::seconds(2));
    downloadReadings.waitForQueuedTasks(std::chrono::seconds(2));
}

IslandServices ProgramIslandServices::services(AppSettings& settings, DictationIndicator& dictation,
                                               AppNotificationService& notifications,
                                               AssistantSessionStore& sessions,
                                               const IslandAssistantSide& assistantSide) {
    return IslandServices{
        .settings = settings,
        .nowPlaying = nowPlaying,
        .keepAwake = keepAwake,
        .keyboardLock = keyboardLock,
        .stopwatch = stopwatch,
        .timer = timer,
        .focus = focus,
        .battery = battery,
        .systemMonitor = systemMonitor,
        .clipboard = clipboard,
        .calculator = calculator,
        .emoji = emoji,
        .apps = apps,
        .downloads = downloads,
        .wallpaper = wallpaper,
        .screenshot = screenshot,
        .recorder = recorder,
        .colorPicker = colorPicker,
        .dictation = dictation,
        .assistant = assistant,
        .microphone = microphone,
        .meetings = meetingSoon,
        .alerts = alerts,
        .notifications = notifications,
        .reminders = reminders,
        .mediaKeys = mediaKeys,
        .displays = displays,
        .screenCleaning = screenCleaning,
        .askBar = assistantSide.askBar,
        .meetingsWindow = meetingsWindow,
        .remindersWindow = remindersWindow,
        .lockScreen = lockScreen,
        .cameraMirror = cameraMirror,
        .assistantPanel = assistantSide.assistantPanel,
        .recordingSelector = recordingSelector,
        .recordingFrame = recordingFrame,
        .meetingCountdown = meetingCountdown,
        .meetingsCoordinator = assistantSide.meetingsCoordinator,
        .panelCoordinator = assistantSide.panelCoordinator,
        .chatCoordinator = assistantSide.chatCoordinator,
        .calendar = sharedCalendarStore(),
        .sessions = sessions,
        .banners = banners,
        .describeRecordingTarget =
            [&screens = ports.screens,
             &windows = ports.desktopWindows](const ScreenRecordingTarget& target) {
                return screenRecordingTargetDetail(target, screens, windows);
            },
    };
}

}  // namespace korvane::app
