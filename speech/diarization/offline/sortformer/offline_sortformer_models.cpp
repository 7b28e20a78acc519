#include "speech/diarization/offline/sortformer/offline_sortformer_models.h"

#include <algorithm>
#include <cstring>

#include "core/time/clock.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/model_compiler.h"
#include "speech/asr/private_compile_folder.h"
#include "speech/diarization/offline/internal/dense_float_output.h"
#include "speech/diarization/sortformer/sortformer_error.h"
#include "speech/models/model_hub.h"
#include "speech/models/models_directory.h"
#include "speech/speech_environment.h"
#include "speech/system_info.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

double offlineSortformerSecondsSince(MonotonicTime start) {
    return std::chrono::duration<double>(systemClock().monotonicNow() - start).count();
}

Unexpected<Error> offlineSortformerInferenceFailed(std::string what) {
    return fail(SortformerError::make(SortformerError::Kind::inferenceFailed, std::move(what)).toError());
}

}  // namespace

const AppLogger& OfflineSortformerModels::logger() {
    static const AppLogger* offlineSortformerLogger = new AppLogger("OfflineSortformerModels");
    return *offlineSortformerLogger;
}

OfflineSortformerModels::OfflineSortformerModels(std::shared_ptr<const ml::Model> mainModel,
                                                 double compilationDuration,
                                                 const OfflineSortformerConfig& config)
    : mainModel_(std::move(mainModel)), compilationDuration_(compilationDuration), config_(config) {}

Result<std::shared_ptr<OfflineSortformerModels>> OfflineSortformerModels::make(
    std::shared_ptr<const ml::Model> mainModel, double compilationDuration,
    const OfflineSortformerConfig& config) {
    auto models = std::make_shared<OfflineSortformerModels>(std::move(mainModel), compilationDuration, config);
    auto mel = models->memoryOptimizer_.createAlignedArray(
        {1, config.melFeatures, config.windowMelFrames()}, ml::MultiArrayDataType::Float32);
    if (!mel)
        return fail(mel.error());
    auto length = models->memoryOptimizer_.createAlignedArray({1}, ml::MultiArrayDataType::Int32);
    if (!length)
        return fail(length.error());
    models->melArray_ = *mel;
    models->melLengthArray_ = *length;
    return models;
}

Result<std::vector<float>> OfflineSortformerModels::predict(std::span<const float> mel,
                                                            std::int64_t validFrames) {
    const std::int64_t window = config_.windowMelFrames();
    const std::int64_t bands = config_.melFeatures;
    // Never more frames than the slice holds.
    const std::int64_t available = static_cast<std::int64_t>(mel.size()) / std::max<std::int64_t>(bands, 1);
    const std::int64_t n = std::clamp<std::int64_t>(std::min(validFrames, available), 0, window);
    float* input = melArray_->dataAs<float>();
    for (std::int64_t j = 0; j < bands; ++j) {
        float* row = input + j * window;
        for (std::int64_t i = 0; i < n; ++i)
            row[i] = mel[static_cast<std::size_t>(i * bands + j)];
        std::fill(row + n, row + window, 0.0f);
    }
    melLengthArray_->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(n);

    const ml::DictionaryFeatureProvider provider(
        {{"mel", ml::FeatureValue::fromMultiArray(melArray_)},
         {"mel_length", ml::FeatureValue::fromMultiArray(melLengthArray_)}});
    auto result = mainModel_->prediction(provider);
    if (!result)
        return fail(result.error());
    const auto value = (*result)->featureValue("speaker_preds");
    if (!value || !value->multiArrayValue())
        return offlineSortformerInferenceFailed("Missing speaker_preds");
    const ml::MultiArray& predictions = *value->multiArrayValue();
    // The window's output frames are read from the start of the output; one of another type,
    // layout or a shorter one would be read as the wrong numbers or past its end.
    const std::int64_t needed = config_.windowOutputFrames * config_.numSpeakers;
    if (auto problem = internal::denseFloatOutputProblem(predictions, needed))
        return offlineSortformerInferenceFailed("speaker_preds " + *problem);
    const float* values = predictions.dataAs<float>();
    return std::vector<float>(values, values + predictions.count());
}

Result<std::shared_ptr<OfflineSortformerModels>> OfflineSortformerModels::load(
    const OfflineSortformerConfig& config, const fs::path& modelPath, ml::ComputeUnits computeUnits) {
    const MonotonicTime start = systemClock().monotonicNow();
    fs::path compiled = modelPath;
    if (modelPath.extension() != ".mlmodelc") {
        auto folder = makePrivateCompileFolder("offline-sortformer-compiled");
        if (!folder)
            return fail(folder.error());
        auto made = ml::compileModel(modelPath, *folder);
        if (!made)
            return fail(made.error());
        compiled = *made;
    }
    ml::ModelConfiguration configuration;
    configuration.computeUnits = computeUnits;
    auto model = ml::Model::load(compiled, configuration);
    if (!model)
        return fail(model.error());
    const double elapsed = offlineSortformerSecondsSince(start);
    logger().info("Loaded offline Sortformer model in {:.2f}s (computeUnits={})", elapsed,
                  static_cast<int>(computeUnits));
    return make(std::move(model).value(), elapsed, config);
}

HubResult<std::shared_ptr<OfflineSortformerModels>> OfflineSortformerModels::downloadAndLoad(
    const OfflineSortformerConfig& config, const std::optional<fs::path>& directory,
    ml::ComputeUnits computeUnits, const DownloadProgressHandler& progressHandler,
    const HubContext* context) {
    const MonotonicTime start = systemClock().monotonicNow();
    fs::path root;
    if (directory) {
        root = *directory;
    } else {
        auto paths = speechPaths();
        if (!paths)
            return fail(HubError(paths.error()));
        root = defaultModelsRootDirectory(**paths);
    }
    const std::string name = ModelNames::Sortformer::offlineModelFile(config.precision);
    logger().info("Downloading offline Sortformer model: {}...", name);
    SystemInfoReporter::shared().logOnce(logger());
    auto models = ModelHub::loadModels(Repo::sortformer, {name}, root, computeUnits, name,
                                       DownloadConfig::defaults(), progressHandler,
                                       context ? *context : HubContext{});
    if (!models)
        return fail(models.error());
    const auto found = models->find(name);
    if (found == models->end() || !found->second)
        return fail(HubError(SortformerError::make(SortformerError::Kind::modelLoadFailed,
                                                   "Failed to load offline Sortformer model from HuggingFace")
                                 .toError()));
    const double elapsed = offlineSortformerSecondsSince(start);
    logger().info("Offline Sortformer model loaded from HuggingFace in {:.2f}s", elapsed);
    auto made = make(found->second, elapsed, config);
    if (!made)
        return fail(HubError(made.error()));
    return std::move(made).value();
}

}  // namespace korvane::speech
