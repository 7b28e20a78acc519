#include "speech/diarization/sortformer/sortformer_models.h"

#include <fmt/core.h>

#include "platform/files/paths.h"
#include "platform/ml/model.h"
#include "platform/ml/model_compiler.h"
#include "platform/system/host_info.h"
#include "speech/asr/private_compile_folder.h"
#include "speech/diarization/internal/cache_fifo_chunk_inputs.h"
#include "speech/diarization/internal/model_array_io.h"
#include "speech/diarization/sortformer/sortformer_error.h"
#include "speech/diarization/zero_copy_diarizer_feature_provider.h"
#include "speech/models/model_hub.h"
#include "speech/models/model_names.h"
#include "speech/models/models_directory.h"
#include "speech/speech_environment.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

double sortformerSecondsSince(MonotonicTime start) {
    return std::chrono::duration<double>(systemClock().monotonicNow() - start).count();
}

std::string_view sortformerVariantName(ModelNames::Sortformer::Variant variant) {
    using V = ModelNames::Sortformer::Variant;
    switch (variant) {
        case V::fastV2:
            return "fastV2";
        case V::fastV2_1:
            return "fastV2_1";
        case V::balancedV2:
            return "balancedV2";
        case V::balancedV2_1:
            return "balancedV2_1";
        case V::highContextV2:
            return "highContextV2";
        case V::highContextV2_1:
            return "highContextV2_1";
        case V::efficientV2_1:
            return "efficientV2_1";
    }
    return "unknown";
}

// The first of the names the result holds as an array.
std::shared_ptr<ml::MultiArray> sortformerOutput(const ml::FeatureProvider& result,
                                                 std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const auto value = result.featureValue(name);
        if (value && value->multiArrayValue() && value->multiArrayValue()->count() > 0)
            return value->multiArrayValue();
    }
    return nullptr;
}

Unexpected<Error> missingSortformerOutput(const char* what) {
    return fail(SortformerError::make(SortformerError::Kind::inferenceFailed, what).toError());
}

}  // namespace

const AppLogger& SortformerModels::logger() {
    static const AppLogger* sortformerModelsLogger = new AppLogger("SortformerModels");
    return *sortformerModelsLogger;
}

SortformerModels::SortformerModels(const SortformerConfig& config,
                                   std::shared_ptr<const ml::Model> mainModel,
                                   double compilationDuration)
    : config_(config), mainModel_(std::move(mainModel)), compilationDuration_(compilationDuration) {}

Result<std::shared_ptr<SortformerModels>> SortformerModels::make(
    const SortformerConfig& config, std::shared_ptr<const ml::Model> mainModel,
    double compilationDuration) {
    auto models = std::make_shared<SortformerModels>(config, std::move(mainModel), compilationDuration);
    if (auto allocated = models->allocate(); !allocated)
        return fail(allocated.error());
    return models;
}

Result<void> SortformerModels::allocate() {
    constexpr auto f32 = ml::MultiArrayDataType::Float32;
    constexpr auto i32 = ml::MultiArrayDataType::Int32;
    const std::int64_t d = SortformerConfig::preEncoderDims;
    auto chunk = memoryOptimizer_.createAlignedArray(
        {1, config_.chunkMelFrames(), SortformerConfig::melFeatures}, f32);
    auto fifo = memoryOptimizer_.createAlignedArray({1, config_.fifoLen, d}, f32);
    auto cache = memoryOptimizer_.createAlignedArray({1, config_.spkcacheLen, d}, f32);
    auto chunkLength = memoryOptimizer_.createAlignedArray({1}, i32);
    auto fifoLength = memoryOptimizer_.createAlignedArray({1}, i32);
    auto cacheLength = memoryOptimizer_.createAlignedArray({1}, i32);
    for (const auto* made : {&chunk, &fifo, &cache, &chunkLength, &fifoLength, &cacheLength}) {
        if (!*made)
            return fail(made->error());
    }
    chunkArray_ = *chunk;
    fifoArray_ = *fifo;
    spkcacheArray_ = *cache;
    chunkLengthArray_ = *chunkLength;
    fifoLengthArray_ = *fifoLength;
    spkcacheLengthArray_ = *cacheLength;
    return {};
}

ml::ComputeUnits SortformerModels::defaultComputeUnits(const SortformerConfig& config) {
    using V = ModelNames::Sortformer::Variant;
    const bool large = config.modelVariant &&
                       (*config.modelVariant == V::highContextV2 ||
                        *config.modelVariant == V::highContextV2_1) &&
                       config.precision == ModelNames::Sortformer::ModelPrecision::fp16;
    if (!large)
        return ml::ComputeUnits::all;
    const auto host = speechHostInfo();
    const auto bytes = host ? (*host)->facts().physicalMemoryBytes : std::nullopt;
    if (!bytes)
        return ml::ComputeUnits::all;
    const double gibibytes = static_cast<double>(*bytes) / static_cast<double>(1ull << 30);
    if (gibibytes >= 8.0)
        return ml::ComputeUnits::all;
    logger().warning(
        "Loading large fp16 {} head with .cpuOnly on a computer with {:.1f}GB of memory. Use "
        "SortformerConfig.precision = .palettized for a ~330MB build, or pass computeUnits "
        "explicitly to override.",
        sortformerVariantName(*config.modelVariant), gibibytes);
    return ml::ComputeUnits::cpuOnly;
}

Result<std::shared_ptr<SortformerModels>> SortformerModels::load(
    const SortformerConfig& config, const fs::path& mainModelPath,
    std::optional<ml::ComputeUnits> computeUnits) {
    logger().info("Loading Sortformer models from local paths (combined pipeline mode)");
    const MonotonicTime start = systemClock().monotonicNow();
    logger().info("Compiling main model...");
    fs::path compiled = mainModelPath;
    if (mainModelPath.extension() == ".mlpackage") {
        auto folder = makePrivateCompileFolder("sortformer-compiled");
        if (!folder)
            return fail(folder.error());
        auto made = ml::compileModel(mainModelPath, *folder);
        if (!made)
            return fail(made.error());
        compiled = *made;
    }
    ml::ModelConfiguration configuration;
    configuration.computeUnits = computeUnits.value_or(defaultComputeUnits(config));
    auto model = ml::Model::load(compiled, configuration);
    if (!model)
        return fail(model.error());
    logger().info("Loaded main Sortformer model (computeUnits={})",
                  static_cast<int>(configuration.computeUnits));
    const double seconds = sortformerSecondsSince(start);
    logger().info("Models loaded in {:.2f}s", seconds);
    return make(config, std::move(model).value(), seconds);
}

HubResult<std::shared_ptr<SortformerModels>> SortformerModels::downloadAndLoad(
    const SortformerConfig& config, const std::optional<fs::path>& cacheDirectory,
    std::optional<ml::ComputeUnits> computeUnits, const DownloadProgressHandler& progressHandler,
    const HubContext* context) {
    logger().info("Loading Sortformer models from HuggingFace...");
    const MonotonicTime start = systemClock().monotonicNow();
    fs::path directory;
    if (cacheDirectory) {
        directory = *cacheDirectory;
    } else {
        auto paths = speechPaths();
        if (!paths)
            return fail(HubError(paths.error()));
        directory = defaultModelsRootDirectory(**paths);
    }
    if (!config.modelVariant) {
        return fail(HubError(SortformerError::make(SortformerError::Kind::modelLoadFailed,
                                                   "Unsupported Sortformer configuration")
                                 .toError()));
    }
    const std::string bundle = ModelNames::Sortformer::modelFile(*config.modelVariant, config.precision);
    logger().info("Downloading Sortformer models from HuggingFace from bundle: {}...", bundle);
    const ml::ComputeUnits units = computeUnits.value_or(defaultComputeUnits(config));
    auto models = ModelHub::loadModels(Repo::sortformer, {bundle}, directory, units, bundle,
                                       DownloadConfig::defaults(), progressHandler,
                                       context ? *context : HubContext{});
    if (!models)
        return fail(models.error());
    const auto found = models->find(bundle);
    if (found == models->end() || !found->second) {
        return fail(HubError(SortformerError::make(SortformerError::Kind::modelLoadFailed,
                                                   "Failed to load Sortformer models from HuggingFace")
                                 .toError()));
    }
    const double seconds = sortformerSecondsSince(start);
    logger().info("Sortformer models loaded from HuggingFace in {:.2f}s", seconds);
    auto made = make(config, found->second, seconds);
    if (!made)
        return fail(HubError(made.error()));
    return std::move(made).value();
}

std::optional<SortformerModels::EmbeddedConfig> SortformerModels::embeddedConfig() const {
    const auto& metadata = mainModel_->modelDescription().userMetadata;
    const auto read = [&](const char* key) -> std::optional<std::int64_t> {
        const auto found = metadata.find(key);
        if (found == metadata.end())
            return std::nullopt;
        return StringUtils::decimalInt64(found->second);
    };
    const auto chunk = read("chunk_len");
    const auto left = read("chunk_left_context");
    const auto right = read("chunk_right_context");
    const auto fifo = read("fifo_len");
    const auto cache = read("spkcache_len");
    if (!chunk || !left || !right || !fifo || !cache)
        return std::nullopt;
    return EmbeddedConfig{*chunk, *left, *right, *fifo, *cache};
}

Result<SortformerModels::MainModelOutput> SortformerModels::runMainModel(
    std::span<const float> chunk, std::int64_t chunkLength, std::span<const float> spkcache,
    std::int64_t spkcacheLength, std::span<const float> fifo, std::int64_t fifoLength) {
    const auto provider = internal::writeCacheFifoChunkInputs(
        {chunkArray_, chunkLengthArray_, spkcacheArray_, spkcacheLengthArray_, fifoArray_, fifoLengthArray_},
        {chunk, chunkLength, spkcache, spkcacheLength, fifo, fifoLength});
    auto result = mainModel_->prediction(provider);
    if (!result)
        return fail(result.error());
    const auto predictions = sortformerOutput(**result, {"speaker_preds_out", "speaker_preds"});
    if (!predictions)
        return missingSortformerOutput("Missing speaker_preds or speaker_preds_out");
    const auto lengths =
        sortformerOutput(**result, {"chunk_pre_encoder_lengths_out", "chunk_pre_encoder_lengths"});
    if (!lengths)
        return missingSortformerOutput(
            "Missing chunk_pre_encoder_lengths or chunk_pre_encoder_lengths_out");
    // Float32 under either name first, then the suffixed name in 16-bit floats.
    std::shared_ptr<ml::MultiArray> embeddings;
    for (const char* name : {"chunk_pre_encoder_embs_out", "chunk_pre_encoder_embs"}) {
        const auto value = (*result)->featureValue(name);
        if (!embeddings && value && value->multiArrayValue() &&
            value->multiArrayValue()->dataType() == ml::MultiArrayDataType::Float32)
            embeddings = value->multiArrayValue();
    }
    if (!embeddings) {
        const auto value = (*result)->featureValue("chunk_pre_encoder_embs_out");
        if (value && value->multiArrayValue() &&
            value->multiArrayValue()->dataType() == ml::MultiArrayDataType::Float16)
            embeddings = value->multiArrayValue();
    }
    if (!embeddings)
        return missingSortformerOutput("Missing chunk_pre_encoder_embs_out");
    MainModelOutput output;
    output.predictions = internal::readModelFloats(*predictions);
    output.chunkEmbeddings = internal::readModelFloats(*embeddings);
    output.chunkLength = static_cast<std::int64_t>(lengths->value(0).valueOr(0));
    return output;
}

}  // namespace korvane::speech
