// The echo test of live transcript lines: echoMatches() of a new final line against a long
// meeting transcript, run on the main queue for every final line of either side in every
// capturing conversation. The scan stops at the first line more than 8 s old, so its cost follows
// the lines of the last 8 seconds, not the transcript's length; both are measured.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "assistant/coordinator/capture/echoed_lines.h"

namespace korvane {
namespace {

using Speaker = AssistantUtterance::Speaker;

const char* const kSentences[] = {
    "We should move the launch to next week if the tests are not green",
    "Can everyone see my screen right now or should I share it again",
    "The budget for the third quarter still needs a final review",
    "Let me check with the design team and come back to you tomorrow",
};

// `total` lines, one a second, of both speakers; the last `recent` lie within the echo window.
std::vector<AssistantUtterance> transcript(std::size_t total, std::size_t recent, WallTime now) {
    std::vector<AssistantUtterance> lines;
    for (std::size_t i = 0; i < total; ++i) {
        const std::size_t age = total - i;  // seconds before now
        const auto date =
            age <= recent ? now - std::chrono::milliseconds(age * 7000 / (recent + 1))
                          : now - std::chrono::seconds(60 + age);
        AssistantUtterance line;
        line.speaker = i % 2 ? Speaker::you : Speaker::them;
        line.text = kSentences[i % 4];
        line.date = date;
        lines.push_back(std::move(line));
    }
    return lines;
}

void echoOfNewLine(benchmark::State& state) {
    const WallTime now = std::chrono::system_clock::now();
    const auto lines = transcript(static_cast<std::size_t>(state.range(0)),
                                  static_cast<std::size_t>(state.range(1)), now);
    // A near copy of a recent line of the other side, as the microphone hears the loudspeakers.
    const std::string heard = "we should move the launch to next week if the tests are not greet";
    for (auto _ : state)
        benchmark::DoNotOptimize(echoMatches(heard, Speaker::them, lines, now));
    state.counters["lines"] = static_cast<double>(lines.size());
}
// A 2-hour meeting (7,200 lines) with 4 or 16 lines in the last 8 seconds.
BENCHMARK(echoOfNewLine)->Args({7200, 4})->Args({7200, 16})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
