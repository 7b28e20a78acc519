// The claude tool's output as the engine reads it: bytes split into lines as 4 KiB chunks arrive
// (10 MiB of short lines, and one 5 MiB line: goal linear, at most 2 bytes moved per byte read),
// and text deltas handled line by line (goal: no copy of the whole answer per delta, so the time
// per delta stays flat from 1,000 to 10,000 deltas).

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "assistant/claude/claude_code_stream.h"
#include "core/time/clock.h"
#include "platform/system/child_process.h"

namespace korvane {
namespace {

constexpr std::size_t kChunk = 4096;

void splitInChunks(const std::string& bytes, std::size_t& lines) {
    platform::OutputLineSplitter splitter([&](std::string_view) { ++lines; });
    for (std::size_t at = 0; at < bytes.size(); at += kChunk)
        splitter.append(std::string_view(bytes).substr(at, kChunk));
    splitter.finish();
}

void BM_SplitShortLinesIn4KiBChunks(benchmark::State& state) {
    const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
    std::string bytes;
    const std::string line(99, 'x');
    while (bytes.size() < size)
        bytes += line + '\n';
    for (auto _ : state) {
        std::size_t lines = 0;
        splitInChunks(bytes, lines);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SplitShortLinesIn4KiBChunks)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_SplitOneLongLineIn4KiBChunks(benchmark::State& state) {
    const std::string bytes(static_cast<std::size_t>(state.range(0)) << 20, 'x');
    for (auto _ : state) {
        std::size_t lines = 0;
        splitInChunks(bytes, lines);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SplitOneLongLineIn4KiBChunks)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_TextDeltasHandledLineByLine(benchmark::State& state) {
    const std::string delta =
        R"({"type":"stream_event","event":{"delta":{"type":"text_delta","text":"a few words "}}})";
    for (auto _ : state) {
        std::size_t events = 0;
        ClaudeCodeStream stream(systemClock(), [&](const EngineActivityEvent&) { ++events; });
        for (std::int64_t i = 0; i < state.range(0); ++i)
            stream.handleLine(delta);
        benchmark::DoNotOptimize(events);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TextDeltasHandledLineByLine)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
