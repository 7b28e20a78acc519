#pragma once

// The assistant coordinator's test fixture: coordinators of any kind over real settings in a
// memory store, a real session store and picture store in a temporary folder, audio sims and
// the manual main queue of the session store fixture. Capture runs live transcribers over the
// speech analyser sim, fed on the main queue, with the echo hold-off on the main queue's virtual
// clock. A test may point the audio, the microphone permission, the speech assets, the
// transcribers or the media clock elsewhere (the real PulseAudio and PocketSphinx) before it
// makes a coordinator. Calendar matches and screen captures come from sims. Compiled once, in
// assistant_testing, rather than in every batch of tests that makes a coordinator. Test code only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/labelling/session_titling.h"
#include "assistant/speech/assistant_transcriber.h"
#include "assistant/speech/speech_assets.h"
#include "assistant/testing/session_store_fixture.h"
#include "capture/screenshots/assistant/screenshot_capture_service.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "dictation/polish/text_polish_engine.h"
#include "meetings/testing/meeting_soon_service_sim.h"
#include "platform/audio/audio_system.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "platform/sim/audio/speech_analyzer_sim.h"
#include "platform/sim/display/screen_grabber_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "settings/testing/settings_fixture.h"

namespace korvane::testing {

struct AssistantCoordinatorFixture : SessionStoreFixture {
    AssistantCoordinatorFixture();
    ~AssistantCoordinatorFixture() override;

    AssistantCoordinatorEnvironment environment();
    std::unique_ptr<AssistantCoordinator> make(AssistantCoordinatorKind kind);

    // Shows a conversation in the coordinator's current mode holding one line of the other side
    // and these answers, saved when asked; returns it as shown.
    AssistantConversation showSpoken(AssistantCoordinator& coordinator, std::string text,
                                     std::vector<AssistantAnswer> answers = {}, bool saved = false);

    SettingsHarness settingsHarness;
    AppSettings& settings;
    std::unique_ptr<AssistantSessionStore> sessions;
    platform::AudioSystemSim audio;
    platform::DefaultsStoreSim audioDefaults;
    // Made before any coordinator, so the sim's newest engine is the coordinator's.
    AudioRecorder recorder{audio, mainQueue};
    platform::SpeechAnalyzerSim speechAnalyzer;
    ManualExecutor speechWorker;
    SpeechAssets speechAssets{{speechAnalyzer, mainQueue, speechWorker, [] { return "en-US"; }}};

    platform::AudioSystem* audioSystem = &audio;
    std::function<void(std::function<void(bool)>)> requestMicrophoneAccess =
        [this](std::function<void(bool)> done) {
            recorder.requestMicrophoneAccess(std::move(done));
        };
    SpeechAssets* assets = &speechAssets;
    std::function<std::shared_ptr<AssistantTranscriber>(const std::string&, const Logger&)>
        makeTranscriber = [this](const std::string& languageCode, const Logger& log) {
            return std::make_shared<AssistantTranscriber>(
                languageCode, log, AssistantTranscriberEnvironment{*assets, mainQueue});
        };
    const Clock* mediaClock = &mainQueue;
    // The titling jobs the coordinators started, and how to end each.
    std::vector<SessionTitlingJob> titlingJobs;
    std::vector<std::function<void()>> finishTitling;

    // The engines of answer runs; empty: none (runs fail as not configured).
    std::function<std::shared_ptr<TextPolishEngine>(std::string_view, Duration)> makeEngine;

    CalendarStoreSim calendar;
    // Screen pictures render on their own queue, which the test drains.
    platform::ScreenGrabberSim screenGrabber;
    ManualExecutor renderQueue;
    ScreenshotCaptureService screenCapture{codec, screenGrabber, renderQueue, mainQueue};
};

}  // namespace korvane::testing
