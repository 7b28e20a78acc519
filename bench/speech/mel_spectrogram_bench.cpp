// Speed of the log-mel front end: frames per second and heap allocations per call (the frame loop
// itself must allocate nothing, so the count does not grow with the audio's length); then the same
// computation against a vectorised NumPy version of it (bench/peers/mel_spectrogram_numpy.py, one
// thread) on 1, 10 and 60 s of audio: the time ratio, measured round by round in turn, and the
// largest difference between the two sides' features.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/testing/allocation_counter.h"
#include "bench/testing/numpy_peer.h"
#include "bench/testing/peer_float_files.h"
#include "bench/testing/peer_process.h"
#include "bench/testing/test_signals.h"
#include "speech/audio/audio_mel_spectrogram.h"

namespace {

namespace fs = std::filesystem;
using korvane::bench::tone;
using korvane::speech::AudioMelSpectrogram;

// Features of `seconds` of 16 kHz audio per call; reports frames per second and allocations per
// call. The allocation count stays the same for 1 s and 10 s of audio: none happen per frame.
void BM_MelSpectrogramFlat(benchmark::State& state) {
    AudioMelSpectrogram mel;
    const auto samples = tone(16000.0, static_cast<std::size_t>(state.range(0)) * 16000);
    std::int64_t frames = 0;
    long allocated = 0;
    for (auto _ : state) {
        const long before = korvane::bench::heapAllocations();
        auto features = mel.computeFlat(samples);
        allocated += korvane::bench::heapAllocations() - before;
        frames += features.frames;
        benchmark::DoNotOptimize(features.values.data());
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocs/call"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MelSpectrogramFlat)->Arg(1)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);

// ---- against NumPy ----------------------------------------------------------------------------

// Speech-like input: two tones over a little noise, so that every band holds energy well above
// the log floor and the comparison of values means something in every band.
std::vector<float> peerSignal(std::size_t count) {
    auto samples = tone(16000.0, count);
    std::mt19937 random(11);
    std::normal_distribution<float> noise(0.0f, 0.02f);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] += 0.1f * static_cast<float>(
                                 std::sin(2.0 * M_PI * 2500.0 * static_cast<double>(i) / 16000.0)) +
                      noise(random);
    }
    return samples;
}

// Seconds per call of computeFlat, the median of `repeats` calls.
double oursSeconds(AudioMelSpectrogram& mel, const std::vector<float>& samples, int repeats) {
    std::vector<double> times;
    for (int r = 0; r < repeats; ++r) {
        const auto start = std::chrono::steady_clock::now();
        auto features = mel.computeFlat(samples);
        benchmark::DoNotOptimize(features.values.data());
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return korvane::bench::median(times);
}

void compareWithNumPy() {
    const fs::path folder = fs::temp_directory_path() / "korvane-mel-bench";
    fs::create_directories(folder);
    AudioMelSpectrogram mel;
    const auto& p = mel.parameters();
    const auto window = AudioMelSpectrogram::hannWindow(p.winLength, p.windowPeriodic);
    korvane::bench::writePeerFloats(folder / "window.f32", window.data(), window.size());
    std::vector<float> bank;
    for (const auto& row : mel.melFilterbank())
        bank.insert(bank.end(), row.begin(), row.end());
    korvane::bench::writePeerFloats(folder / "bank.f32", bank.data(), bank.size());

    std::printf(
        "\nLog-mel features against NumPy (one thread each; time per call, median of "
        "rounds; %s)\n",
        korvane::bench::loadAverageText().c_str());
    std::printf("%8s %12s %12s %8s %14s\n", "audio", "ours", "NumPy", "ratio", "max |diff|");
    constexpr int kRounds = 7;
    for (int seconds : {1, 10, 60}) {
        const auto samples = peerSignal(static_cast<std::size_t>(seconds) * 16000);
        korvane::bench::writePeerFloats(folder / "samples.f32", samples.data(), samples.size());
        const int repeats = seconds == 1 ? 40 : seconds == 10 ? 10 : 5;
        std::vector<double> ours;
        std::vector<double> peer;
        std::vector<double> ratios;
        std::string kernel;
        for (int round = 0; round < kRounds; ++round) {
            const double mine = oursSeconds(mel, samples, repeats);
            const auto reply = korvane::bench::runNumPyPeer(
                KORVANE_BENCH_PEERS_DIR "/mel_spectrogram_numpy.py",
                {(folder / "samples.f32").string(), (folder / "window.f32").string(),
                 (folder / "bank.f32").string(), std::to_string(p.nFFT),
                 std::to_string(p.hopLength), std::to_string(repeats),
                 (folder / "features.f32").string()});
            if (!reply.ran) {
                std::printf("NumPy peer unavailable (%s needs python3-numpy)\n",
                            korvane::bench::kSystemPython);
                fs::remove_all(folder);
                return;
            }
            const double theirs = reply.seconds;
            kernel = reply.kernel;
            ours.push_back(mine);
            peer.push_back(theirs);
            ratios.push_back(mine / theirs);
        }
        const auto features = mel.computeFlat(samples);
        const auto expected = korvane::bench::readPeerFloats(folder / "features.f32");
        double largest = expected.size() == features.values.size() ? 0.0 : INFINITY;
        for (std::size_t i = 0; i < expected.size() && i < features.values.size(); ++i)
            largest = std::max(largest, std::fabs(static_cast<double>(features.values[i]) -
                                                  static_cast<double>(expected[i])));
        std::printf("%6d s %9.3f ms %9.3f ms %7.2fx %14.2e   (NumPy's OpenBLAS kernel: %s)\n",
                    seconds, korvane::bench::median(ours) * 1e3, korvane::bench::median(peer) * 1e3,
                    korvane::bench::median(ratios), largest, kernel.c_str());
    }
    std::printf("(%s at the end)\n", korvane::bench::loadAverageText().c_str());
    fs::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
    return korvane::bench::runBenchmarksThenPeers(argc, argv, compareWithNumPy);
}
