// From the release of the dictation key to the last inserted text, with a stand-in recogniser,
// clean-up engine and injector, so that only the program's own work is timed. Each stage is
// reported as a counter in microseconds: live feed drain (release to the live session's finish),
// recognition (the stand-in's finish), clean-up (the pass around the stand-in engine), seam
// (caret read through the accessibility port and the seam rules) and injection (the stand-in),
// and their sum, from the release to the last inserted text.

#include <benchmark/benchmark.h>

#include <chrono>

#include "dictation/capture/audio_recorder.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/testing/coordinator_test_environment.h"
#include "dictation/coordinator/text_insertion.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "dictation/transcription/transcription_service.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/input/accessibility_sim.h"
#include "platform/sim/input/key_event_tap_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using Clock = std::chrono::steady_clock;

struct Marks {
    Clock::time_point released, drained, recognised, cleaned, seamed, injected;
};

class StandInTranscriber final : public Transcribing, public StreamingTranscribing {
public:
    explicit StandInTranscriber(Marks& marks) : marks_(marks) {}
    Result<std::string> transcribe(std::span<const float>, std::string_view) override {
        return std::string();
    }
    Result<void> prewarm() override { return {}; }
    StreamingTranscribing* streaming() override { return this; }
    Result<void> startLiveSession(LiveTextCallback) override { return {}; }
    void feed(std::span<const float>) override {}
    Result<std::string> finishLiveSession() override {
        marks_.drained = Clock::now();
        std::string text =
            "thanks for the notes from this morning comma I will send the revised plan to the "
            "team by Friday period";
        marks_.recognised = Clock::now();
        return text;
    }
    void cancelLiveSession() override {}

private:
    Marks& marks_;
};

class StandInInsertion final : public TextInsertion {
public:
    explicit StandInInsertion(Marks& marks) : marks_(marks) {}
    std::optional<CaretContext> ownFieldCaretContext() override { return std::nullopt; }
    Result<void> insert(const std::string& text, int, bool, bool) override {
        marks_.seamed = Clock::now();
        benchmark::DoNotOptimize(text.data());
        marks_.injected = Clock::now();
        return {};
    }
    bool modifiersHeld() const override { return false; }

private:
    Marks& marks_;
};

void BM_KeyReleaseToLastEvent(benchmark::State& state) {
    Marks marks;
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    settings.voiceCommandsEnabled.set(true);
    settings.cleanupEnabled.set(true);
    // Argument 1: with the history on, as by default, whose file is written before the text goes
    // in.
    settings.historyEnabled.set(state.range(0) != 0);
    ManualScheduler& queue = harness.mainQueue;
    platform::AudioSystemSim audio;
    AudioRecorder recorder(audio, queue);
    audio.inputEngine()->setDevice(1, {16000.0, 1, platform::AudioSampleType::float32, true});
    audio.inputEngine()->setDefaultDevice(1);
    auto transcriber = std::make_shared<StandInTranscriber>(marks);
    TranscriptionService transcription({queue, queue, [&](ModelEngine) { return transcriber; },
                                        [&](ModelEngine) -> Executor& { return queue; }});
    platform::AccessibilitySim accessibility;
    auto field = std::make_shared<platform::SimTextField>();
    field->text = "Meeting notes, Tuesday.\nDear team,";
    field->selection = {static_cast<std::int64_t>(field->text.size()), 0};
    accessibility.systemFocus = field;
    accessibility.frontmost = platform::AccessibleApplication{42, "org.example.Editor"};
    platform::KeyEventTapSim tap;
    platform::PasteboardSim pasteboard;
    platform::ScreensSim screens;
    StandInInsertion insertion(marks);
    testing::CoordinatorTestEnvironment world({queue, settings, recorder, transcription, tap,
                                               pasteboard, accessibility, screens, insertion});
    RecordingCoordinatorEnvironment environment = world.environment();
    environment.cleanUpDictation = [&marks](std::string text,
                                            std::function<void(std::string)> done) {
        marks.cleaned = Clock::now();
        done(std::move(text));
    };
    RecordingCoordinator coordinator(std::move(environment));
    coordinator.start();

    double drain = 0, recognition = 0, cleanup = 0, seam = 0, injection = 0, total = 0;
    const std::vector<float> block(1600, 0.2f);
    for (auto _ : state) {
        state.PauseTiming();
        coordinator.hotKeys().onToggle();
        queue.runPending();
        for (int i = 0; i < 30; ++i)  // three seconds of speech, fed as it comes
            audio.inputEngine()->deliverFloat(block);
        queue.runPending();
        state.ResumeTiming();
        marks.released = Clock::now();
        coordinator.hotKeys().onToggle();
        queue.runPending();
        auto us = [](Clock::time_point from, Clock::time_point to) {
            return std::chrono::duration<double, std::micro>(to - from).count();
        };
        drain += us(marks.released, marks.drained);
        recognition += us(marks.drained, marks.recognised);
        cleanup += us(marks.recognised, marks.cleaned);
        seam += us(marks.cleaned, marks.seamed);
        injection += us(marks.seamed, marks.injected);
        total += us(marks.released, marks.injected);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["drain_us"] = drain / runs;
    state.counters["recognition_us"] = recognition / runs;
    state.counters["cleanup_us"] = cleanup / runs;
    state.counters["seam_us"] = seam / runs;
    state.counters["injection_us"] = injection / runs;
    // Release to the last inserted text; the iteration's time also holds what follows it (the
    // statistics written to disk).
    state.counters["to_last_event_us"] = total / runs;
}
BENCHMARK(BM_KeyReleaseToLastEvent)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
