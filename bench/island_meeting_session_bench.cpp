// The meeting session panel's redraws on a long meeting, with the meetings coordinator over sims:
//  - chooser redraw: the write-up chooser's rows read again and again on a two-hour transcript
//    (2,400 lines, one every three seconds) with a small remote window, so that every kind needs
//    several parts. The counter gives the pass counts made per redraw (goal: none once each kind
//    was counted; four again, one per kind, after the transcript, the engine or the setup change).
// Times are of whatever build it is made in; the counters are the goal.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

// Qt's `forever` keyword macro would rewrite the retention settings' `forever` case.
#undef forever

#include "assistant/assistant_screenshot_store.h"
#include "assistant/assistant_session_store.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/speech/assistant_transcriber.h"
#include "assistant/speech/speech_assets.h"
#include "capture/screenshots/screenshot_capture_service.h"
#include "core/manual_scheduler.h"
#include "core/serial_queue.h"
#include "core/testing/temp_folder.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "island/views/island_meeting_output_chooser_model.h"
#include "meetings/island_meetings_navigation.h"
#include "meetings/testing/meeting_soon_service_sim.h"
#include "platform/sim/audio_system_sim.h"
#include "platform/sim/defaults_store_sim.h"
#include "platform/sim/picture_codec_sim.h"
#include "platform/sim/screen_grabber_sim.h"
#include "platform/sim/speech_analyzer_sim.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

// The meetings coordinator over sims, showing a meeting of `lines` lines three seconds apart.
struct MeetingSessionWorld {
    explicit MeetingSessionWorld(std::size_t lines)
        : settings(harness.load()),
          sessions(folder.path() / "sessions", mainQueue, sessionsEnvironment()),
          pictures(folder.path() / "pictures", codec, mainQueue, mainQueue),
          speechAssets({analyzer, mainQueue, speechWorker, [] { return "en-US"; }}),
          screenCapture(codec, grabber, mainQueue, mainQueue),
          coordinator(AssistantCoordinatorKind::meetings, environment()) {
        RemoteModel model;
        model.name = "qwen";
        model.contextWindow = 8192;
        saveRemoteModel(settings, model);
        settings.assistantMeetingEngineID.set("remote:" + model.id.toString());
        std::vector<AssistantUtterance> said;
        said.reserve(lines);
        for (std::size_t i = 0; i < lines; ++i)
            said.push_back(AssistantUtterance::spoken(
                i % 2 == 0 ? AssistantUtterance::Speaker::them : AssistantUtterance::Speaker::you,
                "Line " + std::to_string(i) +
                    " of a long planning meeting about the quarterly numbers and who does what.",
                mainQueue.now() + std::chrono::seconds(3 * i)));
        coordinator.utterances.set(std::move(said));
    }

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
    IslandMeetingsNavigation navigation;
};

constexpr std::size_t kTwoHourLines = 2400;

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "island_meeting_session_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// Redraws with nothing changed: the counts are made by the first redraw only.
void chooserRedraw(benchmark::State& state) {
    application();
    MeetingSessionWorld world(kTwoHourLines);
    IslandMeetingOutputChooserModel chooser(world.coordinator, world.settings, world.navigation);
    chooser.rows();
    const std::size_t before = chooser.passCountsForTest().countsMadeForTest();
    std::int64_t redraws = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chooser.rows());
        ++redraws;
    }
    state.counters["counts_per_redraw"] =
        double(chooser.passCountsForTest().countsMadeForTest() - before) / double(redraws);
    state.counters["notes_passes"] =
        double(world.coordinator.passCount(AssistantMeetingOutput::notes));
}
BENCHMARK(chooserRedraw);

// A new line before each redraw: every kind is counted once more.
void chooserRedrawAfterALine(benchmark::State& state) {
    application();
    MeetingSessionWorld world(kTwoHourLines);
    IslandMeetingOutputChooserModel chooser(world.coordinator, world.settings, world.navigation);
    chooser.rows();
    const std::size_t before = chooser.passCountsForTest().countsMadeForTest();
    std::int64_t redraws = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<AssistantUtterance> lines = world.coordinator.utterances.get();
        lines.push_back(AssistantUtterance::spoken(AssistantUtterance::Speaker::them,
                                                   "One more line.", world.mainQueue.now()));
        world.coordinator.utterances.set(std::move(lines));
        state.ResumeTiming();
        benchmark::DoNotOptimize(chooser.rows());
        benchmark::DoNotOptimize(chooser.rows());
        ++redraws;
    }
    state.counters["counts_per_revision"] =
        double(chooser.passCountsForTest().countsMadeForTest() - before) / double(redraws);
}
BENCHMARK(chooserRedrawAfterALine)->Iterations(20);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
