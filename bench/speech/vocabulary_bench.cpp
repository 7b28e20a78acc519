// The custom-vocabulary decoders: a CTC prefix beam search over 500 frames of 1,024 tokens with
// beam 8, top 8 and a bigram word model (target under 100 ms), and loading an ARPA file of a
// million bigrams (target under 3 s); the vocabulary rescorer's term-centric pass with 100 terms
// over 200 words (target under 30 ms) and its word-centric pass through a tree of 1,000 terms
// (target under 10 ms).

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/testing/temp_folder.h"
#include "speech/asr/vocabulary/arpa_language_model.h"
#include "speech/asr/vocabulary/ctc_beam_search.h"
#include "speech/asr/vocabulary/rescorer/testing/rescorer_fixture.h"
#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"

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

using korvane::speech::BKTree;
namespace CtcDPAlgorithm = korvane::speech::CtcDPAlgorithm;
using korvane::speech::CustomVocabularyTerm;
using korvane::speech::VocabularyRescorer;

// Invented product names of 6 to 12 letters, drawn from a fixed seed, so that terms differ the
// way names do.
std::string termName(int i) {
    std::mt19937 random(static_cast<unsigned>(i) * 2654435761u + 17u);
    const int length = 6 + static_cast<int>(random() % 7);
    std::string name;
    for (int k = 0; k < length; ++k)
        name += static_cast<char>('a' + random() % 26);
    return name;
}

// 200 words of 0.3 s, every fifth a misspelling of a term (its second letter changed), the rest
// ordinary words; CTC frames of 0.1 s wide enough for every piece of the tokenizer.
struct RescorerScene {
    std::vector<CustomVocabularyTerm> terms;
    std::vector<VocabularyRescorer::WordTiming> words;
    std::string transcript;
    CtcDPAlgorithm::LogProbMatrix frames;
    std::shared_ptr<const korvane::speech::CtcTokenizer> tokenizer;
};

RescorerScene rescorerScene(int termCount) {
    static const char* const ordinary[] = {"the",   "team", "ships", "a",   "new", "build",
                                           "today", "with", "fixes", "for", "our", "users"};
    RescorerScene scene;
    std::map<std::string, std::int64_t> pieces;
    for (int i = 0; i < termCount; ++i) {
        scene.terms.push_back(korvane::speech::testing::rescorerTerm(termName(i), {1 + i % 9}));
    }
    std::vector<std::tuple<std::string, double, double>> words;
    for (int w = 0; w < 200; ++w) {
        std::string text = ordinary[w % 12];
        if (w % 5 == 4) {
            text = termName((w * 37) % termCount);
            text[1] = text[1] == 'e' ? 'a' : 'e';
        }
        pieces.emplace(text, 0);
        words.emplace_back(text, 0.3 * w, 0.3 * w + 0.25);
        scene.transcript += (w ? " " : "") + text;
    }
    std::int64_t id = 11;
    for (auto& [text, piece] : pieces)
        piece = id++;
    scene.tokenizer = korvane::speech::testing::rescorerTokenizer(pieces);
    scene.words = korvane::speech::testing::rescorerWords(words);
    scene.frames.assign(600, std::vector<float>(4096, -100.0f));
    for (auto& frame : scene.frames)
        frame[korvane::speech::testing::kRescorerBlank] = 0.0f;
    return scene;
}

void BM_RescorerTermCentricPass(benchmark::State& state) {
    const auto scene = rescorerScene(100);
    const auto rescorer = korvane::speech::testing::rescorerOver(scene.terms, scene.tokenizer);
    for (auto _ : state)
        benchmark::DoNotOptimize(rescorer.rescoreTermCentric(scene.transcript, scene.words,
                                                             scene.frames, 0.1, 4.5f, 0.5, 0.5f));
}
BENCHMARK(BM_RescorerTermCentricPass)->Unit(benchmark::kMillisecond);

void BM_RescorerWordCentricPassThroughATree(benchmark::State& state) {
    const auto scene = rescorerScene(1000);
    auto rescorer = korvane::speech::testing::rescorerOver(scene.terms, scene.tokenizer);
    rescorer.useBKTree = true;
    rescorer.bkTree = BKTree(scene.terms);
    for (auto _ : state)
        benchmark::DoNotOptimize(rescorer.rescoreWordCentric(
            scene.transcript, scene.words, scene.frames, nullptr, 0.1, 4.5f, 0.5, 0.5f));
}
BENCHMARK(BM_RescorerWordCentricPassThroughATree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
