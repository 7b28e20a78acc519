#include "app/root/program_island_services.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "app/process/bundle_info.h"
#include "app/root/internal/program_island_service_set.h"
#include "app/root/program_clipboard_environment.h"
#include "app/root/program_emoji_catalogue.h"
#include "app/settings_window/island/island_settings_services.h"
#include "app/windows/island/program_meetings_window.h"
#include "app/windows/island/program_reminders_window.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "capture/recording/screen_recording_environment_live.h"
#include "capture/recording/screen_recording_target_detail.h"
#include "capture/screenshots/screenshot_environment_live.h"
#include "core/format/clock_time_text.h"
#include "core/format/format_locale.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "island/island_services_from.h"
#include "island/tools/texts/duration_text.h"
#include "island/views/emoji/island_emoji_cell_pictures.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/up_next/up_next_service.h"
#include "platform/files/paths.h"
#include "platform/input/key_event_tap.h"
#include "platform/input/pasteboard.h"
#include "platform/input/screen_reader.h"
#include "platform/input/synthetic_keyboard.h"
#include "platform/platform_ports.h"
#include "platform/system/system_events.h"
#include "settings/app_settings.h"
#include "tools/app_notification_service.h"
#include "tools/apps/desktop_app_launcher_environment.h"
#include "tools/weather/weather_store.h"

namespace korvane::app {
namespace {
// The timer's chime: short, so that twelve of them 2.5 s apart each sound whole.
constexpr const char* kTimerChime = "/usr/share/sounds/freedesktop/stereo/complete.oga";
// The click a volume key makes.
constexpr const char* kVolumeFeedback =
    "/usr/share/sounds/freedesktop/stereo/audio-volume-change.oga";

// How the program names itself to the lyrics service: "Korvane/<version> (<web address>)".
std::string lyricsUserAgent() {
    std::string version = bundleShortVersion(Bundle::main());
    if (version.empty() || version == "—")
        version = "1.0";
    return "Korvane/" + version + " (https://korvane.app)";
}

// The kernel's power-supply folder, or the fixture tree a test names in its place.
std::filesystem::path powerSupplyRoot() {
    const char* root = std::getenv("KORVANE_POWER_SUPPLY_ROOT");
    return root && *root ? std::filesystem::path(root) : "/sys/class/power_supply";
}

// Where the displays' own gamma ramps are kept while the program has changed them: the private
// runtime folder, which ends with the session as the X server's ramps do, one file per X display
// (":0" keeps "display-gamma-0.json"). None where there is no private folder: memory only.
std::filesystem::path gammaRampsFile(const platform::Paths& paths) {
    const auto runtime = paths.runtimeDirectory();
    if (!runtime)
        return {};
    std::string display;
    const char* name = std::getenv("DISPLAY");
    for (const char c : std::string_view(name ? name : "")) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_')
            display.push_back(c);
    }
    return *runtime / ("korvane-display-gamma-" + display + ".json");
}

// The island's tools that take the keyboard (the calculator, the apps picker) leave it while a
// dictation runs or the keyboard lock holds it.
bool keyboardHeldElsewhere(const KeyboardLockService& keyboardLock) {
    return keyboardLock.isLocked() ||
           RecordingCoordinator::shared().state.get() != DictationState::idle;
}

// The front application as the island's typing tools name it: the clipboard history's, which
// counts the program's own windows as none.
std::optional<CalculatorTarget> frontTarget(platform::FrontApplication& front) {
    const auto app = front.current();
    if (!app)
        return std::nullopt;
    return CalculatorTarget{app->name.value_or(""), 0};
}

// When the island's typing tools give the keyboard back: another window becomes the active one,
// the computer is about to sleep, the screen saver starts or the session is switched away.
Subscription observeWindowActivated(platform::SystemEvents& events, std::function<void()> handler) {
    return events.observe(platform::SystemEvent::windowDidActivate, std::move(handler));
}

Subscription observeSleepAndSessionAway(platform::SystemEvents& events,
                                        std::function<void()> handler) {
    std::vector<Subscription> watches;
    for (const platform::SystemEvent event :
         {platform::SystemEvent::willSleep, platform::SystemEvent::screensDidSleep,
          platform::SystemEvent::sessionDidResignActive})
        watches.push_back(events.observe(event, handler));
    return Subscription([watches = std::make_shared<std::vector<Subscription>>(
                             std::move(watches))] { watches->clear(); });
}

// The calculator over the desktop: the keyboard is another's while dictation runs or the keyboard
// lock holds it.
CalculatorEnvironment programCalculatorEnvironment(const platform::PlatformPorts& ports,
                                                   platform::CalculatorKeyboardCapturing& keyboard,
                                                   CalculatorStoring& store,
                                                   CalculatorTyping& typing,
                                                   platform::FrontApplication& front,
                                                   KeyboardLockService& keyboardLock) {
    platform::Pasteboard& pasteboard = ports.pasteboard;
    platform::SyntheticKeyboard& synthetic = ports.syntheticKeyboard;
    return CalculatorEnvironment{
        .keyboard = &keyboard,
        .store = &store,
        .keyboardIsTaken = [&keyboardLock] { return keyboardHeldElsewhere(keyboardLock); },
        .canPostKeys = [&synthetic] { return synthetic.canPost(); },
        .type = [&typing](const std::string& text) { typing.type(text); },
        .readClipboard = [&pasteboard] { return pasteboard.text(); },
        .writeClipboard = [&pasteboard](const std::string& text) { pasteboard.writeText(text); },
        .frontApp = [&front] { return frontTarget(front); },
        .locale = [] { return userFormatLocale(); },
        .now = [] { return systemClock().now(); },
        .observeApplicationActivated =
            [&events = ports.systemEvents](std::function<void()> handler) {
                return observeWindowActivated(events, std::move(handler));
            },
        .observeSleepAndSessionAway =
            [&events = ports.systemEvents](std::function<void()> handler) {
                return observeSleepAndSessionAway(events, std::move(handler));
            },
    };
}

// The emoji picker over the desktop, given the keyboard back on the same occasions as the
// calculator; its catalogue is read on `work` and handed to the main queue.
EmojiEnvironment programEmojiEnvironment(const platform::PlatformPorts& ports,
                                         platform::CalculatorKeyboardCapturing& keyboard,
                                         EmojiStoring& store, CalculatorTyping& typing,
                                         platform::FrontApplication& front,
                                         KeyboardLockService& keyboardLock, SerialQueue& work) {
    platform::Pasteboard& pasteboard = ports.pasteboard;
    platform::SyntheticKeyboard& synthetic = ports.syntheticKeyboard;
    return EmojiEnvironment{
        .keyboard = &keyboard,
        .store = &store,
        .keyboardIsTaken = [&keyboardLock] { return keyboardHeldElsewhere(keyboardLock); },
        .canPostKeys = [&synthetic] { return synthetic.canPost(); },
        .type = [&typing](const std::string& text,
                          std::function<void()> typed) { typing.type(text, std::move(typed)); },
        .writeClipboard = [&pasteboard](const std::string& text) { pasteboard.writeText(text); },
        .frontApp = [&front] { return frontTarget(front); },
        .loadCatalog =
            [&work, &main = ports.mainQueue](
                std::function<void(std::shared_ptr<const EmojiCatalog>)> loaded) {
                const QScreen* screen = QGuiApplication::primaryScreen();
                const double density = screen ? screen->devicePixelRatio() : 1.0;
                work.post([&main, density, loaded = std::move(loaded)] {
                    std::shared_ptr<const EmojiCatalog> catalogue = loadProgramEmojiCatalogue();
                    // The page's first rows are drawn here, not as it opens: those of its first
                    // frame before the catalogue is handed over, the rows its list makes beyond
                    // sight after, while the main thread takes the catalogue in.
                    if (catalogue)
                        drawFirstEmojiCellPictures(*catalogue, density, kEmojiCellsInSight);
                    main.post([loaded, catalogue] { loaded(catalogue); });
                    if (catalogue)
                        drawFirstEmojiCellPictures(*catalogue, density);
                });
            },
        .now = [] { return systemClock().now(); },
        .observeApplicationActivated =
            [&events = ports.systemEvents](std::function<void()> handler) {
                return observeWindowActivated(events, std::move(handler));
            },
        .observeSleepAndSessionAway =
            [&events = ports.systemEvents](std::function<void()> handler) {
                return observeSleepAndSessionAway(events, std::move(handler));
            },
    };
}

// The camera mirror's cameras. The camera the user picked in the mirror is kept in the settings
// domain. KORVANE_CAMERA_TEST_SOURCE (a GStreamer source, for the journeys) stands one camera in
// for the computer's own; nothing sets it but a test.
// The icon of the desktop entry named like the program recording from a microphone
// ("/usr/bin/firefox": the entry "firefox"); empty when no entry has that name or no icon.
std::string programEntryIcon(platform::DesktopApplications& applications,
                             const std::string& program) {
    const std::string name = std::filesystem::path(program).filename().string();
    if (name.empty())
        return {};
    const auto entry = applications.entry(name);
    return entry ? entry->icon : std::string();
}

// The desktop entry of the music player the user chose (the setting may name its MPRIS bus name,
// the name after "org.mpris.MediaPlayer2." or its entry); none when it names none the desktop
// lists.
std::optional<platform::DesktopApplication> chosenMusicPlayer(
    platform::DesktopApplications& applications, const std::string& chosen) {
    constexpr std::string_view busPrefix = "org.mpris.MediaPlayer2.";
    std::string name = chosen;
    if (name.starts_with(busPrefix))
        name.erase(0, busPrefix.size());
    if (name.empty())
        return std::nullopt;
    return applications.entry(name);
}

// The Name= of that entry; none without one.
std::optional<std::string> programEntryName(platform::DesktopApplications& applications,
                                            const std::string& program) {
    const std::string name = std::filesystem::path(program).filename().string();
    if (name.empty())
        return std::nullopt;
    const auto entry = applications.entry(name);
    return entry ? std::optional(entry->name) : std::nullopt;
}

platform::CameraCaptureGStreamer::Options cameraOptions(platform::DefaultsDomain& defaults) {
    static constexpr std::string_view kPickedCamera = "cameraMirrorCamera";
    platform::CameraCaptureGStreamer::Options options;
    if (const char* source = std::getenv("KORVANE_CAMERA_TEST_SOURCE"))
        options.testSource = source;
    options.readPreferred = [&defaults] { return defaults.textFor(kPickedCamera); };
    options.writePreferred = [&defaults](const std::string& id) {
        defaults.set(kPickedCamera, platform::PlistValue(id));
    };
    return options;
}

}  // namespace

ProgramIslandServiceSet::ProgramIslandServiceSet(const platform::PlatformPorts& ports,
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
      lyrics(musicWeb, musicWork, ports.mainQueue,
             [] {
                 return LyricsEndpoint{AppSettings::shared().islandLyricsServiceAddress.get(),
                                       lyricsUserAgent()};
             }),
      artworkFetcher(musicWeb, ports.pictureCodec, musicWork, ports.mainQueue),
      nowPlaying(
          musicPlayers, ports.mainQueue,
          [] { return AppSettings::shared().islandMusicPlayer.get(); },
          NowPlayingLookups{
              .lyrics = &lyrics,
              .artwork = &artworkFetcher,
              .lyricsAllowed = [] { return AppSettings::shared().islandLyricsEnabled.get(); },
              .allowLyrics = [] { AppSettings::shared().islandLyricsEnabled.set(true); },
              .lyricsAddress =
                  [] { return AppSettings::shared().islandLyricsServiceAddress.get(); },
              .artworkCatalogue = []() -> std::optional<std::string> {
                  const AppSettings& settings = AppSettings::shared();
                  if (!settings.islandCoverArtEnabled.get() ||
                      !settings.islandNowPlayingEnabled.get())
                      return std::nullopt;
                  return settings.islandArtworkSearchAddress.get();
              },
              .startPlayer =
                  [this] {
                      if (const auto player = chosenMusicPlayer(
                              applications, AppSettings::shared().islandMusicPlayer.get()))
                          applications.open(*player);
                  },
              .canStartPlayer =
                  [this] {
                      return chosenMusicPlayer(applications,
                                               AppSettings::shared().islandMusicPlayer.get())
                          .has_value();
                  },
          }),
      keepAwake(KeepAwakeEnvironment{
          .power = keepAwakePower,
          .activity = userActivity,
          .mainQueue = ports.mainQueue,
          .sessionAway = [&events = ports.systemEvents] { return events.sessionAway(); },
      }),
      keyboardLock(keyboardBlock, ports.mainQueue),
      stopwatch(TickingStopwatchService::continuousTick, [] { return systemClock().now(); }),
      timerStore(ports.defaults.standard()),
      timerChime(kTimerChime, [] { return true; }),
      timerAlert(DesktopTimerAlertEnvironment{
          .notifications = ports.notifications,
          .chime = [this] { timerChime.play(); },
          .screenAway = [&events = ports.systemEvents] { return events.sessionAway(); },
          .lengthText =
              [](double seconds) { return fullDurationText(seconds, userFormatLocale()); },
          .timeText = [](WallTime moment) { return shortTimeText(moment, userFormatLocale()); },
      }),
      timer(timerStore, timerAlert, ports.continuousTimers, [] { return systemClock().now(); }),
      powerSupplies(powerSupplyRoot(), &powerSaverProfile, &batteryEstimate),
      battery(powerSupplies, ports.mainQueue),
      // An application's icon is its desktop entry's, as the app launcher finds it.
      systemMonitor(systemReader, systemReadings, ports.mainQueue,
                    [this](const std::string& desktopFile) { return apps.icon(desktopFile); }),
      desktopIcons(platform::DesktopIconsTheme::forDesktop(QIcon::themeName().toStdString())),
      clipboardStore(platform::appSupportDirectory(ports.paths) / ClipboardStore::kFolderName,
                     ports.mainQueue),
      clipboard(liveClipboardEnvironment(ports, clipboardReader, frontApplication, *desktopIcons,
                                         clipboardCapture, AppSettings::shared()),
                clipboardStore,
                ClipboardHistorySettings{AppSettings::shared().clipboardHistoryEnabled,
                                         AppSettings::shared().clipboardRetention}),
      calculatorStore(ports.defaults.standard()),
      calculatorTyping(ports.syntheticKeyboard, ports.mainQueue),
      calculator(programCalculatorEnvironment(ports, calculatorKeyboard, calculatorStore,
                                              calculatorTyping, frontApplication, keyboardLock)),
      emojiStore(ports.defaults.standard()),
      emoji(programEmojiEnvironment(ports, emojiKeyboard, emojiStore, calculatorTyping,
                                    frontApplication, keyboardLock, emojiCatalogue)),
      applications("", QIcon::themeName().toStdString()),
      appsStore(ports.defaults.standard()),
      apps(desktopAppLauncherEnvironment(DesktopAppLauncherPorts{
          .applications = applications,
          .keyboard = appsKeyboard,
          .viewer = ports.fileViewer,
          .store = appsStore,
          .main = ports.mainQueue,
          .work = appsScan,
          .keyboardIsTaken = [this] { return keyboardHeldElsewhere(keyboardLock); },
          .ownID = std::nullopt,
      })),
      downloadThumbnailSource(ports.paths.cacheHome() / "thumbnails"),
      downloads(DownloadsEnvironment{
          .settings = AppSettings::shared(),
          .main = ports.mainQueue,
          .work = downloadReadings,
          .events = downloadFolderEvents,
          .scanner = downloadFolderScanner,
          .thumbnails = downloadThumbnailSource,
          .thumbnailWork = downloadThumbnailWork,
          .pasteboard = ports.pasteboard,
          .trash = ports.trash,
          .viewer = ports.fileViewer,
          .workspace = ports.workspace,
          .types = downloadFileTypes,
          .defaultFolder = ports.paths.userDirectory(platform::UserDirectory::Downloads).string(),
          .home = ports.paths.home().string(),
      }),
      wallpapers(ports),
      recorder(liveScreenRecordingEnvironment(
          ports, recordingFrames, recordingWriter, recordingMovies, recordingGifs,
          [] { return AppSettings::shared().screenRecordingOptions(); }, recordingWork)),
      colorSampler(ports.mainQueue),
      colorHistoryStore(ports.defaults.standard()),
      colorPicker(ColorPickerEnvironment{
          .sampler = &colorSampler,
          .store = &colorHistoryStore,
          .pasteboard = &ports.pasteboard,
          .preferences = [] { return AppSettings::shared().colorPickerPreferences(); },
          .now = [] { return systemClock().now(); },
      }),
      assistant(AssistantCoordinator::panel(), AssistantCoordinator::meetings(), ports.mainQueue),
      microphoneInputs(ports.mainQueue),
      microphone(
          microphoneInputs, ports.defaults.standard(), ports.mainQueue, ::getpid(),
          [this](const std::string& program) { return programEntryName(applications, program); }),
      meetingSoon(ports.mainQueue, sharedCalendarStore()),
      alertPowerSupplies(powerSupplyRoot(), &powerSaverProfile, &batteryEstimate),
      headphoneOutputs(ports.mainQueue),
      alerts(AppSettings::shared(), ports.mainQueue, alertPowerSupplies, &capsLock,
             &headphoneOutputs, &battery, &mountedVolumes, &driveEjects),
      volumeFeedback(kVolumeFeedback, [] { return true; }),
      mediaKeys(mediaKeyGrab, outputVolume, volumeFeedback,
                &platform::ShutterSoundPulse::desktopInterfaceSoundsOn, displays),
      gammaRamps("", gammaRampsFile(ports.paths)),
      ddcMonitors(ports.mainQueue),
      displays(displayOutputs, &backlights,
               DisplayPowerEnvironment{.mainQueue = &ports.mainQueue,
                                       .defaults = &ports.defaults.standard(),
                                       .screens = &ports.screens,
                                       .systemEvents = &ports.systemEvents},
               &ddcMonitors, &nightLight),
      cleaningPanels(windows, [this] { keyboardLock.unlock(); }),
      screenCleaning(ScreenCleaningEnvironment{
          .keyboardLock = keyboardLock,
          .mainQueue = ports.mainQueue,
          .screens = ports.screens,
          .panels = cleaningPanels,
          .screenReaderRunning = [&reader = ports.screenReader] { return reader.isRunning(); },
      }),
      meetingsWindow(*new IslandMeetingsWindow(programMeetingsWindowEnvironment(
          ports, windows, islandWindow,
          programMeetingsDesktop(ports, std::move(speechLanguages))))),
      remindersWindow(*new IslandRemindersWindow(
          programRemindersWindowEnvironment(ports, windows, std::move(islandWindow)))),
      lockScreenPanels(windows),
      lockScreen(IslandLockScreenEnvironment{
          .settings = AppSettings::shared(),
          .mainQueue = ports.mainQueue,
          .systemEvents = ports.systemEvents,
          .screens = ports.screens,
          .space = lockScreenSpace,
          .panels = lockScreenPanels,
      }),
      camera(ports.mainQueue, cameraOptions(ports.defaults.standard())),
      cameraMirrorService(camera),
      cameraMirror(CameraMirrorEnvironment{
          .mainQueue = ports.mainQueue,
          .screens = ports.screens,
          .systemEvents = ports.systemEvents,
          .service = cameraMirrorService,
          .settings = AppSettings::shared(),
          .makePanel =
              CameraMirrorPanelQt::maker(windows, cameraMirrorService, AppSettings::shared()),
          .makeOptionsPanel = CameraMirrorOptionsPanelQt::maker(windows, cameraMirrorService,
                                                                AppSettings::shared()),
          .eventMonitors = &ports.eventMonitors,
      }),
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
      }) {
    shortcutsWhileLocked = keyboardLock.session.subscribe(
        [&tap = ports.keyEventTap](const std::optional<KeyboardLockSession>& session) {
            tap.setEnabled(!session);
        });
    batteryWatch = battery.watch();
}

ProgramIslandServiceSet::~ProgramIslandServiceSet() {
    if (mirror)
        mirror->hideBannersThrough(nullptr);
}

void ProgramIslandServiceSet::finishBackgroundWork() {
    // The sound server's threads post its events to the main queue, which goes before these
    // services: they stop hearing them first.
    headphoneOutputs.stopEvents();
    microphoneInputs.stopEvents();
    // Dimmed displays get their light back before the program goes.
    displays.restoreAll();
    // The music lookups' web requests were cancelled as the process began to end; a picture
    // already fetched is still decoded there, with the desktop's picture codec.
    musicWork.waitForQueuedTasks(std::chrono::seconds(2));
    screenshotPictures.waitForQueuedTasks(std::chrono::seconds(10));
    screenshotText.waitForQueuedTasks(std::chrono::seconds(10));
    recordingWork.waitForQueuedTasks(std::chrono::seconds(10));
    systemReadings.waitForQueuedTasks(std::chrono::seconds(2));
    clipboardCapture.waitForQueuedTasks(std::chrono::seconds(10));
    downloadReadings.waitForQueuedTasks(std::chrono::seconds(2));
    downloadThumbnailWork.waitForQueuedTasks(std::chrono::seconds(2));
    wallpapers.finishBackgroundWork();
    appsScan.waitForQueuedTasks(std::chrono::seconds(2));
    emojiCatalogue.waitForQueuedTasks(std::chrono::seconds(5));
}

ProgramIslandServices::ProgramIslandServices(const platform::PlatformPorts& ports,
                                             QQmlEngine& windows,
                                             std::function<QWindow*()> islandWindow,
                                             LoadSpeechLanguages speechLanguages)
    : set_(std::make_unique<ProgramIslandServiceSet>(ports, windows, std::move(islandWindow),
                                                     std::move(speechLanguages))) {}

ProgramIslandServices::~ProgramIslandServices() = default;

void ProgramIslandServices::finishBackgroundWork() {
    set_->finishBackgroundWork();
}

ScreenshotShelfService& ProgramIslandServices::screenshot() {
    return set_->screenshot;
}

DownloadsService& ProgramIslandServices::downloads() {
    return set_->downloads;
}

void ProgramIslandServices::lendToIslandSettings(IslandSettingsServices& services) {
    ProgramIslandServiceSet& set = *set_;
    services.launcher = &set.apps;
    services.clipboard = &set.clipboard;
    services.wallpaper = &set.wallpaper;
    services.screenshots = &set.screenshot;
    services.colorPicker = &set.colorPicker;
    services.camera = &set.cameraMirrorService;
    services.nowPlaying = &set.nowPlaying;
    services.resetCameraMirrorPlace = [&set] { set.cameraMirror.resetPlace(); };
    services.cameraDenied = [&set] {
        return set.camera.authorization() == platform::CameraAuthorization::denied;
    };
    services.application = [&set](const std::string& id) { return set.applications.entry(id); };
    services.bannersInsideShell = [&set] {
        return set.bannerWindows.reach() == platform::NotificationBannerWindows::Reach::insideShell;
    };
}

DesktopCameraMirrorController& ProgramIslandServices::cameraMirror() {
    return set_->cameraMirror;
}

bool ProgramIslandServices::aPageHoldsTheKeyboard() const {
    const ProgramIslandServiceSet& set = *set_;
    return set.calculatorKeyboard.held() || set.emojiKeyboard.held() || set.appsKeyboard.held() ||
           set.timerKeyboard.held();
}

MeetingCountdownController& ProgramIslandServices::meetingCountdown() {
    return set_->meetingCountdown;
}

IslandServices ProgramIslandServices::services(AppSettings& settings, DictationIndicator& dictation,
                                               AppNotificationService& notifications,
                                               AssistantSessionStore& sessions,
                                               RemindersService& reminders,
                                               const IslandAssistantSide& assistantSide) {
    ProgramIslandServiceSet& set = *set_;
    notifications.hideBannersThrough(&set.banners);
    set.mirror = &notifications;
    IslandServices made =
        islandServicesFrom(set, {settings, dictation, notifications, sessions,
                                 sharedCalendarStore(), reminders, assistantSide});
    made.clipboardHistory = &set.clipboard;
    made.appLauncher = &set.apps;
    made.calculatorPage = &set.calculator;
    made.emojiPage = &set.emoji;
    made.timerKeyboard = &set.timerKeyboard;
    made.describeRecordingTarget =
        [&screens = set.ports.screens,
         &windows = set.ports.desktopWindows](const ScreenRecordingTarget& target) {
            return screenRecordingTargetDetail(target, screens, windows);
        };
    made.outputVolume = &set.outputVolume;
    made.upNext = &UpNextService::shared();
    made.weather = &WeatherStore::shared();
    made.cameraMirrorService = &set.cameraMirrorService;
    made.listeningAppIcon = [&applications = set.applications](const std::string& program) {
        return programEntryIcon(applications, program);
    };
    made.applicationIcon = [&applications = set.applications](const std::string& desktopEntry) {
        const auto entry = applications.entry(desktopEntry);
        return entry ? entry->icon : std::string();
    };
    return made;
}

}  // namespace korvane::app
