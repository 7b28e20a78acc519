// Resampling throughput of the audio converter: 48 kHz stereo to 16 kHz mono (libsoxr, high
// quality), one second of input per call; then a 60 s 48 kHz stereo file converted to 16 kHz mono
// by the project and by sox (same quality setting), each as a process of its own, pair by pair:
// the ratios of wall time and of peak memory, and the largest difference between the two results.

#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/peer_process.h"
#include "bench/test_signals.h"
#include "speech/audio/audio_converter.h"
#include "speech/audio/pcm_buffer.h"

namespace {

namespace fs = std::filesystem;
using korvane::bench::tone;
using korvane::speech::AudioConverter;
using korvane::speech::PcmBuffer;

// One second of 48 kHz stereo to 16 kHz mono per call (libsoxr, high quality).
void BM_Resample48kStereoTo16kMono(benchmark::State& state) {
    const auto channel = tone(48000.0, 48000);
    auto buffer = PcmBuffer::fromChannels(48000.0, {channel, channel});
    AudioConverter converter;
    std::size_t produced = 0;
    for (auto _ : state) {
        auto samples = converter.resampleBuffer(*buffer);
        produced += samples ? samples->size() : 0;
        benchmark::DoNotOptimize(produced);
    }
    state.counters["input s/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 48000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Resample48kStereoTo16kMono)->Unit(benchmark::kMillisecond);

// ---- against sox --------------------------------------------------------------------------------

constexpr const char* kConvertMode = "--convert-file";
// Starts and ends at once: the footprint of the program before it converts anything.
constexpr const char* kIdleMode = "--idle";

// The child side: converts `input` as the program does and writes the samples to `output` as raw
// float32, which is what sox is asked to write too.
int convertFile(const char* input, const char* output) {
    auto samples = AudioConverter().resampleAudioFile(input);
    if (!samples) {
        std::fprintf(stderr, "%s\n", samples.error().description().c_str());
        return 1;
    }
    std::ofstream(output, std::ios::binary)
        .write(reinterpret_cast<const char*>(samples->data()),
               static_cast<std::streamsize>(samples->size() * sizeof(float)));
    return 0;
}

// 60 s of 48 kHz stereo, 16-bit PCM: a different tone in each channel over a little noise.
bool writeInput(const fs::path& path) {
    constexpr int kRate = 48000;
    constexpr std::size_t kFrames = 60u * kRate;
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        return false;
    std::mt19937 random(17);
    std::normal_distribution<float> noise(0.0f, 0.01f);
    std::vector<float> block(2 * 4800);
    for (std::size_t at = 0; at < kFrames; at += 4800) {
        for (std::size_t i = 0; i < 4800; ++i) {
            const double t = static_cast<double>(at + i) / kRate;
            block[2 * i] = 0.3f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * t)) + noise(random);
            block[2 * i + 1] = 0.2f * static_cast<float>(std::sin(2.0 * M_PI * 3100.0 * t)) + noise(random);
        }
        sf_writef_float(file, block.data(), 4800);
    }
    sf_close(file);
    return true;
}

std::vector<float> readFloats(const fs::path& path) {
    std::error_code error;
    std::vector<float> values(static_cast<std::size_t>(fs::file_size(path, error)) / sizeof(float));
    std::ifstream(path, std::ios::binary)
        .read(reinterpret_cast<char*>(values.data()),
              static_cast<std::streamsize>(values.size() * sizeof(float)));
    return values;
}

void compareWithSox() {
    const fs::path folder = fs::temp_directory_path() / ("korvane-resample-bench-" +
                                                         std::to_string(::getpid()));
    fs::create_directories(folder);
    const auto input = folder / "input.wav";
    const auto ours = folder / "ours.f32";
    const auto theirs = folder / "sox.f32";
    if (!writeInput(input)) {
        std::printf("could not write the input file\n");
        return;
    }
    std::printf("\n60 s of 48 kHz stereo to 16 kHz mono against sox (each a process; median of "
                "pairs; %s)\n",
                korvane::bench::loadAverageText().c_str());
    constexpr int kPairs = 9;
    std::vector<double> oursSeconds, soxSeconds, timeRatios, oursKiB, soxKiB, memoryRatios;
    std::vector<double> oursCpu, soxCpu, cpuRatios;
    for (int pair = 0; pair < kPairs; ++pair) {
        const auto mine = korvane::bench::runProcess(
            {korvane::bench::selfPath(), kConvertMode, input.string(), ours.string()});
        // sox's rate effect defaults to its high quality, the converter's libsoxr setting.
        const auto peer = korvane::bench::runProcess(
            {"sox", input.string(), "-t", "f32", "-c", "1", "-r", "16000", theirs.string()});
        if (mine.exitCode != 0 || peer.exitCode != 0) {
            std::printf("failed (ours %d, sox %d; sox comes with `make bench`)\n", mine.exitCode,
                        peer.exitCode);
            fs::remove_all(folder);
            return;
        }
        oursSeconds.push_back(mine.wallSeconds);
        soxSeconds.push_back(peer.wallSeconds);
        timeRatios.push_back(mine.wallSeconds / peer.wallSeconds);
        oursCpu.push_back(mine.cpuSeconds);
        soxCpu.push_back(peer.cpuSeconds);
        cpuRatios.push_back(mine.cpuSeconds / std::max(peer.cpuSeconds, 0.01));
        oursKiB.push_back(static_cast<double>(mine.peakKiB));
        soxKiB.push_back(static_cast<double>(peer.peakKiB));
        memoryRatios.push_back(static_cast<double>(mine.peakKiB) / static_cast<double>(peer.peakKiB));
    }
    const auto a = readFloats(ours);
    const auto b = readFloats(theirs);
    double largest = 0.0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::fabs(static_cast<double>(a[i]) - b[i]));
    using korvane::bench::median;
    std::printf("%-6s %10s %10s %10s\n", "", "ours", "sox", "ratio");
    std::printf("%-6s %8.1f ms %8.1f ms %9.2fx\n", "time", median(oursSeconds) * 1e3,
                median(soxSeconds) * 1e3, median(timeRatios));
    // GNU time counts CPU time in hundredths of a second: a rough figure beside the wall time.
    std::printf("%-6s %8.2f s  %8.2f s  %9.2fx\n", "cpu", median(oursCpu), median(soxCpu),
                median(cpuRatios));
    std::printf("%-6s %7.0f KiB %7.0f KiB %9.2fx\n", "peak", median(oursKiB), median(soxKiB),
                median(memoryRatios));
    // What each process holds before it converts: the rest of the peak is the conversion's (for
    // ours, mostly the returned samples, which sox writes out as it goes).
    const auto oursIdle = korvane::bench::runProcess({korvane::bench::selfPath(), kIdleMode});
    const auto soxIdle = korvane::bench::runProcess({"sox", "--version"});
    std::printf("%-6s %7ld KiB %7ld KiB   (at rest)\n", "", oursIdle.peakKiB, soxIdle.peakKiB);
    std::printf("samples: ours %zu, sox %zu; largest difference %.2e (the two resamplers differ "
                "slightly)\n",
                a.size(), b.size(), largest);
    std::printf("(%s at the end)\n", korvane::bench::loadAverageText().c_str());
    fs::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kConvertMode) == 0)
        return convertFile(argv[2], argv[3]);
    if (argc == 2 && std::strcmp(argv[1], kIdleMode) == 0)
        return 0;
    return korvane::bench::runBenchmarksThenPeers(argc, argv, compareWithSox);
}
