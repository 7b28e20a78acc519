#pragma once

// CoordinatorBenchWorld: an assistant coordinator of the asked kind over sims (audio, speech,
// pictures, screen, calendar), with its settings and sessions in a temporary folder, for the
// benches that time views over it. Main thread, on the manual queue.

#include <memory>
#include <string>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_screenshot_store.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/speech/assistant_transcriber.h"
#include "assistant/speech/speech_assets.h"
#include "capture/screenshots/assistant/screenshot_capture_service.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/temp_folder.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "meetings/testing/meeting_soon_service_sim.h"
#include "platform/audio/audio_input_engine.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "platform/sim/audio/speech_analyzer_sim.h"
#include "platform/sim/display/screen_grabber_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {

struct CoordinatorBenchWorld {
    explicit CoordinatorBenchWorld(AssistantCoordinatorKind kind)
        : settings(harness.load()),
          sessions(folder.path() / "sessions", mainQueue, sessionsEnvironment()),
          pictures(folder.path() / "pictures", codec, mainQueue, mainQueue),
          speechAssets({analyzer, mainQueue, speechWorker, [] { return "en-US"; }}),
          screenCapture(codec, grabber, mainQueue, mainQueue),
          coordinator(kind, environment()) {}

    CoordinatorBenchWorld(const CoordinatorBenchWorld&) = delete;
    CoordinatorBenchWorld& operator=(const CoordinatorBenchWorld&) = delete;

    testing::TempFolder folder;
    ManualScheduler mainQueue;
    testing::SettingsHarness harness;
    AppSettings& settings;
    SerialQueue archiveQueue{"bench.archive"};
    platform::PictureCodecSim codec;
    platform::AudioSystemSim audio;
    platform::DefaultsStoreSim audioDefaults;
    platform::SpeechAnalyzerSim analyzer;
    platform::ScreenGrabberSim grabber;
    ManualExecutor speechWorker;
    testing::CalendarStoreSim calendar;
    AssistantSessionStore sessions;
    AssistantScreenshotStore pictures;
    SpeechAssets speechAssets;
    ScreenshotCaptureService screenCapture;
    AssistantCoordinator coordinator;

private:
    AssistantSessionStoreEnvironment sessionsEnvironment() {
        AssistantSessionStoreEnvironment environment;
        environment.archiveQueue = &archiveQueue;
        return environment;
    }

    AssistantCoordinatorEnvironment environment() {
        return AssistantCoordinatorEnvironment{
            .mainQueue = mainQueue,
            .settings = settings,
            .sessions = sessions,
            .screenshots = pictures,
            .makeMicrophone =
                [this] {
                    return std::make_unique<AudioCaptureEngine>(audio.makeInputEngine(), mainQueue);
                },
            .makeSystemTap =
                [this] {
                    return std::make_unique<SystemAudioTapEngine>(audio, audioDefaults.standard());
                },
            .classifyNotesFormat = {},
            .audioDevices = audio.devices(),
            .requestMicrophoneAccess = {},
            .speechAssets = speechAssets,
            .makeTranscriber =
                [this](const std::string& code, const Logger& log) {
                    return makeAssistantTranscriber(code, log, speechAssets);
                },
            .mediaClock = nullptr,
            .engineName = {},
            .titleSession = {},
            .makeEngine = {},
            .calendar = calendar,
            .screenCapture = screenCapture,
        };
    }
};

}  // namespace korvane
