// LuxTTS's work before its models, against the figures asked of it: the log-mel features of a
// full 5 s prompt (120,000 samples at 24 kHz) under 20 ms; loading the pronunciation lexicon and
// rules the build installs beside this program (inflating about 135,000 entries, the JSON rules)
// under 300 ms; and 1,000 words of ordinary English prose phonemized (normalised, looked up,
// contexts chosen, numbers spelled) under 20 ms. Each reports its figure as `limit_ms` beside
// the measured time.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "speech/tts/luxtts/luxtts_g2p.h"
#include "speech/tts/luxtts/luxtts_mel_extractor.h"

namespace {

using korvane::speech::LuxTtsG2p;
using korvane::speech::LuxTtsMelExtractor;

void BM_LuxTtsMelOfAFullPrompt(benchmark::State& state) {
    std::vector<float> prompt(120'000);
    for (std::size_t i = 0; i < prompt.size(); ++i)
        prompt[i] = 0.2f * std::sin(0.031f * static_cast<float>(i)) +
                    0.05f * std::sin(0.77f * static_cast<float>(i));
    for (auto _ : state) {
        LuxTtsMelExtractor extractor;
        auto features = extractor.extract(prompt);
        benchmark::DoNotOptimize(features.data());
        if (features.size() != 469)
            state.SkipWithError("wrong frame count");
    }
    state.counters["limit_ms"] = 20;
}
BENCHMARK(BM_LuxTtsMelOfAFullPrompt)->Unit(benchmark::kMillisecond);

void BM_LuxTtsLexiconLoad(benchmark::State& state) {
    for (auto _ : state) {
        auto g2p = LuxTtsG2p::init();
        if (!g2p) {
            state.SkipWithError(g2p.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(g2p->entries.size());
    }
    state.counters["limit_ms"] = 300;
}
BENCHMARK(BM_LuxTtsLexiconLoad)->Unit(benchmark::kMillisecond);

// Prose of 50 words, numbers and punctuation included, repeated to 1,000 words.
std::string thousandWords() {
    const std::string passage =
        "The committee met on Tuesday to read the record of 42 projects, of course. Each "
        "member presented a short report; the chair, Dr. Smith, asked whether the 3 new "
        "buildings would be finished before winter. Nobody could say for certain, but "
        "everyone agreed that the plans looked reasonable and affordable. ";
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += passage;
    return text;
}

void BM_LuxTtsPhonemizeThousandWords(benchmark::State& state) {
    const auto g2p = LuxTtsG2p::init();
    if (!g2p) {
        state.SkipWithError(g2p.error().message.c_str());
        return;
    }
    const std::string text = thousandWords();
    std::size_t words = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        words += text[i] == ' ' && i + 1 < text.size() && text[i + 1] != ' ';
    for (auto _ : state)
        benchmark::DoNotOptimize(g2p->phonemize(text));
    state.counters["words"] = static_cast<double>(words + 1);
    state.counters["limit_ms"] = 20;
}
BENCHMARK(BM_LuxTtsPhonemizeThousandWords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
