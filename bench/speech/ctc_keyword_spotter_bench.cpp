// The keyword spotter's own share of spotting terms in 15 s of audio: the whole call against the
// two bare predictions of the same scripted models (test programs; their time stands for no real
// model). The difference is writing the audio, reading the CTC output, the log-softmax of every
// frame and one alignment per term. Spotting 10, 100 and 1,000 terms in one 15 s window's
// log-probabilities (188 frames of 1,025) is held to 5, 50 and 500 ms.

#include <benchmark/benchmark.h>

#include <optional>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/float16.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/vocabulary/ctc_keyword_spotter.h"
#include "speech/asr/vocabulary/testing/tiny_ctc_models.h"

namespace {

namespace ml = korvane::platform::ml;
namespace testing = korvane::speech::testing;
using korvane::speech::CtcKeywordSpotter;
using korvane::speech::CtcModels;

std::optional<CtcModels> benchCtcModels(const korvane::platform::testing::TempFolder& folder) {
    testing::registerTinyCtcPrograms();
    testing::writeTinyCtcFolder(folder.path(), testing::tinyCtcTokenizerJson({}));
    auto models = CtcModels::loadDirect(folder.path(), korvane::speech::CtcModelVariant::ctc110m);
    if (!models)
        return std::nullopt;
    return *models;
}

// The spotter over the scripted models, or none with the benchmark marked skipped.
std::optional<CtcKeywordSpotter> benchSpotter(const korvane::platform::testing::TempFolder& folder,
                                              benchmark::State& state) {
    auto models = benchCtcModels(folder);
    if (!models) {
        state.SkipWithError("no models");
        return std::nullopt;
    }
    return CtcKeywordSpotter(*models, 1024);
}

std::vector<float> benchCtcAudio() {
    std::vector<std::int64_t> tokens(testing::kTinyCtcFrames, -1);
    for (std::size_t f = 5; f < tokens.size(); f += 9)
        tokens[f] = static_cast<std::int64_t>(f % 40);
    return testing::tinyCtcAudio(tokens, 240000);
}

korvane::speech::CustomVocabularyContext benchVocabulary(int terms) {
    korvane::speech::CustomVocabularyContext vocabulary;
    for (int i = 0; i < terms; ++i) {
        korvane::speech::CustomVocabularyTerm term;
        term.text = "term " + std::to_string(i);
        term.ctcTokenIds = std::vector<std::int64_t>{i % 40, (i + 3) % 40, (i + 7) % 40};
        vocabulary.terms.push_back(term);
    }
    return vocabulary;
}

void BM_SpotTerms(benchmark::State& state) {
    korvane::platform::testing::TempFolder folder;
    const auto spotter = benchSpotter(folder, state);
    if (!spotter)
        return;
    const auto audio = benchCtcAudio();
    const auto vocabulary = benchVocabulary(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto result = spotter->spotKeywordsWithLogProbs(audio, vocabulary, -5.0f);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SpotTerms)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_SpotKeywordsInOneWindow(benchmark::State& state) {
    korvane::platform::testing::TempFolder folder;
    const auto spotter = benchSpotter(folder, state);
    if (!spotter)
        return;
    auto window = spotter->computeLogProbs(benchCtcAudio());
    if (!window) {
        state.SkipWithError("no log-probabilities");
        return;
    }
    const auto vocabulary = benchVocabulary(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto result = spotter->spotKeywords(window->logProbs, window->frameDuration, vocabulary);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SpotKeywordsInOneWindow)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PredictionsOnly(benchmark::State& state) {
    korvane::platform::testing::TempFolder folder;
    auto models = benchCtcModels(folder);
    if (!models) {
        state.SkipWithError("no models");
        return;
    }
    const auto audio = benchCtcAudio();
    auto array = ml::MultiArray::create({1, 240000}, ml::MultiArrayDataType::Float32);
    std::copy(audio.begin(), audio.end(), (*array)->dataAs<float>());
    auto length = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
    (*length)->dataAs<std::int32_t>()[0] = 240000;
    auto one = ml::MultiArray::create({1, 1, 1, 1}, ml::MultiArrayDataType::Float16);
    (*one)->dataAs<ml::Float16>()[0] = ml::Float16::fromFloat(1.0f);
    const ml::DictionaryFeatureProvider melInput(
        {{"audio", ml::FeatureValue::fromMultiArray(*array)},
         {"audio_length", ml::FeatureValue::fromMultiArray(*length)}});
    for (auto _ : state) {
        auto mel = models->melSpectrogram->prediction(melInput);
        const ml::DictionaryFeatureProvider encoderInput(
            {{"melspectrogram_features", *(*mel)->featureValue("melspectrogram_features")},
             {"mel_length", *(*mel)->featureValue("mel_length")},
             {"input_1", ml::FeatureValue::fromMultiArray(*one)}});
        auto encoded = models->encoder->prediction(encoderInput);
        benchmark::DoNotOptimize(encoded);
    }
}
BENCHMARK(BM_PredictionsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
