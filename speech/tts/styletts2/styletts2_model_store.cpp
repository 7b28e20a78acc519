#include "speech/tts/styletts2/styletts2_model_store.h"

#include <array>
#include <chrono>
#include <system_error>

#include "platform/ml/model.h"
#include "speech/models/model_names_tts.h"
#include "speech/tts/styletts2/styletts2_constants.h"
#include "speech/tts/styletts2/styletts2_error.h"
#include "speech/tts/styletts2/styletts2_resource_downloader.h"

namespace korvane::speech {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

namespace {

struct StyleTts2DefaultBundle {
    std::string_view name;
    ComputeUnits units;
};

// In load order.
constexpr std::array<StyleTts2DefaultBundle, 8> kStyleTts2DefaultBundles{{
    {"text_encoder_fp16.mlmodelc", ComputeUnits::cpuOnly},
    {"bert_fp16.mlmodelc", ComputeUnits::all},
    {"ref_encoder_fp16.mlmodelc", ComputeUnits::cpuAndGPU},
    {"fused_diffusion_sampler_fp16.mlmodelc", ComputeUnits::all},
    {"duration_predictor_fp16.mlmodelc", ComputeUnits::cpuOnly},
    {"fused_f0n_har_source.mlmodelc", ComputeUnits::cpuOnly},
    {"decoder_pre_fp16.mlmodelc", ComputeUnits::cpuAndNeuralEngine},
    {"decoder_upsample_fp16.mlmodelc", ComputeUnits::cpuOnly},
}};

}  // namespace

StyleTTS2ModelStore::StyleTTS2ModelStore(std::optional<fs::path> directory,
                                         ComputeUnits computeUnits, HubContext context)
    : directory_(std::move(directory)), computeUnits_(computeUnits), context_(std::move(context)) {}

StyleTTS2ModelStore::~StyleTTS2ModelStore() = default;

ComputeUnits StyleTTS2ModelStore::unitsFor(std::string_view bundle, ComputeUnits requested) {
    if (requested == ComputeUnits::cpuOnly)
        return ComputeUnits::cpuOnly;
    for (const StyleTts2DefaultBundle& entry : kStyleTts2DefaultBundles) {
        if (entry.name == bundle)
            return entry.units;
    }
    return ComputeUnits::all;
}

Result<StyleTTS2ModelStore::ModelPointer> StyleTTS2ModelStore::loadBundle(
    const fs::path& folder, std::string_view bundle, ComputeUnits units) const {
    const fs::path path = folder / bundle;
    std::error_code ignored;
    if (!fs::exists(path, ignored))
        return fail(StyleTTS2Error::modelFileNotFound(bundle).toError());
    platform::ml::ModelConfiguration configuration;
    configuration.computeUnits = units;
    auto loaded = platform::ml::Model::load(path, configuration);
    if (!loaded)
        return fail(StyleTTS2Error::corruptedModel(bundle, loaded.error().message).toError());
    logger_.info("Loaded {}", bundle);
    return std::move(*loaded);
}

Result<void> StyleTTS2ModelStore::loadIfNeeded() {
    std::lock_guard executor(executor_);
    if (models_.contains(Field::textEncoder))
        return {};
    auto folder = StyleTTS2ResourceDownloader::ensureDefaultModels(directory_, {}, context_);
    if (!folder)
        return fail(folder.error());
    repoDirectory_ = *folder;
    logger_.info("Loading StyleTTS2 models from {}\u2026", privateValue(folder->string()));
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < kStyleTts2DefaultBundles.size(); ++i) {
        const StyleTts2DefaultBundle& bundle = kStyleTts2DefaultBundles[i];
        auto loaded = loadBundle(*folder, bundle.name, unitsFor(bundle.name, computeUnits_));
        if (!loaded)
            return fail(loaded.error());
        models_[static_cast<Field>(i)] = std::move(*loaded);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    logger_.info("StyleTTS2 default models loaded in {:.2f}s", seconds);
    return {};
}

Result<StyleTTS2ModelStore::ModelPointer> StyleTTS2ModelStore::model(Field field) const {
    std::lock_guard executor(executor_);
    const auto found = models_.find(field);
    if (found == models_.end())
        return fail(StyleTTS2Error::notInitialized().toError());
    return found->second;
}

Result<StyleTTS2ModelStore::ModelPointer> StyleTTS2ModelStore::textEncoder() const {
    return model(Field::textEncoder);
}
Result<StyleTTS2ModelStore::ModelPointer> StyleTTS2ModelStore::bert() const {
    return model(Field::bert);
}
Result<StyleTTS2ModelStore::ModelPointer> StyleTTS2ModelStore::refEncoder() const {
    return model(Field::refEncoder);
}
Result<StyleTTS2ModelStore::ModelPointer> StyleTTS2ModelStore::fusedDiffusionSampler() const {
    return model(Field::fusedDiffusionSampler);
}
Result<StyleTTS2ModelStore::ModelPointer> StyleTTS2ModelStore::durationPredictor() const {
    return model(Field::durationPredictor);
}
Result<StyleTTS2ModelStore::ModelPointer> StyleTTS2ModelStore::fusedF0nHarSource() const {
    return model(Field::fusedF0nHarSource);
}
Result<StyleTTS2ModelStore::ModelPointer> StyleTTS2ModelStore::decoderPre() const {
    return model(Field::decoderPre);
}
Result<StyleTTS2ModelStore::ModelPointer> StyleTTS2ModelStore::decoderUpsample() const {
    return model(Field::decoderUpsample);
}

Result<int> StyleTTS2ModelStore::bucket(int tokenCount) {
    for (const int size : StyleTTS2Constants::tokenBuckets) {
        if (tokenCount <= size)
            return size;
    }
    return fail(StyleTTS2Error::noBucketAvailable(tokenCount).toError());
}

Result<int> StyleTTS2ModelStore::tokenLength(int tokenCount) {
    if (tokenCount <= StyleTTS2Constants::baseTokenLength)
        return StyleTTS2Constants::baseTokenLength;
    return bucket(tokenCount);
}

Result<StyleTTS2ModelStore::ModelPointer> StyleTTS2ModelStore::bucketModel(int tokenCount,
                                                                           bool sampler) {
    if (tokenCount <= StyleTTS2Constants::baseTokenLength)
        return model(sampler ? Field::fusedDiffusionSampler : Field::bert);
    auto size = bucket(tokenCount);
    if (!size)
        return fail(size.error());
    std::lock_guard executor(executor_);
    auto& table = sampler ? bucketSamplerModels_ : bucketBertModels_;
    if (const auto found = table.find(*size); found != table.end())
        return found->second;
    if (!repoDirectory_)
        return fail(StyleTTS2Error::notInitialized().toError());
    if (auto ensured = StyleTTS2ResourceDownloader::ensureBucket(*size, *repoDirectory_, context_);
        !ensured)
        return fail(ensured.error());
    const ModelFileSet names = ModelNames::StyleTTS2::bucketModels(*size);
    const std::string wanted = (sampler ? "fused_diffusion_sampler_fp16_t" : "bert_fp16_t") +
                               std::to_string(*size) + ".mlmodelc";
    if (!names.contains(wanted))
        return fail(StyleTTS2Error::noBucketAvailable(tokenCount).toError());
    const ComputeUnits units =
        computeUnits_ == ComputeUnits::cpuOnly ? ComputeUnits::cpuOnly : ComputeUnits::all;
    auto loaded = loadBundle(*repoDirectory_, wanted, units);
    if (!loaded)
        return fail(loaded.error());
    table[*size] = *loaded;
    return std::move(*loaded);
}

Result<StyleTTS2ModelStore::ModelPointer> StyleTTS2ModelStore::bertModel(int tokenCount) {
    return bucketModel(tokenCount, false);
}

Result<StyleTTS2ModelStore::ModelPointer> StyleTTS2ModelStore::samplerModel(int tokenCount) {
    return bucketModel(tokenCount, true);
}

Result<fs::path> StyleTTS2ModelStore::requireRepoDirectory() const {
    std::lock_guard executor(executor_);
    if (!repoDirectory_)
        return fail(StyleTTS2Error::notInitialized().toError());
    return *repoDirectory_;
}

void StyleTTS2ModelStore::unload() {
    std::lock_guard executor(executor_);
    models_.clear();
    bucketBertModels_.clear();
    bucketSamplerModels_.clear();
}

}  // namespace korvane::speech
