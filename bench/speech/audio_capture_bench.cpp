// Microphone capture: the processing time of one device buffer through the capture engine
// (conversion to 16 kHz mono, level, keeping and handing on the block), and the latency from a
// tone entering the null sink of a private PulseAudio server to its arrival in the samples
// callback of a capture over the PulseAudio adapter.

#include <benchmark/benchmark.h>
#include <pulse/simple.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "dictation/capture/audio_capture_engine.h"
#include "platform/audio/audio_input_engine.h"
#include "platform/linux/audio/audio_system_pulse.h"
#include "platform/sim/audio/audio_input_engine_sim.h"
#include "platform/testing/audio_signals.h"
#include "platform/testing/pulse_audio_server.h"

namespace {

using namespace korvane;
using platform::AudioSampleType;
using platform::AudioStreamFormat;
using platform::testing::PulseAudioServer;

// One 4096-frame device buffer per iteration, through the whole per-buffer path of the engine.
void captureBlock(benchmark::State& state, AudioStreamFormat format) {
    ManualScheduler queue;
    auto sim = std::make_unique<platform::AudioInputEngineSim>();
    auto* device = sim.get();
    device->setDevice(1, format);
    AudioCaptureEngine engine(std::move(sim), queue);
    std::size_t handedOn = 0;
    float level = 0.0f;
    engine.setOnSamples([&](std::span<const float> block) { handedOn += block.size(); });
    engine.setOnLevel([&](float value) { level = value; });

    const auto tone =
        platform::testing::sineTone(440.0, format.sampleRate, 4096.0 / format.sampleRate, 0.3f,
                                    static_cast<int>(format.channelCount));
    const auto tone16 = platform::testing::toInt16(tone);
    const void* data = format.sampleType == AudioSampleType::int16
                           ? static_cast<const void*>(tone16.data())
                           : static_cast<const void*>(tone.data());
    const platform::AudioBufferRef buffer{data, tone.size() * format.bytesPerSample(),
                                          format.channelCount};
    const platform::AudioBufferList list{std::span(&buffer, 1), 4096};

    (void)engine.start(std::nullopt, false);
    std::size_t sinceStart = 0;
    for (auto _ : state) {
        device->deliver(list);
        // A dictation keeps its samples; start over now and then so memory stays flat.
        if (++sinceStart == 512) {
            state.PauseTiming();
            (void)engine.stop();
            (void)engine.start(std::nullopt, false);
            sinceStart = 0;
            state.ResumeTiming();
        }
    }
    engine.stop();
    benchmark::DoNotOptimize(level);
    state.counters["blocks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["out samples/block"] =
        static_cast<double>(handedOn) / static_cast<double>(state.iterations());
}

void BM_CaptureBlock_44k1_Stereo16Bit(benchmark::State& state) {
    captureBlock(state, {44100.0, 2, AudioSampleType::int16, true});
}
void BM_CaptureBlock_48k_MonoFloat(benchmark::State& state) {
    captureBlock(state, {48000.0, 1, AudioSampleType::float32, true});
}
void BM_CaptureBlock_48k_FourChannelArray(benchmark::State& state) {
    captureBlock(state, {48000.0, 4, AudioSampleType::float32, true});
}
BENCHMARK(BM_CaptureBlock_44k1_Stereo16Bit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptureBlock_48k_MonoFloat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptureBlock_48k_FourChannelArray)->Unit(benchmark::kMicrosecond);

// Each iteration plays 10 ms pieces of silence into the null sink and then a tone; its time is
// from the moment the tone's first sample plays in the sink (the write time plus the playback
// stream's reported latency) to the samples callback that brings it.
void BM_ToneToCallbackLatency(benchmark::State& state) {
    PulseAudioServer* server = PulseAudioServer::shared();
    if (!server) {
        state.SkipWithError(PulseAudioServer::reason().c_str());
        return;
    }
    constexpr double kRate = 44100.0;
    ManualScheduler queue;
    AudioCaptureEngine engine(platform::AudioSystemPulse().makeInputEngine(), queue);
    std::atomic<bool> armed = false;
    std::atomic<std::int64_t> arrivedNs = 0;
    engine.setOnSamples([&](std::span<const float> block) {
        if (!armed || arrivedNs != 0)
            return;
        for (float sample : block) {
            if (std::fabs(sample) > 0.1f) {
                arrivedNs = std::chrono::steady_clock::now().time_since_epoch().count();
                return;
            }
        }
    });
    if (!engine.start(std::nullopt, false)) {
        state.SkipWithError("capture did not start");
        return;
    }

    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(kRate), 1};
    pa_buffer_attr attributes{static_cast<std::uint32_t>(-1), 4 * 441 * 2,
                              static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1),
                              static_cast<std::uint32_t>(-1)};
    int error = 0;
    pa_simple* player =
        pa_simple_new(server->address().c_str(), "korvane-bench", PA_STREAM_PLAYBACK,
                      PulseAudioServer::kNullSink, "latency", &spec, nullptr, &attributes, &error);
    if (!player) {
        state.SkipWithError("no playback stream");
        return;
    }
    const std::vector<float> silence(441, 0.0f);
    const auto tone = platform::testing::sineTone(1000.0, kRate, 0.2, 0.5f);

    for (auto _ : state) {
        for (int i = 0; i < 30; ++i)
            pa_simple_write(player, silence.data(), silence.size() * sizeof(float), &error);
        arrivedNs = 0;
        armed = true;
        const pa_usec_t queued = pa_simple_get_latency(player, &error);
        const auto written = std::chrono::steady_clock::now();
        pa_simple_write(player, tone.data(), tone.size() * sizeof(float), &error);
        const auto playsAt = written + std::chrono::microseconds(queued);
        while (arrivedNs == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        armed = false;
        const std::chrono::steady_clock::time_point arrived{
            std::chrono::steady_clock::duration(arrivedNs.load())};
        state.SetIterationTime(std::chrono::duration<double>(arrived - playsAt).count());
    }
    pa_simple_drain(player, &error);
    pa_simple_free(player);
    engine.stop();
    state.counters["buffer ms"] = 4096.0 / kRate * 1000.0;
}
BENCHMARK(BM_ToneToCallbackLatency)
    ->UseManualTime()
    ->Iterations(30)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
