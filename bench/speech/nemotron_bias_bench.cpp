// The multilingual decoder's vocabulary bias: rebuilding the candidate list after an emitted token
// with 1,000 terms (target under 0.2 ms), and the biased arg-max over 13,088 logits with 50
// candidates against a plain arg-max (target at most 1.5 times as long).

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "speech/asr/nemotron_multilingual/internal/biased_choice.h"
#include "speech/asr/nemotron_multilingual/nemotron_vocabulary_bias.h"

namespace {

using korvane::speech::CustomVocabularyTerm;
using korvane::speech::NemotronVocabularyBias;

constexpr std::int64_t kVocabulary = 13088;

// Pieces of two to four letters, with and without the word mark, over a small alphabet so that
// terms and pieces overlap the way real ones do.
std::unordered_map<std::int64_t, std::string> benchPieces() {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> letter(0, 11);
    std::uniform_int_distribution<int> length(1, 4);
    std::unordered_map<std::int64_t, std::string> pieces;
    for (std::int64_t id = 0; id < kVocabulary; ++id) {
        std::string piece = id % 2 == 0 ? "\u2581" : "";
        for (int n = length(random); n > 0; --n)
            piece += static_cast<char>('a' + letter(random));
        pieces.emplace(id, piece);
    }
    return pieces;
}

std::vector<CustomVocabularyTerm> benchTerms(int count) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> letter(0, 11);
    std::vector<CustomVocabularyTerm> terms;
    for (int i = 0; i < count; ++i) {
        std::string text;
        for (int n = 0; n < 9; ++n)
            text += n == 4 ? ' ' : static_cast<char>('a' + letter(random));
        terms.push_back(CustomVocabularyTerm::make(text, 3.0f));
    }
    return terms;
}

void BM_CandidatesAfterEachToken(benchmark::State& state) {
    const auto pieces = benchPieces();
    auto bias = NemotronVocabularyBias::make(benchTerms(1000), pieces, 4.5f);
    if (!bias) {
        state.SkipWithError("no bias");
        return;
    }
    std::int64_t token = 0;
    for (auto _ : state) {
        bias->observe(token);
        token = (token + 7919) % kVocabulary;
        benchmark::DoNotOptimize(bias->candidates().size());
    }
}
BENCHMARK(BM_CandidatesAfterEachToken)->Unit(benchmark::kMicrosecond);

std::vector<float> benchLogits() {
    std::mt19937 random(11);
    std::normal_distribution<float> noise(0.0f, 3.0f);
    std::vector<float> logits(static_cast<std::size_t>(kVocabulary));
    for (float& logit : logits)
        logit = noise(random);
    return logits;
}

std::int64_t plainArgmax(const std::vector<float>& logits) {
    std::int64_t index = 0;
    float best = logits[0];
    for (std::size_t v = 1; v < logits.size(); ++v) {
        if (logits[v] > best) {
            best = logits[v];
            index = static_cast<std::int64_t>(v);
        }
    }
    return index;
}

void BM_PlainArgmax(benchmark::State& state) {
    const auto logits = benchLogits();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainArgmax(logits));
}
BENCHMARK(BM_PlainArgmax)->Unit(benchmark::kMicrosecond);

void BM_BiasedArgmaxFiftyCandidates(benchmark::State& state) {
    const auto logits = benchLogits();
    // Fifty single-piece terms: their fresh starts are the fifty candidates.
    std::unordered_map<std::int64_t, std::string> pieces;
    std::vector<CustomVocabularyTerm> terms;
    // Pieces of one width, so that no piece is the start of another.
    const auto name = [](std::int64_t id) {
        const std::string digits = std::to_string(id);
        return "w" + std::string(5 - digits.size(), '0') + digits;
    };
    for (std::int64_t id = 0; id < kVocabulary; ++id)
        pieces.emplace(id, "\u2581" + name(id));
    for (int i = 0; i < 50; ++i)
        terms.push_back(CustomVocabularyTerm::make(name(1000 + i * 97), 3.0f));
    auto bias = NemotronVocabularyBias::make(terms, pieces, 4.5f);
    if (!bias || bias->candidates().size() != 50) {
        state.SkipWithError("expected fifty candidates");
        return;
    }
    const auto logitAt = [&](std::int64_t v) { return logits[static_cast<std::size_t>(v)]; };
    for (auto _ : state) {
        const std::int64_t plain = plainArgmax(logits);
        benchmark::DoNotOptimize(korvane::speech::internal::biasedChoice(
            plain, kVocabulary, &*bias, logitAt, [](auto, auto, auto, auto) {}));
    }
}
BENCHMARK(BM_BiasedArgmaxFiftyCandidates)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
