// The Chatterbox back ends' host work and the Spanish front end against their speed figures:
// the key/value hand-over of 30 layers x 2 x 2,097,152 values into a decode state (under 150 ms,
// one layer's floats held at a time), the work of one decode step outside the model (guidance,
// alignment analyzer, sampler over 8,194 logits; under 1 ms), the vocoder's 4.32 M noise
// Gaussians (under 150 ms), the Nano top-k and top-p draw over 6,563 logits (under 0.3 ms),
// either tokenizer on a text filling its window (256 and 512 rows; under 1 ms) and the Spanish
// front end on 1,000 words (under 10 ms). Each benchmark reports its budget as `budget_ms`.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ml/model_description.h"
#include "platform/ml/model_state.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/chatterbox/chatterbox_alignment_analyzer.h"
#include "speech/tts/chatterbox/chatterbox_memory_transfer.h"
#include "speech/tts/chatterbox/nano/chatterbox_nano_sampler.h"
#include "speech/tts/chatterbox/nano/chatterbox_nano_tokenizer.h"
#include "speech/tts/chatterbox/chatterbox_random.h"
#include "speech/tts/chatterbox/chatterbox_sampler.h"
#include "speech/tts/chatterbox/chatterbox_tokenizer.h"
#include "speech/tts/spanish/spanish_g2p.h"

namespace {

using namespace korvane::speech;
namespace ml = korvane::platform::ml;

void budget(benchmark::State& state, double milliseconds) {
    state.counters["budget_ms"] = milliseconds;
}

void BM_ChatterboxMemoryHandOver(benchmark::State& state) {
    constexpr int kLayers = 30;
    const std::vector<std::int64_t> layerShape{2, 16, 1024, 64};
    constexpr std::int64_t kPerLayer = 2 * 16 * 1024 * 64;
    auto keys =
        ml::MultiArray::create({kLayers, 2, 16, 1024, 64}, ml::MultiArrayDataType::Float16).value();
    auto values =
        ml::MultiArray::create({kLayers, 2, 16, 1024, 64}, ml::MultiArrayDataType::Float16).value();
    ml::ModelDescription description;
    for (const char* kind : {"kv_k_", "kv_v_"}) {
        for (int i = 0; i < kLayers; ++i) {
            description.states.push_back({.name = kind + std::to_string(i),
                                          .type = ml::FeatureType::state,
                                          .dataType = ml::MultiArrayDataType::Float16,
                                          .shape = layerShape});
        }
    }
    auto decodeState = ml::ModelState::make(description).value();
    for (auto _ : state) {
        auto moved = ChatterboxMemoryTransfer::moveIntoState(*keys, *values, *decodeState, kLayers,
                                                             kPerLayer);
        if (!moved)
            state.SkipWithError(moved.error().message.c_str());
    }
    budget(state, 150);
}
BENCHMARK(BM_ChatterboxMemoryHandOver)->Unit(benchmark::kMillisecond);

void BM_ChatterboxDecodeStepHostWork(benchmark::State& state) {
    constexpr int kVocabulary = 8194;
    std::vector<float> logits(2 * kVocabulary);
    for (std::size_t i = 0; i < logits.size(); ++i)
        logits[i] = static_cast<float>((i * 7919) % 97) / 10.0f;
    const std::vector<std::vector<float>> attention{std::vector<float>(1024, 0.01f)};
    ChatterboxRandom random(1);
    std::vector<std::int64_t> history{6561};
    ChatterboxAlignmentAnalyzer analyzer(34, 34 + 200, 6562);
    std::vector<float> guided(kVocabulary);
    for (auto _ : state) {
        for (int i = 0; i < kVocabulary; ++i)
            guided[static_cast<std::size_t>(i)] =
                logits[static_cast<std::size_t>(i)] +
                0.5f * (logits[static_cast<std::size_t>(i)] - logits[kVocabulary + i]);
        analyzer.step(guided, attention, history.back());
        history.push_back(
            chatterboxSampleToken(guided, history, random, {0.8f, 2.0f, 0.05f, 1.0f}));
        if (history.size() > 1000)
            history.resize(1);
    }
    budget(state, 1);
}
BENCHMARK(BM_ChatterboxDecodeStepHostWork)->Unit(benchmark::kMicrosecond);

void BM_ChatterboxVocoderNoise(benchmark::State& state) {
    std::vector<float> noise(9 * 480000);
    ChatterboxRandom random(3);
    for (auto _ : state) {
        random.fillGaussian(noise);
        benchmark::DoNotOptimize(noise.data());
    }
    budget(state, 150);
}
BENCHMARK(BM_ChatterboxVocoderNoise)->Unit(benchmark::kMillisecond);

void BM_ChatterboxNanoTopKDraw(benchmark::State& state) {
    std::vector<float> source(6563);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<float>((i * 104729) % 1009) / 100.0f;
    std::vector<float> logits;
    const std::vector<std::int64_t> history{12, 40, 400, 4000};
    ChatterboxRandom random(5);
    for (auto _ : state) {
        logits = source;
        benchmark::DoNotOptimize(
            chatterboxNanoSampleToken(logits, history, random, {1000, 0.8f, 0.95f, 1.2f}));
    }
    budget(state, 0.3);
}
BENCHMARK(BM_ChatterboxNanoTopKDraw)->Unit(benchmark::kMicrosecond);

const char* const kWords[] = {"the",    "quick", "brown", "fox",   "jumps", "over",  "lazy", "dog",
                              "speech", "model", "reads", "every", "word",  "aloud", "today"};

std::string englishText(std::size_t words) {
    std::string text;
    for (std::size_t i = 0; i < words; ++i) {
        if (i)
            text += ' ';
        text += kWords[i % std::size(kWords)];
    }
    return text;
}

void BM_ChatterboxGraphemeTokenizerWindow(benchmark::State& state) {
    // Letters and every prefix of the words as merges, so that each word is one id: 110 words
    // and spaces fill the 256-row window beside 34 conditioning rows.
    nlohmann::json vocab = {{"[UNK]", 1}, {".", 2}};
    nlohmann::json merges = nlohmann::json::array();
    int next = 10;
    for (char c = 'a'; c <= 'z'; ++c)
        vocab[std::string(1, c)] = next++;
    for (const char* word : kWords) {
        std::string prefix(1, word[0]);
        for (const char* c = word + 1; *c; ++c) {
            merges.push_back(prefix + " " + std::string(1, *c));
            prefix += *c;
            vocab[prefix] = next++;
        }
    }
    const auto tokenizer =
        ChatterboxTokenizer::parse(nlohmann::json{{"model", {{"vocab", vocab}, {"merges", merges}}},
                                                  {"added_tokens",
                                                   {{{"content", "[en]"}, {"id", 3}},
                                                    {{"content", "[SPACE]"}, {"id", 4}}}}}
                                       .dump())
            .value();
    const std::string text = ChatterboxTokenizer::prepareText(englishText(110));
    for (auto _ : state)
        benchmark::DoNotOptimize(tokenizer->encode(text, "en"));
    state.counters["ids"] = static_cast<double>(tokenizer->encode(text, "en").size());
    budget(state, 1);
}
BENCHMARK(BM_ChatterboxGraphemeTokenizerWindow)->Unit(benchmark::kMicrosecond);

void BM_ChatterboxNanoTokenizerWindow(benchmark::State& state) {
    // The 256 byte characters and every word's prefixes (with and without its leading space) as
    // merges: 470 words fill the 512-row window beside the conditioning rows.
    const auto& bytes = ChatterboxNanoTokenizer::byteCharacters();
    nlohmann::json vocab = nlohmann::json::object();
    std::string merges = "#version: 0.2\n";
    int next = 0;
    for (const auto& character : bytes)
        vocab[character] = next++;
    for (const char* word : kWords) {
        for (const bool spaced : {true, false}) {
            std::string prefix = spaced ? bytes[' '] : std::string(1, word[0]);
            for (const char* c = spaced ? word : word + 1; *c; ++c) {
                merges += prefix + " " + std::string(1, *c) + "\n";
                prefix += *c;
                vocab[prefix] = next++;
            }
        }
    }
    const auto tokenizer = ChatterboxNanoTokenizer::parse(vocab.dump(), merges, "{}").value();
    const std::string text = ChatterboxNanoTokenizer::prepareText(englishText(470));
    for (auto _ : state)
        benchmark::DoNotOptimize(tokenizer->encode(text));
    state.counters["ids"] = static_cast<double>(tokenizer->encode(text).size());
    budget(state, 1);
}
BENCHMARK(BM_ChatterboxNanoTokenizerWindow)->Unit(benchmark::kMicrosecond);

void BM_SpanishFrontEndThousandWords(benchmark::State& state) {
    const char* const words[] = {"el",
                                 "perro",
                                 "de",
                                 "mi",
                                 "amigo",
                                 "corre",
                                 "por",
                                 "la",
                                 "ciudad",
                                 "cuando",
                                 "llueve",
                                 "mucho,",
                                 "pero",
                                 "nunca",
                                 "r\u00E1pidamente",
                                 "ping\u00FCino",
                                 "Uruguay",
                                 "hablar."};
    std::string text;
    for (std::size_t i = 0; i < 1000; ++i) {
        if (i)
            text += ' ';
        text += words[i % std::size(words)];
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(SpanishG2P::phonemize(SpanishG2P::expandNumbers(text, false)));
    budget(state, 10);
}
BENCHMARK(BM_SpanishFrontEndThousandWords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
