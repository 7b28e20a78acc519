// The option classifier's own share of a call: classify() against the bare prediction of the same
// scripted model with the same inputs (the programs are test programs; their time stands for no
// real model). The difference is the encode step, the input arrays, reading the scores and the
// softmax.

#include <benchmark/benchmark.h>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/quorrel/quorrel_manager.h"
#include "speech/asr/quorrel/testing/tiny_quorrel_model.h"

namespace {

namespace ml = korvane::platform::ml;
using korvane::speech::QuorrelManager;

const std::vector<std::string>& benchOptions() {
    static const std::vector<std::string> options{
        "Send the message now",  "Save it as a draft", "Translate it into French",
        "Correct the grammar",   "Summarise the text", "Turn it into a reminder",
        "Read it back out loud", "Discard the text"};
    return options;
}
constexpr const char* kBenchContext = "Please translate what I just said into French for Marie.";

std::shared_ptr<QuorrelManager> benchManager(const korvane::platform::testing::TempFolder& folder) {
    korvane::speech::testing::registerTinyQuorrelProgram();
    korvane::speech::testing::writeTinyQuorrelFolder(folder.path() / "Quorrel.mlmodelc");
    auto manager = QuorrelManager::load((folder.path() / "Quorrel.mlmodelc").string(),
                                        ml::ComputeUnits::cpuOnly);
    return manager ? *manager : nullptr;
}

void BM_Classify(benchmark::State& state) {
    korvane::platform::testing::TempFolder folder;
    auto manager = benchManager(folder);
    if (!manager) {
        state.SkipWithError("no model");
        return;
    }
    for (auto _ : state) {
        auto result = manager->classify(kBenchContext, benchOptions());
        benchmark::DoNotOptimize(result);
        korvane::speech::testing::clearTinyQuorrelCalls();
    }
}
BENCHMARK(BM_Classify)->Unit(benchmark::kMicrosecond);

void BM_PredictionOnly(benchmark::State& state) {
    korvane::platform::testing::TempFolder folder;
    auto manager = benchManager(folder);
    auto encoded = QuorrelManager::encode(kBenchContext, benchOptions());
    if (!manager || !encoded) {
        state.SkipWithError("no model");
        return;
    }
    const ml::DictionaryFeatureProvider input({
        {"context_ids", ml::FeatureValue::fromMultiArray(
                            *QuorrelManager::makeInt32Array(encoded->contextIds, {1, 224}))},
        {"option_ids", ml::FeatureValue::fromMultiArray(
                           *QuorrelManager::makeInt32Array(encoded->optionIds, {1, 32, 96}))},
        {"option_mask", ml::FeatureValue::fromMultiArray(
                            *QuorrelManager::makeInt32Array(encoded->optionMask, {1, 32}))},
    });
    for (auto _ : state) {
        auto outputs = manager->model().prediction(input);
        benchmark::DoNotOptimize(outputs);
        korvane::speech::testing::clearTinyQuorrelCalls();
    }
}
BENCHMARK(BM_PredictionOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
