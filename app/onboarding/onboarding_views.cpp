#include "app/onboarding/onboarding_views.h"

#include <QObject>
#include <memory>
#include <span>
#include <string>

#include "app/onboarding/films/frames/onboarding_films.h"
#include "app/onboarding/films/player/onboarding_demo.h"
#include "app/onboarding/onboarding_view_model.h"
#include "app/view_registry/preview_links.h"
#include "app/view_registry/view_registry.h"
#include "core/logger.h"
#include "core/notification_center.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/speech_models/asr_model.h"
#include "platform/platform_ports.h"
#include "platform/sim/audio/audio_devices_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "platform/sim/system/login_item_sim.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

// How the previewed desktop stands.
struct OnboardingScene {
    OnboardingStep step = OnboardingStep::welcome;
    // The microphone and accessibility are granted.
    bool granted = false;
    ModelDownloadState speech = ModelDownloadState::notDownloaded();
    bool showsOptional = false;
    bool reduceMotion = false;
    bool dark = false;
    // What the dictation is doing, as the practice step shows it.
    DictationIndicator::Phase phase = DictationIndicator::Phase::idle();
};

// One beat of a film as its picture shows it, with the island features of this build.
class OnboardingFilmBeatPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString demo READ demo CONSTANT)
    Q_PROPERTY(korvane::app::OnboardingFilmFrame frame READ frame CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool dark READ dark CONSTANT)

public:
    OnboardingFilmBeatPreview(OnboardingDemo demo, int beat, bool dark)
        : demo_(demo),
          frame_(onboardingFilmFrame(demo, beat, std::nullopt,
                                     {.weather = IslandFeatures::weatherEntitled()})),
          dark_(dark) {}

    QString demo() const { return QString::fromUtf8(rawValue(demo_).data()); }
    OnboardingFilmFrame frame() const { return frame_; }
    QString title() const { return QString::fromStdString(onboardingDemoTitle(demo_)); }
    bool dark() const { return dark_; }

private:
    OnboardingDemo demo_;
    OnboardingFilmFrame frame_;
    bool dark_;
};

void addFilmBeatView(ViewRegistry& registry, OnboardingDemo demo, int beat, bool dark) {
    const std::string name = "OnboardingFilm-" + std::string(rawValue(demo)) + "-" +
                             (dark ? std::string("dark") : std::to_string(beat));
    auto added = registry.add(
        {name, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/OnboardingFilmPreview.qml")),
         [demo, beat, dark](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
             return std::make_unique<OnboardingFilmBeatPreview>(demo, beat, dark);
         },
         QSize(672, 308), std::chrono::milliseconds(0), true});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

// The settings, desktop and model states a previewed window is drawn over, owned by the view
// model as its QObject child.
class OnboardingPreview : public QObject {
public:
    OnboardingPreview(const platform::PlatformPorts& ports, const OnboardingScene& scene)
        : settings(defaults.standard(),
                   AppSettingsPlatform{defaults, ports.paths, ports.mainQueue}),
          phase(scene.phase),
          shortcutsLive(scene.granted) {
        audio.authorization = scene.granted ? platform::MicrophoneAuthorization::authorized
                                            : platform::MicrophoneAuthorization::notDetermined;
        settings.onboardingStep.set(rawValue(scene.step));
        settings.selectedModelID.set(ASRModel::all().back().id);
        speechStates.set({{ASRModel::all().back().id, scene.speech}});
    }

    platform::DefaultsStoreSim defaults;
    AppSettings settings;
    platform::LoginItemSim loginItem;
    platform::AudioDevicesSim audio;
    Observable<std::map<std::string, ModelDownloadState>> speechStates;
    Observable<std::map<std::string, ModelDownloadState>> polishStates;
    Observable<DictationIndicator::Phase> phase;
    // The microphone's level while the practice step listens.
    Observable<float> level{0.6f};
    // The practice step's shortcut editor records keys through these.
    platform::EventMonitorsSim monitors;
    NotificationCenter notifications;
    bool shortcutsLive;
};

void addOnboardingView(ViewRegistry& registry, const std::string& name, OnboardingScene scene) {
    auto added = registry.add(
        {"OnboardingView-" + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/OnboardingView.qml")),
         [scene](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<OnboardingPreview>(ports, scene);
             OnboardingPreview* shown = preview.get();
             auto* links = new PreviewLinks(preview.get());
             auto viewModel = std::make_unique<OnboardingViewModel>(
                 OnboardingEnvironment{
                     .settings = shown->settings,
                     .mainQueue = ports.mainQueue,
                     .permissions = AppPermissions(AppPermissionEnvironment{
                         .audio = shown->audio,
                         .defaults = shown->defaults.standard(),
                         .shortcutsLive = [shown] { return shown->shortcutsLive; },
                         .probeSystemAudio = [] { return false; },
                         .calendarAuthorization =
                             [] { return CalendarAccess::Authorization::notDetermined; },
                         .requestCalendarAccess = [](std::function<void()> done) { done(); },
                         .notificationServiceRunning = [] { return false; },
                     }),
                     .loginItem = shown->loginItem,
                     .speechModelStates = shown->speechStates,
                     .downloadSpeechModel = links->link<const ASRModel&>(),
                     .refreshSpeechModels = {},
                     .polishModelStates = shown->polishStates,
                     .selectedPolishModel = [] { return PolishModel::defaultModel(); },
                     .aiReady = [] { return false; },
                     .downloadAIModel = links->link(),
                     .requestShortcutAccess = {},
                     .hasSettingsPage =
                         [](AppPermission permission) {
                             return permission == AppPermission::microphone;
                         },
                     .openSettings = links->link<AppPermission>(),
                     .dictationPhase = shown->phase,
                     .dictationLevel = &shown->level,
                     .shortcutCapture =
                         ShortcutCaptureEnvironment{shown->monitors, shown->notifications},
                     .reduceMotion = scene.reduceMotion,
                     .dark = scene.dark,
                 },
                 links->link());
             if (scene.showsOptional)
                 viewModel->toggleOptional();
             preview.release()->setParent(viewModel.get());
             return viewModel;
         },
         // The welcome page's entrance ends with its last card's rise, 1.2 s after it appears.
         QSize(720, 580),
         std::chrono::milliseconds(
             scene.step == OnboardingStep::welcome && !scene.reduceMotion ? 1600 : 600)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

void registerOnboardingViews(ViewRegistry& registry) {
    const std::pair<const char*, OnboardingStep> steps[] = {
        {"welcome", OnboardingStep::welcome},     {"voice", OnboardingStep::voice},
        {"selection", OnboardingStep::selection}, {"assistant", OnboardingStep::assistant},
        {"island", OnboardingStep::island},       {"practice", OnboardingStep::practice},
        {"ready", OnboardingStep::ready},
    };
    for (const auto& [name, step] : steps)
        addOnboardingView(registry, name, {.step = step});
    // The pages with films as they stand still when the desktop asks for less motion.
    for (const auto& [name, step] : std::span(steps).first(5))
        addOnboardingView(registry, std::string(name) + "-reduced-motion",
                          {.step = step, .reduceMotion = true});
    // Every step when the desktop asks for dark colours (the tour's films at their still frame).
    for (const auto& [name, step] : steps)
        addOnboardingView(registry, std::string(name) + "-dark",
                          {.step = step, .reduceMotion = true, .dark = true});
    addOnboardingView(registry, "setup-dark",
                      {.step = OnboardingStep::setup, .reduceMotion = true, .dark = true});
    // Every beat of every film, and each film's still beat in the dark.
    for (OnboardingDemo demo : kAllOnboardingDemos) {
        const auto beats =
            onboardingDemoBeats(demo, {.weather = IslandFeatures::weatherEntitled()}).size();
        for (std::size_t beat = 0; beat < beats; ++beat)
            addFilmBeatView(registry, demo, static_cast<int>(beat), false);
        addFilmBeatView(registry, demo, onboardingDemoStillBeat(demo), true);
    }
    addOnboardingView(registry, "setup-needed", {.step = OnboardingStep::setup});
    addOnboardingView(registry, "setup-granted",
                      {.step = OnboardingStep::setup,
                       .granted = true,
                       .speech = ModelDownloadState::downloaded()});
    addOnboardingView(registry, "setup-downloading",
                      {.step = OnboardingStep::setup,
                       .granted = true,
                       .speech = ModelDownloadState::downloading(0.42)});
    addOnboardingView(registry, "setup-failed",
                      {.step = OnboardingStep::setup,
                       .speech = ModelDownloadState::failed("The download stopped.")});
    addOnboardingView(registry, "setup-optional",
                      {.step = OnboardingStep::setup, .showsOptional = true});
    // The practice keys while the user dictates: the voice bars, then the dots (standing still,
    // as with less motion, so that the pictures hold one frame).
    addOnboardingView(registry, "practice-listening",
                      {.step = OnboardingStep::practice,
                       .reduceMotion = true,
                       .phase = DictationIndicator::Phase::recording({})});
    addOnboardingView(registry, "practice-working",
                      {.step = OnboardingStep::practice,
                       .reduceMotion = true,
                       .phase = DictationIndicator::Phase::processing()});
}

}  // namespace korvane::app

#include "onboarding_views.moc"
