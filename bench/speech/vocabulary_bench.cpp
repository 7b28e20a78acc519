// The custom-vocabulary decoders: a CTC prefix beam search over 500 frames of 1,024 tokens with
// beam 8, top 8 and a bigram word model (target under 100 ms), and loading an ARPA file of a
// million bigrams (target under 3 s).

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"
#include "speech/asr/vocabulary/arpa_language_model.h"
#include "speech/asr/vocabulary/ctc_beam_search.h"

namespace {

using korvane::speech::ARPALanguageModel;

std::string word(int i) {
    return "w" + std::to_string(i);
}

// `words` unigrams and `bigrams` bigrams over them.
void writeArpa(const std::filesystem::path& path, int words, int bigrams) {
    std::ofstream out(path);
    out << "\\data\\\nngram 1=" << words << "\nngram 2=" << bigrams << "\n\n\\1-grams:\n";
    for (int i = 0; i < words; ++i)
        out << "-" << 1 + i % 5 << ".25\t" << word(i) << "\t-0.3\n";
    out << "\n\\2-grams:\n";
    for (int i = 0; i < bigrams; ++i)
        out << "-0." << 1 + i % 9 << "\t" << word(i % words) << " " << word((i * 7 + 1) % words)
            << "\n";
    out << "\n\\end\\\n";
}

void BM_CtcBeamSearchWithBigrams(benchmark::State& state) {
    korvane::platform::testing::TempFolder folder;
    const auto path = folder.path() / "words.arpa";
    writeArpa(path, 1000, 20000);
    const auto model = ARPALanguageModel::load(path).value();

    constexpr int kFrames = 500;
    constexpr int kTokens = 1024;
    korvane::speech::TokenVocabulary vocabulary;
    for (int id = 1; id < kTokens; ++id)
        vocabulary[id] = (id % 4 == 0 ? "\u2581" : "") + word(id % 1000);
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 2.0f);
    std::vector<std::vector<float>> frames(kFrames, std::vector<float>(kTokens));
    for (auto& frame : frames) {
        float total = 0;
        for (float& score : frame)
            total += std::exp(score = noise(random));
        for (float& score : frame)
            score -= std::log(total);
    }
    const korvane::speech::CtcBeamSearchOptions options{&model, 8, 0, 8, 0.5f, 1.0f};
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::speech::ctcBeamSearchDecode(frames, vocabulary, options));
}
BENCHMARK(BM_CtcBeamSearchWithBigrams)->Unit(benchmark::kMillisecond);

void BM_LoadArpaMillionBigrams(benchmark::State& state) {
    korvane::platform::testing::TempFolder folder;
    const auto path = folder.path() / "large.arpa";
    writeArpa(path, 50000, 1000000);
    for (auto _ : state) {
        auto model = ARPALanguageModel::load(path);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_LoadArpaMillionBigrams)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
