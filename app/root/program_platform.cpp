#include "app/root/program_platform.h"

#include "platform/linux/audio/audio_system_pulse.h"
#include "platform/linux/audio/shutter_sound_pulse.h"
#include "platform/linux/audio/speech_analyzer_pocketsphinx.h"
#include "platform/linux/child_process_posix.h"
#include "platform/linux/continuous_timers_timerfd.h"
#include "platform/linux/dbus/file_viewer_dbus.h"
#include "platform/linux/dbus/location_source_geoclue.h"
#include "platform/linux/dbus/network_path_networkmanager.h"
#include "platform/linux/dbus/logind/screen_lock_logind.h"
#include "platform/linux/dbus/secret_store_libsecret.h"
#include "platform/linux/dbus/single_instance_dbus.h"
#include "platform/linux/dbus/system_events_linux.h"
#include "platform/linux/dbus/user_notifications_dbus.h"
#include "platform/linux/display/desktop_appearance_x11.h"
#include "platform/linux/display/desktop_windows_x11.h"
#include "platform/linux/display/screens_x11.h"
#include "platform/linux/files/calendars/calendar_source_vdir.h"
#include "platform/linux/files/defaults/defaults_store_json.h"
#include "platform/linux/files/file_chooser_qml.h"
#include "platform/linux/files/file_trash_xdg.h"
#include "platform/linux/files/paths_xdg.h"
#include "platform/linux/host_info_procfs.h"
#include "platform/linux/input/accessibility_atspi.h"
#include "platform/linux/input/event_monitors_x11.h"
#include "platform/linux/input/haptic_feedback_unavailable.h"
#include "platform/linux/input/key_event_tap_x11.h"
#include "platform/linux/input/own_text_focus_qt.h"
#include "platform/linux/input/pasteboard_qt.h"
#include "platform/linux/input/screen_reader_a11y_bus.h"
#include "platform/linux/input/synthetic_keyboard_xtest.h"
#include "platform/linux/media/picture_codec_qt.h"
#include "platform/linux/media/screen_grabber_x11.h"
#include "platform/linux/media/text_recognizer_tesseract.h"
#include "platform/linux/web/mermaid_drawer_module.h"
#include "platform/linux/workspace_posix.h"
#include "platform/linux/x11/x11_input_connection.h"
#include "platform/ml/model_backend.h"
#include "platform/ml/runtime/mil_runtime_backend.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "platform/sim/audio/shutter_sound_sim.h"
#include "platform/sim/audio/speech_analyzer_sim.h"
#include "platform/sim/display/desktop_appearance_sim.h"
#include "platform/sim/display/screen_grabber_sim.h"
#include "platform/sim/display/screen_lock_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/files/file_trash_sim.h"
#include "platform/sim/files/file_viewer_sim.h"
#include "platform/sim/files/paths_sim.h"
#include "platform/sim/input/accessibility_sim.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "platform/sim/input/haptic_feedback_sim.h"
#include "platform/sim/input/key_event_tap_sim.h"
#include "platform/sim/input/own_text_focus_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/input/screen_reader_sim.h"
#include "platform/sim/input/synthetic_keyboard_sim.h"
#include "platform/sim/media/mermaid_drawer_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "platform/sim/media/text_recognizer_sim.h"
#include "platform/sim/system/child_process_sim.h"
#include "platform/sim/system/host_info_sim.h"
#include "platform/sim/system/location_source_sim.h"
#include "platform/sim/system/network_path_sim.h"
#include "platform/sim/system/secret_store_sim.h"
#include "platform/sim/system/single_instance_sim.h"
#include "platform/sim/system/system_events_sim.h"
#include "platform/sim/system/user_notifications_sim.h"
#include "platform/sim/windows/desktop_windows_sim.h"
#include "platform/sim/windows/workspace_sim.h"

namespace korvane::app {

struct ProgramPlatform::Adapters {
    // None: the main queue's own timers (the sim's virtual time knows no sleep).
    std::unique_ptr<Scheduler> continuousTimers;
    std::unique_ptr<platform::Paths> paths;
    // Destroyed before the paths it was made over, saving pending changes.
    std::unique_ptr<platform::DefaultsStore> defaults;
    std::unique_ptr<platform::UserNotifications> notifications;
    // The session's name goes after every adapter below (the key tap among them): a newer copy
    // takes the global keys once it holds the name.
    std::unique_ptr<platform::SingleInstance> singleInstance;
    std::unique_ptr<platform::Workspace> workspace;
    std::unique_ptr<platform::SpeechAnalyzer> speechAnalyzer;
    std::unique_ptr<platform::DesktopAppearance> desktopAppearance;
    // The X connection that watches all input (none in the sim, or without an X server); the
    // key tap reads it, so it is closed after the tap is gone.
    std::unique_ptr<platform::X11InputConnection> globalInput;
    std::unique_ptr<platform::KeyEventTap> keyEventTap;
    // Reads globalInput too.
    std::unique_ptr<platform::EventMonitors> eventMonitors;
    std::unique_ptr<platform::Accessibility> accessibility;
    std::unique_ptr<platform::Pasteboard> pasteboard;
    std::unique_ptr<platform::SecretStore> secrets;
    std::unique_ptr<platform::HostInfo> hostInfo;
    std::unique_ptr<platform::AudioSystem> audio;
    std::unique_ptr<platform::SyntheticKeyboard> syntheticKeyboard;
    std::unique_ptr<platform::OwnTextFocus> ownTextFocus;
    std::unique_ptr<platform::NetworkPathMonitor> networkPath;
    std::unique_ptr<platform::Screens> screens;
    std::unique_ptr<platform::SystemEvents> systemEvents;
    std::unique_ptr<platform::DesktopWindows> desktopWindows;
    std::unique_ptr<platform::ScreenLock> screenLock;
    std::unique_ptr<platform::FileChooser> fileChooser;
    std::unique_ptr<platform::PictureCodec> pictureCodec;
    std::unique_ptr<platform::ScreenGrabber> screenGrabber;
    std::unique_ptr<platform::MermaidDrawer> mermaidDrawer;
    std::unique_ptr<platform::ChildProcesses> childProcesses;
    std::unique_ptr<platform::CalendarSource> calendars;
    std::unique_ptr<platform::HapticFeedback> haptics;
    std::unique_ptr<platform::FileTrash> trash;
    std::unique_ptr<platform::FileViewer> fileViewer;
    std::unique_ptr<platform::ShutterSound> shutterSound;
    std::unique_ptr<platform::TextRecognizer> textRecognizer;
    std::unique_ptr<platform::LocationSource> location;
    std::unique_ptr<platform::ScreenReader> screenReader;
};

ProgramPlatform::ProgramPlatform(Scheduler& mainQueue, std::unique_ptr<Adapters> adapters,
                                 platform::ml::ModelBackendFactory modelBackendFactory)
    : adapters_(std::move(adapters)),
      ports_{mainQueue,
             adapters_->continuousTimers ? *adapters_->continuousTimers : mainQueue,
             *adapters_->defaults,
             *adapters_->paths,
             *adapters_->notifications,
             *adapters_->singleInstance,
             *adapters_->workspace,
             *adapters_->speechAnalyzer,
             *adapters_->desktopAppearance,
             *adapters_->keyEventTap,
             *adapters_->accessibility,
             *adapters_->audio,
             *adapters_->pasteboard,
             *adapters_->secrets,
             *adapters_->hostInfo,
             *adapters_->syntheticKeyboard,
             *adapters_->ownTextFocus,
             *adapters_->networkPath,
             *adapters_->screens,
             *adapters_->eventMonitors,
             *adapters_->systemEvents,
             *adapters_->desktopWindows,
             *adapters_->screenLock,
             *adapters_->fileChooser,
             *adapters_->pictureCodec,
             *adapters_->screenGrabber,
             *adapters_->mermaidDrawer,
             *adapters_->childProcesses,
             *adapters_->calendars,
             *adapters_->haptics,
             *adapters_->trash,
             *adapters_->fileViewer,
             *adapters_->shutterSound,
             *adapters_->textRecognizer,
             *adapters_->location,
             *adapters_->screenReader,
             std::move(modelBackendFactory)} {}

ProgramPlatform::~ProgramPlatform() = default;

void ProgramPlatform::install() const {
    platform::ml::setModelBackendFactory(ports_.modelBackendFactory);
}

std::unique_ptr<ProgramPlatform> ProgramPlatform::makeLinux(
    Scheduler& mainQueue, std::function<QQmlEngine&()> fileChooserEngine) {
    auto adapters = std::make_unique<Adapters>();
    adapters->continuousTimers = std::make_unique<platform::ContinuousTimersTimerfd>(mainQueue);
    adapters->paths =
        std::make_unique<platform::PathsXdg>(platform::PathsXdg::processEnvironment());
    platform::DefaultsStoreJsonOptions options;
    options.folder = platform::DefaultsStoreJson::defaultFolder(*adapters->paths);
    adapters->defaults =
        std::make_unique<platform::DefaultsStoreJson>(mainQueue, std::move(options));
    adapters->notifications = std::make_unique<platform::UserNotificationsDbus>();
    adapters->singleInstance = std::make_unique<platform::SingleInstanceDbus>();
    adapters->workspace = std::make_unique<platform::WorkspacePosix>();
    adapters->speechAnalyzer = std::make_unique<platform::SpeechAnalyzerPocketSphinx>();
    adapters->desktopAppearance = std::make_unique<platform::DesktopAppearanceX11>(
        platform::DesktopAppearanceX11::fromEnvironment());
    // Without an X server the key tap cannot be installed, and says so when asked.
    adapters->globalInput = platform::X11InputConnection::open();
    adapters->keyEventTap = std::make_unique<platform::KeyEventTapX11>(adapters->globalInput.get());
    adapters->eventMonitors =
        std::make_unique<platform::EventMonitorsX11>(adapters->globalInput.get());
    adapters->accessibility = std::make_unique<platform::AccessibilityAtspi>();
    adapters->pasteboard = std::make_unique<platform::PasteboardQt>();
    adapters->secrets = std::make_unique<platform::SecretStoreLibsecret>();
    adapters->hostInfo = std::make_unique<platform::HostInfoProcfs>();
    adapters->audio = std::make_unique<platform::AudioSystemPulse>();
    // Without an X server with XTest, typing into other applications says it is not available.
    adapters->syntheticKeyboard = std::make_unique<platform::SyntheticKeyboardXTest>();
    adapters->ownTextFocus = std::make_unique<platform::OwnTextFocusQt>();
    // Without NetworkManager on the system bus no network counts as metered.
    adapters->networkPath = std::make_unique<platform::NetworkPathMonitorNetworkManager>();
    adapters->screens = std::make_unique<platform::ScreensX11>("");
    adapters->systemEvents =
        std::make_unique<platform::SystemEventsLinux>(platform::SystemEventsLinux::Options{});
    adapters->desktopWindows = std::make_unique<platform::DesktopWindowsX11>("");
    adapters->screenLock =
        std::make_unique<platform::ScreenLockLogind>(platform::ScreenLockLogind::Options{});
    adapters->fileChooser =
        std::make_unique<platform::FileChooserQml>(std::move(fileChooserEngine));
    adapters->pictureCodec = std::make_unique<platform::PictureCodecQt>();
    adapters->screenGrabber = std::make_unique<platform::ScreenGrabberX11>("");
    adapters->mermaidDrawer = std::make_unique<platform::MermaidDrawerModule>(mainQueue);
    adapters->childProcesses = std::make_unique<platform::ChildProcessesPosix>();
    // The calendars in `$XDG_DATA_HOME/calendars`, one vdir folder each.
    adapters->calendars = std::make_unique<platform::VdirCalendarSource>(
        mainQueue, platform::programVdirCalendarOptions(*adapters->paths));
    // No Linux desktop service gives trackpad pulses.
    adapters->haptics = std::make_unique<platform::HapticFeedbackUnavailable>();
    adapters->trash =
        std::make_unique<platform::FileTrashXdg>(adapters->paths->dataHome() / "Trash");
    adapters->fileViewer = std::make_unique<platform::FileViewerDbus>(*adapters->workspace);
    adapters->shutterSound = std::make_unique<platform::ShutterSoundPulse>(
        platform::ShutterSoundPulse::kThemeSound,
        platform::ShutterSoundPulse::desktopInterfaceSoundsOn);
    adapters->textRecognizer = std::make_unique<platform::TextRecognizerTesseract>();
    adapters->location = std::make_unique<platform::LocationSourceGeoclue>(
        platform::LocationSourceGeoclue::Options{});
    adapters->screenReader = std::make_unique<platform::ScreenReaderA11yBus>();
    // Speech models run on the CPU through the program runtime.
    return std::unique_ptr<ProgramPlatform>(new ProgramPlatform(
        mainQueue, std::move(adapters), platform::ml::runtime::makeMilRuntimeBackend));
}

std::unique_ptr<ProgramPlatform> ProgramPlatform::makeSim(Scheduler& mainQueue,
                                                          std::filesystem::path root) {
    auto adapters = std::make_unique<Adapters>();
    adapters->paths = std::make_unique<platform::PathsSim>(std::move(root));
    adapters->defaults = std::make_unique<platform::DefaultsStoreSim>();
    adapters->notifications = std::make_unique<platform::UserNotificationsSim>();
    // A session of its own, where this copy is the only one.
    adapters->singleInstance = std::make_unique<platform::SingleInstanceSim>(
        std::make_shared<platform::SingleInstanceSim::Session>(mainQueue),
        platform::RunningInstance{1, std::chrono::seconds(1)});
    adapters->workspace = std::make_unique<platform::WorkspaceSim>();
    adapters->speechAnalyzer = std::make_unique<platform::SpeechAnalyzerSim>();
    adapters->desktopAppearance = std::make_unique<platform::DesktopAppearanceSim>();
    adapters->keyEventTap = std::make_unique<platform::KeyEventTapSim>();
    adapters->accessibility = std::make_unique<platform::AccessibilitySim>();
    adapters->pasteboard = std::make_unique<platform::PasteboardSim>();
    adapters->secrets = std::make_unique<platform::SecretStoreSim>();
    adapters->hostInfo = std::make_unique<platform::HostInfoSim>();
    adapters->audio = std::make_unique<platform::AudioSystemSim>();
    adapters->syntheticKeyboard = std::make_unique<platform::SyntheticKeyboardSim>(
        adapters->pasteboard.get(),
        static_cast<platform::KeyEventTapSim*>(adapters->keyEventTap.get()));
    adapters->ownTextFocus = std::make_unique<platform::OwnTextFocusSim>();
    adapters->networkPath = std::make_unique<platform::NetworkPathMonitorSim>();
    adapters->screens = std::make_unique<platform::ScreensSim>();
    adapters->eventMonitors = std::make_unique<platform::EventMonitorsSim>();
    adapters->systemEvents = std::make_unique<platform::SystemEventsSim>();
    adapters->desktopWindows = std::make_unique<platform::DesktopWindowsSim>();
    adapters->screenLock = std::make_unique<platform::ScreenLockSim>();
    adapters->fileChooser = std::make_unique<platform::FileChooserSim>();
    adapters->pictureCodec = std::make_unique<platform::PictureCodecSim>();
    adapters->screenGrabber = std::make_unique<platform::ScreenGrabberSim>();
    adapters->mermaidDrawer = std::make_unique<platform::MermaidDrawerSim>(mainQueue);
    adapters->childProcesses = std::make_unique<platform::ChildProcessesSim>();
    adapters->calendars = std::make_unique<platform::CalendarSourceSim>();
    adapters->haptics = std::make_unique<platform::HapticFeedbackSim>();
    adapters->trash = std::make_unique<platform::FileTrashSim>();
    adapters->fileViewer = std::make_unique<platform::FileViewerSim>();
    adapters->shutterSound = std::make_unique<platform::ShutterSoundSim>();
    adapters->textRecognizer = std::make_unique<platform::TextRecognizerSim>();
    adapters->location = std::make_unique<platform::LocationSourceSim>();
    adapters->screenReader = std::make_unique<platform::ScreenReaderSim>();
    return std::unique_ptr<ProgramPlatform>(
        new ProgramPlatform(mainQueue, std::move(adapters), nullptr));
}

}  // namespace korvane::app
