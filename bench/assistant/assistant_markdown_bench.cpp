// The answer reader (AssistantMarkdown::parse):
//  - one parse of a mixed answer of 1, 10 and 100 KB (the time per byte should stay flat: the
//    reader is one pass over the lines);
//  - a 20 KB answer streamed as 2,000 growing prefixes, each parsed whole as the answer view does
//    on every change; reported as the total work over one parse of the whole answer.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "assistant/answers/assistant_markdown.h"
#include "assistant/answers/assistant_markdown_stream.h"

namespace korvane {
namespace {

// A mixed answer of about `bytes` bytes: headings, paragraphs, lists, code, a table, a diagram.
std::string answerOfSize(std::size_t bytes) {
    const std::string part =
        "## Step\n"
        "The release moves to **Thursday** because the `migrate` job needs one more day.\n"
        "It waits for the backfill.\n\n"
        "- finish the *schema* change\n  - backfill the orders\n3) ship\n\n"
        "```sh\nmake migrate DRY_RUN=1\n```\n\n"
        "| Step | Owner | Hours |\n|:--|:-:|--:|\n| Schema | Ana | 6 |\n| Review | Ben | 2 |\n\n"
        "```mermaid\nflowchart LR\n  A --> B\n```\n\n";
    std::string text;
    while (text.size() < bytes)
        text += part;
    text.resize(bytes);
    return text;
}

void BM_ParseAnswer(benchmark::State& state) {
    const std::string text = answerOfSize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(AssistantMarkdown::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseAnswer)->Arg(1 << 10)->Arg(10 << 10)->Arg(100 << 10);

void BM_ParseStreamedPrefixes(benchmark::State& state) {
    constexpr std::size_t kPrefixes = 2000;
    const std::string text = answerOfSize(20 << 10);
    for (auto _ : state)
        for (std::size_t i = 1; i <= kPrefixes; ++i)
            benchmark::DoNotOptimize(AssistantMarkdown::parse(
                std::string_view(text).substr(0, text.size() * i / kPrefixes)));
}
BENCHMARK(BM_ParseStreamedPrefixes)->Unit(benchmark::kMillisecond);

// The same prefixes as the answer view reads them, each from the last blocks of the one before
// (goal: the whole stream at most 4x one parse of the whole answer).
// Reported as `whole_parses`: the stream's time over one parse of the whole answer, each timed
// alternately in the same iteration so that a busy machine slows both alike.
void BM_ReadStreamedPrefixes(benchmark::State& state) {
    constexpr std::size_t kPrefixes = 2000;
    const std::string text = answerOfSize(20 << 10);
    using Clock = std::chrono::steady_clock;
    Clock::duration streamed{}, whole{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        AssistantMarkdownStream stream;
        for (std::size_t i = 1; i <= kPrefixes; ++i)
            benchmark::DoNotOptimize(
                stream.read(std::string_view(text).substr(0, text.size() * i / kPrefixes)));
        const Clock::time_point middle = Clock::now();
        benchmark::DoNotOptimize(AssistantMarkdown::parse(text));
        streamed += middle - start;
        whole += Clock::now() - middle;
    }
    state.counters["whole_parses"] =
        std::chrono::duration<double>(streamed) / std::chrono::duration<double>(whole);
}
BENCHMARK(BM_ReadStreamedPrefixes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
