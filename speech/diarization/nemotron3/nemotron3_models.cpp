#include "speech/diarization/nemotron3/nemotron3_models.h"

#include <fmt/core.h>

#include <fstream>
#include <system_error>

#include "core/files/atomic_file.h"
#include "core/text/ascii_text.h"
#include "core/time/clock.h"
#include "platform/files/paths.h"
#include "platform/ml/model.h"
#include "platform/ml/model_compiler.h"
#include "speech/app_logger.h"
#include "speech/asr/private_compile_folder.h"
#include "speech/diarization/nemotron3/nemotron3_error.h"
#include "speech/models/folder_download.h"
#include "speech/models/model_names_diarization.h"
#include "speech/models/models_directory.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

constexpr std::size_t kProjectionBytes = 1024 * 512 * sizeof(float);

const AppLogger& nemotron3ModelsLogger() {
    static const AppLogger* logger = new AppLogger("Nemotron3Models");
    return *logger;
}

double nemotron3SecondsSince(MonotonicTime start) {
    return std::chrono::duration<double>(systemClock().monotonicNow() - start).count();
}

std::optional<std::string> readWholeFile(const fs::path& file) {
    std::error_code code;
    if (!fs::is_regular_file(file, code))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), {}};
}

// Little-endian 32-bit floats of `bytes`, the trailing partial float ignored.
std::vector<float> littleEndianFloats(const std::string& bytes) {
    std::vector<float> values(bytes.size() / sizeof(float));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
    return values;
}

Unexpected<Error> nemotron3LoadFailure(std::string detail) {
    return fail(Nemotron3Error::modelLoadFailed(std::move(detail)).toError());
}

}  // namespace

Nemotron3Models::Nemotron3Models(const Nemotron3Config& config, std::shared_ptr<const ml::Model> model,
                                 std::vector<float> silenceEmbedding,
                                 std::optional<std::vector<float>> preEncodeProjection,
                                 double compilationDuration)
    : config_(config),
      model_(std::move(model)),
      silenceEmbedding_(std::move(silenceEmbedding)),
      preEncodeProjection_(std::move(preEncodeProjection)),
      compilationDuration_(compilationDuration) {}

Result<void> Nemotron3Models::invalidateStaleCache(const fs::path& modelsFolder) {
    std::error_code code;
    if (!fs::exists(modelsFolder, code))
        return {};
    const auto marker = readWholeFile(modelsFolder / std::string(ModelNames::Nemotron3::weightsMarker));
    const std::string release = marker ? std::string(trimmedAscii(*marker)) : std::string();
    if (marker && release == ModelNames::Nemotron3::weightsRelease)
        return {};
    nemotron3ModelsLogger().info("Cached Nemotron 3 models are from {}; replacing with {}.",
                                 marker ? release : std::string("an earlier release"),
                                 ModelNames::Nemotron3::weightsRelease);
    fs::remove_all(modelsFolder, code);
    if (code) {
        return fail("io", fmt::format("Could not delete the stale Nemotron 3 models: {}", code.message()));
    }
    return {};
}

HubResult<std::shared_ptr<Nemotron3Models>> Nemotron3Models::downloadAndLoad(
    const Nemotron3Config& config, const std::optional<fs::path>& directory, ml::ComputeUnits computeUnits,
    const DownloadProgressHandler& progressHandler, const HubContext* context) {
    fs::path base;
    if (directory) {
        base = *directory;
    } else {
        auto paths = speechPaths();
        if (!paths)
            return fail(HubError(paths.error()));
        base = defaultModelsRootDirectory(**paths);
    }
    const fs::path folder = base / folderName(Repo::nemotron3Diarization);
    const std::string relative = std::string(config.modelSubdirectory()) + "/" + config.modelFileName;
    const fs::path location = folder / relative;
    if (auto fresh = invalidateStaleCache(folder); !fresh)
        return fail(HubError(fresh.error()));
    const HubContext hub = context ? *context : HubContext{};
    std::error_code code;
    if (!fs::exists(location / "coremldata.bin", code)) {
        nemotron3ModelsLogger().info("Downloading {} from {}...", relative,
                                     repositoryId(Repo::nemotron3Diarization));
        auto downloaded = ModelHub::downloadFolder(Repo::nemotron3Diarization, relative, folder,
                                                   DownloadConfig::defaults(), progressHandler, {}, hub);
        if (!downloaded)
            return fail(downloaded.error());
    }
    std::vector<std::string> missing;
    std::vector<std::string> weights = {std::string(ModelNames::Nemotron3::silenceEmbedding)};
    if (config.splitGraph)
        weights.emplace_back(ModelNames::Nemotron3::preEncodeProjection);
    for (const auto& name : weights) {
        if (!fs::is_regular_file(folder / name, code))
            missing.push_back(name);
    }
    if (!missing.empty()) {
        auto downloaded = ModelHub::downloadFolder(
            Repo::nemotron3Diarization, "", folder, DownloadConfig::defaults(), {},
            [&](std::string_view path) {
                return std::find(missing.begin(), missing.end(), path) == missing.end();
            },
            hub);
        if (!downloaded)
            return fail(downloaded.error());
    }
    // A marker that cannot be written costs a download next time, nothing more.
    (void)writeFileAtomically(folder / std::string(ModelNames::Nemotron3::weightsMarker),
                              std::string(ModelNames::Nemotron3::weightsRelease) + "\n");
    auto loaded = loadFrom(config, location, folder, computeUnits);
    if (!loaded)
        return fail(HubError(loaded.error()));
    return std::move(loaded).value();
}

Result<std::shared_ptr<Nemotron3Models>> Nemotron3Models::load(const Nemotron3Config& config,
                                                               const fs::path& folder,
                                                               ml::ComputeUnits computeUnits) {
    return loadFrom(config, folder / config.modelFileName, folder, computeUnits);
}

Result<std::shared_ptr<Nemotron3Models>> Nemotron3Models::loadFrom(const Nemotron3Config& config,
                                                                   fs::path location, const fs::path& weights,
                                                                   ml::ComputeUnits computeUnits) {
    const MonotonicTime start = systemClock().monotonicNow();
    std::error_code code;
    if (!fs::exists(location, code)) {
        const fs::path package = fs::path(location).replace_extension(".mlpackage");
        if (!fs::exists(package, code)) {
            return nemotron3LoadFailure(fmt::format("Neither {} nor its .mlpackage found at {}",
                                                    config.modelFileName, location.parent_path().string()));
        }
        auto output = makePrivateCompileFolder("nemotron3-compiled");
        if (!output)
            return fail(output.error());
        auto compiled = ml::compileModel(package, *output);
        if (!compiled)
            return fail(compiled.error());
        location = *compiled;
    }
    ml::ModelConfiguration configuration;
    configuration.computeUnits = computeUnits;
    auto model = ml::Model::load(location, configuration);
    if (!model)
        return fail(model.error());

    const auto silence = readWholeFile(weights / std::string(ModelNames::Nemotron3::silenceEmbedding));
    if (!silence)
        return nemotron3LoadFailure("Missing learnable_sil_emb.bin in " + weights.string());
    std::vector<float> silenceEmbedding = littleEndianFloats(*silence);
    if (static_cast<std::int64_t>(silenceEmbedding.size()) != Nemotron3Config::preEncoderDims) {
        return nemotron3LoadFailure(fmt::format("learnable_sil_emb.bin has {} floats, expected {}",
                                                silenceEmbedding.size(), Nemotron3Config::preEncoderDims));
    }
    std::optional<std::vector<float>> projection;
    if (config.splitGraph) {
        const auto bytes = readWholeFile(weights / std::string(ModelNames::Nemotron3::preEncodeProjection));
        if (!bytes || bytes->size() != kProjectionBytes) {
            return nemotron3LoadFailure(
                "Split-graph mode requires pre_encode_proj_t.bin ([1024,512] fp32) in " + weights.string());
        }
        projection = littleEndianFloats(*bytes);
    }
    const double elapsed = nemotron3SecondsSince(start);
    nemotron3ModelsLogger().info("Loaded Nemotron 3 diarization model in {:.2f}s", elapsed);
    return make(config, std::move(model).value(), std::move(silenceEmbedding), std::move(projection), elapsed);
}

Result<std::shared_ptr<Nemotron3Models>> Nemotron3Models::make(
    const Nemotron3Config& config, std::shared_ptr<const ml::Model> model, std::vector<float> silenceEmbedding,
    std::optional<std::vector<float>> preEncodeProjection, double compilationDuration) {
    if (auto valid = config.validate(); !valid)
        return fail(valid.error());
    auto record = std::make_shared<Nemotron3Models>(config, std::move(model), std::move(silenceEmbedding),
                                                    std::move(preEncodeProjection), compilationDuration);
    if (auto allocated = record->allocate(); !allocated)
        return fail(allocated.error());
    return record;
}

Result<void> Nemotron3Models::allocate() {
    constexpr auto f32 = ml::MultiArrayDataType::Float32;
    constexpr auto i32 = ml::MultiArrayDataType::Int32;
    const std::int64_t d = Nemotron3Config::preEncoderDims;
    const std::int64_t n = Nemotron3Config::numSpeakers;
    const std::int64_t t = config_.sequenceLength();
    const std::int64_t m = config_.chunkFrames();
    const auto aligned = [&](std::vector<std::int64_t> shape, ml::MultiArrayDataType type,
                             std::shared_ptr<ml::MultiArray>& slot) -> Result<void> {
        auto array = memoryOptimizer_.createAlignedArray(shape, type);
        if (!array)
            return fail(array.error());
        slot = *array;
        return {};
    };
    for (auto made : {aligned({1, m * Nemotron3Config::subsamplingFactor, Nemotron3Config::melFeatures}, f32, chunkArray_),
                      aligned({1, config_.spkcacheLen, d}, f32, spkcacheArray_),
                      aligned({1, config_.fifoLen, d}, f32, fifoArray_), aligned({1}, i32, chunkLengthArray_),
                      aligned({1}, i32, spkcacheLengthArray_), aligned({1}, i32, fifoLengthArray_)}) {
        if (!made)
            return made;
    }
    if (config_.splitGraph) {
        if (auto made = aligned({1, t, d}, f32, packedArray_); !made)
            return made;
        auto bias = ml::MultiArray::create({1, 1, 1, t}, f32);
        auto mask = ml::MultiArray::create({1, t, 1}, f32);
        if (!bias || !mask)
            return fail(bias ? mask.error() : bias.error());
        attnBiasArray_ = *bias;
        outputMaskArray_ = *mask;
    }
    // Each backing takes the element type the model declares for its output (16-bit floats when
    // it declares none).
    const auto backing = [&](const char* name, std::vector<std::int64_t> shape) -> Result<std::shared_ptr<ml::MultiArray>> {
        const auto* output = model_->modelDescription().output(name);
        const auto type = output && output->dataType ? *output->dataType : ml::MultiArrayDataType::Float16;
        return ml::MultiArray::create(std::move(shape), type);
    };
    auto preds = backing("speaker_preds", {1, t, n});
    auto hires = backing("speaker_preds_10ms", {1, t * Nemotron3Config::upsampleFactor, n});
    if (!preds || !hires)
        return fail(preds ? hires.error() : preds.error());
    predsBacking_ = *preds;
    hiresBacking_ = *hires;
    options_.outputBackings = {{"speaker_preds", predsBacking_}, {"speaker_preds_10ms", hiresBacking_}};
    if (!config_.splitGraph) {
        auto embs = backing("chunk_pre_encode_embs", {1, m, d});
        if (!embs)
            return fail(embs.error());
        embsBacking_ = *embs;
        options_.outputBackings.emplace("chunk_pre_encode_embs", embsBacking_);
    }
    return {};
}

}  // namespace korvane::speech
