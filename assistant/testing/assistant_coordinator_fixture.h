#pragma once

// The assistant coordinator's test fixture: coordinators of any kind over real settings in a
// memory store, a real session store and picture store in a temporary folder, audio sims and
// the manual main queue of the session store fixture. Test code only.

#include <memory>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/session_store_fixture.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "platform/sim/audio_system_sim.h"
#include "platform/sim/defaults_store_sim.h"
#include "settings/testing/settings_fixture.h"

namespace korvane::testing {

struct AssistantCoordinatorFixture : SessionStoreFixture {
    AssistantCoordinatorFixture() : settings(settingsHarness.load()), sessions(open(&settings)) {}

    AssistantCoordinatorEnvironment environment() {
        return AssistantCoordinatorEnvironment{
            .mainQueue = mainQueue,
            .settings = settings,
            .sessions = *sessions,
            .screenshots = *screenshots,
            .makeMicrophone =
                [this] {
                    return std::make_unique<AudioCaptureEngine>(audio.makeInputEngine(),
                                                                mainQueue);
                },
            .makeSystemTap =
                [this] {
                    return std::make_unique<SystemAudioTapEngine>(audio,
                                                                  audioDefaults.standard());
                },
            .classifyNotesFormat = {},
        };
    }

    std::unique_ptr<AssistantCoordinator> make(AssistantCoordinatorKind kind) {
        return std::make_unique<AssistantCoordinator>(kind, environment());
    }

    SettingsHarness settingsHarness;
    AppSettings& settings;
    std::unique_ptr<AssistantSessionStore> sessions;
    platform::AudioSystemSim audio;
    platform::DefaultsStoreSim audioDefaults;
};

}  // namespace korvane::testing
