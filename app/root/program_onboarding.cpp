#include "app/root/program_onboarding.h"

#include <optional>

#include "app/root/program_root.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "dictation/indicator/dictation_indicator.h"
#include "dictation/polish/polish_engine_factory.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "dictation/speech_models/model_manager.h"
#include "island/island_controller.h"
#include "island/island_model.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/audio/audio_system.h"
#include "platform/display/desktop_appearance.h"
#include "platform/files/defaults_store.h"
#include "platform/platform_ports.h"
#include "platform/system/user_notifications.h"
#include "platform/windows/workspace.h"
#include "settings/app_settings.h"

namespace korvane::app {

namespace {

// The page of the desktop's settings where a permission is given; none where it has none (this
// desktop asks nobody about accessibility, the screen or the pasteboard, and the calendar's
// consent is the program's own).
std::optional<platform::SystemSettingsPane> onboardingSettingsPageOf(AppPermission permission) {
    switch (permission) {
        case AppPermission::microphone:
        case AppPermission::systemAudio:
            return platform::SystemSettingsPane::sound;
        case AppPermission::notifications:
            return platform::SystemSettingsPane::notifications;
        case AppPermission::accessibility:
        case AppPermission::pasteboard:
        case AppPermission::screenRecording:
        case AppPermission::calendar:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

OnboardingWindow::MakeEnvironment programOnboardingEnvironment(const platform::PlatformPorts& ports,
                                                               ProgramRoot& root,
                                                               platform::LoginItem& loginItem) {
    return [&ports, &root, &loginItem] {
        AppSettings& settings = root.settings();
        ModelManager& speechModels = root.speechModels();
        PolishModelManager& polishModels = root.polishModels();
        PolishEngineFactory& engines = root.textEngines();
        RecordingCoordinator& dictation = root.dictation();
        return OnboardingEnvironment{
            .settings = settings,
            .mainQueue = ports.mainQueue,
            .permissions = AppPermissions(AppPermissionEnvironment{
                .audio = ports.audio.devices(),
                .defaults = ports.defaults.standard(),
                .shortcutsLive = [&dictation] { return dictation.shortcutReady.get(); },
                .probeSystemAudio =
                    [&ports] {
                        return SystemAudioTapEngine(ports.audio, ports.defaults.standard())
                            .probeAccess();
                    },
                .calendarAuthorization = [] { return sharedCalendarStore().authorization.get(); },
                .requestCalendarAccess =
                    [](std::function<void()> done) {
                        sharedCalendarStore().requestAccess(
                            [done = std::move(done)](bool) { done(); });
                    },
                .notificationServiceRunning =
                    [&ports] { return ports.notifications.serviceRunning(); },
            }),
            .loginItem = loginItem,
            .speechModelStates = speechModels.states,
            .downloadSpeechModel =
                [&speechModels](const ASRModel& model) { speechModels.download(model, true); },
            .refreshSpeechModels = [&speechModels] { speechModels.refreshStates(); },
            .polishModelStates = polishModels.states,
            .selectedPolishModel = [&polishModels] { return polishModels.selectedModel(); },
            .aiReady =
                [&polishModels, &engines, &settings] {
                    return polishModels.isSelectedModelReady() ||
                           engines.isReady(settings.translationEngineID.get());
                },
            .downloadAIModel =
                [&polishModels] { polishModels.download(polishModels.selectedModel(), false); },
            .requestShortcutAccess = [&dictation] { (void)dictation.requestShortcutAccess(); },
            .hasSettingsPage =
                [&ports](AppPermission permission) {
                    const auto page = onboardingSettingsPageOf(permission);
                    return page && ports.workspace.hasSystemSettings(*page);
                },
            .openSettings =
                [&ports](AppPermission permission) {
                    if (const auto page = onboardingSettingsPageOf(permission))
                        (void)ports.workspace.openSystemSettings(*page);
                },
            .dictationPhase = DictationIndicator::shared().phase,
            .notifications = &root.notifications(),
            .dictationLevel = &root.recorder().level,
            .shortcutCapture = ShortcutCaptureEnvironment{ports.eventMonitors, root.notifications(),
                                                          &dictation.hotKeys().refusedKeys()},
            .reduceMotion = ports.desktopAppearance.displayAccessibility().reduceMotion,
            // Light until the desktop answers; its answer and later changes recolour the window.
            .followDark =
                [&ports](std::function<void(bool)> changed) {
                    return ports.desktopAppearance.followColourScheme(
                        [changed = std::move(changed)](platform::ColourScheme scheme) {
                            changed(scheme == platform::ColourScheme::dark);
                        });
                },
            .islandFeatures = [] { return IslandController::shared().model().features.get(); },
            .islandPresentation = &IslandController::shared().model().presentation,
        };
    };
}

}  // namespace korvane::app
