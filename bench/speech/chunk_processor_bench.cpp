// Long-audio chunking: wall time of a ten-minute recording with 1, 2 and 4 chunk workers over a
// stand-in window decoder that costs a fixed 20 ms of CPU per window (no real model runs), and the
// peak memory of a one-hour recording read through the disk-backed sample source.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/linux/files/paths_xdg.h"
#include "platform/linux/host_info_procfs.h"
#include "speech/asr/chunking/chunk_processor.h"
#include "speech/asr/testing/chunk_speech.h"
#include "speech/asr/testing/fake_chunk_recognizer.h"
#include "speech/audio/audio_source_factory.h"
#include "speech/speech_services.h"

namespace {

using namespace korvane;
using namespace korvane::speech;
using korvane::speech::testing::FakeChunkRecognizer;

constexpr std::int64_t sampleRate = 16000;

// Spins for `cost` of CPU time on the calling thread, like a model prediction would.
void spin(std::chrono::microseconds cost) {
    const auto end = std::chrono::steady_clock::now() + cost;
    volatile double sink = 0;
    while (std::chrono::steady_clock::now() < end) {
        for (int i = 0; i < 1000; ++i) {
            sink = sink + 1.0;
        }
    }
}

std::shared_ptr<FakeChunkRecognizer::Shared> standIn(int workers, std::chrono::microseconds cost) {
    auto shared = std::make_shared<FakeChunkRecognizer::Shared>();
    shared->config = ASRConfig(16000, TdtConfig{}, 1024, workers);
    shared->vocabulary = korvane::speech::testing::wordVocabulary();
    shared->recordRequests = false;
    shared->hook = [cost](int, const ChunkWindowRequest&) -> Result<void> {
        spin(cost);
        return {};
    };
    return shared;
}

void BM_ChunkedTranscription(benchmark::State& state) {
    const int workers = static_cast<int>(state.range(0));
    const std::int64_t total = 10 * 60 * sampleRate;
    const ArrayAudioSampleSource source{korvane::speech::testing::chunkSpeech(total)};
    auto shared = standIn(workers, std::chrono::milliseconds(20));
    FakeChunkRecognizer manager{shared};
    std::size_t tokens = 0;
    for (auto _ : state) {
        const ChunkProcessor processor{source, total};
        auto result = processor.process(manager, std::chrono::steady_clock::now());
        if (!result) {
            state.SkipWithError(result.error().message.c_str());
            return;
        }
        tokens = result->tokenTimings->size();
        benchmark::DoNotOptimize(result->text);
    }
    state.counters["chunks"] =
        static_cast<double>(shared->decodes) / static_cast<double>(state.iterations());
    state.counters["tokens"] = static_cast<double>(tokens);
    state.counters["audio_s_per_s"] = benchmark::Counter(
        static_cast<double>(total) / sampleRate * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChunkedTranscription)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Resident memory of this process in kB, from /proc/self/status ("VmRSS", "RssAnon", "VmHWM").
long statusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stol(line.substr(key.size() + 1));
        }
    }
    return -1;
}

// The speech package over this machine's folders, as the program sets it up: the recording and its
// converted samples go to the private folder for temporary content.
void installRealSpeechEnvironment() {
    static const platform::PathsXdg paths(platform::PathsXdg::processEnvironment());
    static const platform::HostInfoProcfs host;
    static const SpeechServices services(paths, host);
}

// A 16-bit mono WAV file of `seconds` of the synthetic speech, written block by block.
std::filesystem::path writeRecording(std::int64_t seconds) {
    installRealSpeechEnvironment();
    const auto folder = AudioSourceFactory::temporaryDirectory();
    const auto path = folder.value() / ("chunk-bench-" + std::to_string(getpid()) + ".wav");
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(seconds * sampleRate * 2);
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(sampleRate);
    u32(sampleRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::vector<std::int16_t> block(1280);
    for (std::int64_t f = 0; f < seconds * sampleRate / 1280; ++f) {
        // A little above the level so that 16-bit rounding keeps it at or over the stand-in's
        // 0.05 emission threshold.
        const auto level =
            static_cast<std::int16_t>((korvane::speech::testing::frameLevel(f) + 0.001f) * 32767);
        std::fill(block.begin(), block.end(), level);
        out.write(reinterpret_cast<const char*>(block.data()),
                  static_cast<std::streamsize>(block.size() * 2));
    }
    return path;
}

// One hour from a file: convert to the disk-backed source, chunk it with 4 workers and a cheap
// stand-in decode, and report the peak anonymous (heap) memory seen while it ran next to the
// size the same recording would take as an in-memory sample array.
void BM_OneHourDiskBackedPeakMemory(benchmark::State& state) {
    const std::filesystem::path file = writeRecording(3600);
    for (auto _ : state) {
        const long before = statusKb("RssAnon");
        std::atomic<long> peak{before};
        std::atomic<bool> running{true};
        std::thread sampler([&] {
            while (running) {
                peak = std::max(peak.load(), statusKb("RssAnon"));
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        const auto made = AudioSourceFactory().makeDiskBackedSource(file, sampleRate);
        if (!made) {
            running = false;
            sampler.join();
            state.SkipWithError(made.error().description().c_str());
            return;
        }
        const DiskBackedAudioSampleSource& source = made->source;
        auto shared = standIn(4, std::chrono::microseconds(0));
        FakeChunkRecognizer manager{shared};
        const ChunkProcessor processor{source, source.sampleCount()};
        auto result = processor.process(manager, std::chrono::steady_clock::now());
        running = false;
        sampler.join();
        (void)source.cleanup();
        if (!result) {
            state.SkipWithError(result.error().message.c_str());
            return;
        }
        state.counters["peak_anon_MB"] = static_cast<double>(peak - before) / 1024.0;
        state.counters["in_memory_array_MB"] =
            static_cast<double>(source.sampleCount()) * 4.0 / (1024.0 * 1024.0);
        state.counters["tokens"] = static_cast<double>(result->tokenTimings->size());
        state.counters["conversion_s"] = made->seconds;
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_OneHourDiskBackedPeakMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
