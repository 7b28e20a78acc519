#pragma once

// The first-run window's view model over a settings store, sims of the desktop and the model
// states a test sets, with counts of what the window asks of the program. Test code only; main
// thread.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/onboarding/onboarding_view_model.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/speech_models/asr_model.h"
#include "platform/sim/audio/audio_devices_sim.h"
#include "platform/sim/display/desktop_appearance_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/system/login_item_sim.h"
#include "settings/testing/settings_fixture.h"

namespace korvane::app {

struct OnboardingWindowSims {
    explicit OnboardingWindowSims(platform::PlistDictionary stored = {})
        : harness(std::move(stored)) {
        audio.authorization = platform::MicrophoneAuthorization::notDetermined;
    }

    std::unique_ptr<OnboardingViewModel> makeWindow() {
        return std::make_unique<OnboardingViewModel>(
            OnboardingEnvironment{
                .settings = settings,
                .mainQueue = harness.mainQueue,
                .permissions = AppPermissions(AppPermissionEnvironment{
                    .audio = audio,
                    .defaults = defaults,
                    .shortcutsLive = [this] { return ++statusReads, shortcutsLive; },
                    .probeSystemAudio = [] { return true; },
                    .calendarAuthorization =
                        [] { return CalendarAccess::Authorization::notDetermined; },
                    .requestCalendarAccess = [](std::function<void()> done) { done(); },
                    .notificationServiceRunning = [] { return true; },
                }),
                .loginItem = loginItem,
                .speechModelStates = speechStates,
                .downloadSpeechModel =
                    [this](const ASRModel& model) { speechDownloads.push_back(model.id); },
                .refreshSpeechModels = [this] { ++speechRefreshes; },
                .polishModelStates = polishStates,
                .selectedPolishModel = [] { return PolishModel::defaultModel(); },
                .aiReady = [] { return false; },
                .downloadAIModel = [this] { ++aiDownloads; },
                .requestShortcutAccess = [this] { ++shortcutRequests; },
                .hasSettingsPage =
                    [](AppPermission permission) { return permission != AppPermission::calendar; },
                .openSettings = [this](AppPermission permission) { opened.push_back(permission); },
                .dictationPhase = phase,
                .followDark =
                    [this](std::function<void(bool)> changed) {
                        return appearance.followColourScheme(
                            [changed = std::move(changed)](platform::ColourScheme scheme) {
                                changed(scheme == platform::ColourScheme::dark);
                            });
                    },
            },
            [this] { ++finishes; });
    }

    // The window opened and shown.
    std::unique_ptr<OnboardingViewModel> openWindow() {
        auto window = makeWindow();
        window->appeared();
        return window;
    }

    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::DefaultsDomainSim defaults{"test"};
    platform::AudioDevicesSim audio;
    platform::LoginItemSim loginItem;
    platform::DesktopAppearanceSim appearance;
    Observable<std::map<std::string, ModelDownloadState>> speechStates;
    Observable<std::map<std::string, ModelDownloadState>> polishStates;
    Observable<DictationIndicator::Phase> phase{DictationIndicator::Phase::idle()};
    bool shortcutsLive = false;
    int statusReads = 0;
    std::vector<std::string> speechDownloads;
    int speechRefreshes = 0;
    int aiDownloads = 0;
    int shortcutRequests = 0;
    std::vector<AppPermission> opened;
    int finishes = 0;
};

}  // namespace korvane::app
