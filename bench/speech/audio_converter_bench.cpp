// Resampling throughput of the audio converter: 48 kHz stereo to 16 kHz mono (libsoxr, high
// quality), one second of input per call; then a 60 s 48 kHz stereo file converted to 16 kHz mono
// by the project (streamed to a file as sox does, and into memory) and by sox (same quality
// setting), each as a process of its own, round by round: the ratios of wall time and of peak
// memory, what each holds at rest, and the largest difference between the results. The input is a
// 16-bit WAV file, which the project reads with its built-in reader: libsndfile and its codec
// libraries are not loaded for it.

#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/testing/peer_process.h"
#include "bench/testing/test_signals.h"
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

// The project's side runs as audio_file_conversion_child (beside this benchmark), which links only
// what the conversion needs, in the mode given.
constexpr const char* kChild = KORVANE_CONVERSION_CHILD;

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
            block[2 * i] =
                0.3f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * t)) + noise(random);
            block[2 * i + 1] =
                0.2f * static_cast<float>(std::sin(2.0 * M_PI * 3100.0 * t)) + noise(random);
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

struct Side {
    std::vector<double> seconds, cpu, kib;
};

void record(Side& side, const korvane::bench::ProcessRun& run) {
    side.seconds.push_back(run.wallSeconds);
    side.cpu.push_back(run.cpuSeconds);
    side.kib.push_back(static_cast<double>(run.peakKiB));
}

// The largest difference between two results; infinite when their lengths differ.
double largestDifference(const std::vector<float>& a, const std::vector<float>& b) {
    double largest = a.size() == b.size() ? 0.0 : INFINITY;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::fabs(static_cast<double>(a[i]) - b[i]));
    return largest;
}

void compareWithSox() {
    const fs::path folder =
        fs::temp_directory_path() / ("korvane-resample-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const auto input = folder / "input.wav";
    const auto streamed = folder / "streamed.f32";
    const auto inMemory = folder / "in-memory.f32";
    const auto theirs = folder / "sox.f32";
    if (!writeInput(input)) {
        std::printf("could not write the input file\n");
        return;
    }
    constexpr int kRounds = 11;
    std::printf(
        "\n60 s of 48 kHz stereo to 16 kHz mono against sox (each a process; %d rounds "
        "of ours streamed, sox, ours into memory in turn, medians; %s)\n",
        kRounds, korvane::bench::loadAverageText().c_str());
    Side stream, memory, sox;
    std::vector<double> timeRatios, memoryRatios;
    for (int round = 0; round < kRounds; ++round) {
        const auto mine =
            korvane::bench::runProcess({kChild, "--stream", input.string(), streamed.string()});
        // sox's rate effect defaults to its high quality, the converter's libsoxr setting.
        const auto peer = korvane::bench::runProcess(
            {"sox", input.string(), "-t", "f32", "-c", "1", "-r", "16000", theirs.string()});
        const auto whole =
            korvane::bench::runProcess({kChild, "--memory", input.string(), inMemory.string()});
        if (mine.exitCode != 0 || peer.exitCode != 0 || whole.exitCode != 0) {
            std::printf("failed (ours %d and %d, sox %d; sox comes with `make bench`)\n",
                        mine.exitCode, whole.exitCode, peer.exitCode);
            fs::remove_all(folder);
            return;
        }
        record(stream, mine);
        record(sox, peer);
        record(memory, whole);
        timeRatios.push_back(mine.wallSeconds / peer.wallSeconds);
        memoryRatios.push_back(static_cast<double>(mine.peakKiB) /
                               static_cast<double>(peer.peakKiB));
    }
    // What each program holds before it converts anything; the rest of a peak is the
    // conversion's own.
    Side oursIdle, soxIdle;
    for (int round = 0; round < 5; ++round) {
        record(oursIdle, korvane::bench::runProcess({kChild, "--idle"}));
        record(soxIdle, korvane::bench::runProcess({"sox", "--version"}));
    }
    using korvane::bench::median;
    const double oursRest = median(oursIdle.kib);
    const double soxRest = median(soxIdle.kib);
    std::printf("%-16s %10s %10s %10s %16s\n", "", "streamed", "sox", "ratio", "into memory");
    std::printf("%-16s %7.1f ms %7.1f ms %9.2fx %13.1f ms\n", "time", median(stream.seconds) * 1e3,
                median(sox.seconds) * 1e3, median(timeRatios), median(memory.seconds) * 1e3);
    // GNU time counts CPU time in hundredths of a second: a rough figure beside the wall time.
    std::printf("%-16s %8.2f s  %8.2f s  %9.2fx %14.2f s\n", "cpu", median(stream.cpu),
                median(sox.cpu), median(stream.cpu) / std::max(median(sox.cpu), 0.01),
                median(memory.cpu));
    std::printf("%-16s %6.0f KiB %6.0f KiB %9.2fx %12.0f KiB\n", "peak", median(stream.kib),
                median(sox.kib), median(memoryRatios), median(memory.kib));
    std::printf("%-16s %6.0f KiB %6.0f KiB %9.2fx\n", "at rest", oursRest, soxRest,
                oursRest / soxRest);
    std::printf("%-16s %6.0f KiB %6.0f KiB %9.2fx %12.0f KiB\n", "peak above rest",
                median(stream.kib) - oursRest, median(sox.kib) - soxRest,
                (median(stream.kib) - oursRest) / (median(sox.kib) - soxRest),
                median(memory.kib) - oursRest);
    const auto a = readFloats(streamed);
    const auto b = readFloats(inMemory);
    const auto c = readFloats(theirs);
    std::printf(
        "samples: streamed %zu, into memory %zu, sox %zu; largest difference streamed "
        "against into memory %.2e, against sox %.2e (the two resamplers differ "
        "slightly)\n",
        a.size(), b.size(), c.size(), largestDifference(a, b), largestDifference(a, c));
    std::printf("(%s at the end)\n", korvane::bench::loadAverageText().c_str());
    fs::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
    return korvane::bench::runBenchmarksThenPeers(argc, argv, compareWithSox);
}
