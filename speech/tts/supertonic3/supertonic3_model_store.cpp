#include "speech/tts/supertonic3/supertonic3_model_store.h"

#include <fmt/core.h>

#include <chrono>
#include <system_error>

#include "core/files/atomic_file.h"
#include "platform/ml/model.h"
#include "speech/models/model_names_tts.h"
#include "speech/tts/supertonic3/supertonic3_error.h"
#include "speech/tts/supertonic3/supertonic3_resource_downloader.h"

namespace korvane::speech {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

namespace {

// tts.json is a few hundred bytes; a larger file is no configuration.
constexpr std::size_t kSupertonic3ConfigMaximumBytes = 1u << 20;

Error supertonic3NotInitialized() {
    return Supertonic3Error::notInitialized().toError();
}

}  // namespace

Supertonic3ModelStore::Supertonic3ModelStore(std::optional<fs::path> directory,
                                             ComputeUnits computeUnits,
                                             Supertonic3VectorEstimator vectorEstimator,
                                             HubContext context)
    : directory_(std::move(directory)),
      computeUnits_(computeUnits),
      vectorEstimatorOption_(vectorEstimator),
      context_(std::move(context)) {}

Supertonic3ModelStore::~Supertonic3ModelStore() = default;

Result<Supertonic3ModelStore::ModelPointer> Supertonic3ModelStore::loadModel(
    const fs::path& folder, std::string_view name, ComputeUnits units) const {
    const fs::path path = folder / name;
    std::error_code ignored;
    if (!fs::exists(path, ignored))
        return fail(Supertonic3Error::modelFileNotFound(name).toError());
    platform::ml::ModelConfiguration configuration;
    configuration.computeUnits = units;
    auto model = platform::ml::Model::load(path, configuration);
    if (!model)
        return fail(Supertonic3Error::corruptedModel(name, model.error().message).toError());
    logger_.info("Loaded {}", name);
    return std::move(*model);
}

Result<void> Supertonic3ModelStore::loadIfNeeded() {
    std::lock_guard executor(executor_);
    if (textEncoderModel_)
        return {};
    const std::optional<std::string> variant = vectorEstimatorOption_.hubVariant();
    auto folder = Supertonic3ResourceDownloader::ensureModels(
        directory_, variant ? std::optional<std::string_view>(*variant) : std::nullopt, {},
        context_);
    if (!folder)
        return fail(folder.error());
    repoDirectory_ = *folder;

    const fs::path configFile = *folder / ModelNames::Supertonic3::config;
    std::error_code ignored;
    if (fs::exists(configFile, ignored)) {
        auto bytes = readFile(configFile, kSupertonic3ConfigMaximumBytes);
        auto decoded = bytes ? Supertonic3Config::decode(*bytes)
                             : Result<Supertonic3Config>(fail(bytes.error()));
        if (decoded)
            config_ = *decoded;
        else
            logger_.warning("Failed to decode tts.json ({}); using compile-time defaults",
                            decoded.error().message);
    }

    logger_.info("Loading Supertonic-3 models from {}\u2026", privateValue(folder->string()));
    const auto start = std::chrono::steady_clock::now();
    const struct {
        std::string_view name;
        ModelPointer* field;
    } fixed[] = {{ModelNames::Supertonic3::textEncoderFile, &textEncoderModel_},
                 {ModelNames::Supertonic3::durationPredictorFile, &durationPredictorModel_},
                 {ModelNames::Supertonic3::vocoderFile, &vocoderModel_}};
    for (const auto& entry : fixed) {
        auto model = loadModel(*folder, entry.name, computeUnits_);
        if (!model)
            return fail(model.error());
        *entry.field = std::move(*model);
    }
    const bool cpuOnly = computeUnits_ == ComputeUnits::cpuOnly;
    using Kind = Supertonic3VectorEstimator::Kind;
    if (vectorEstimatorOption_.kind != Kind::aneBucketed) {
        const bool quantised = vectorEstimatorOption_.kind == Kind::dynamic;
        const std::string name =
            quantised ? ModelNames::Supertonic3::vectorEstimatorFile(
                            std::nullopt, rawValue(vectorEstimatorOption_.quantization))
                      : std::string(ModelNames::Supertonic3::vectorEstimatorFileName);
        const ComputeUnits units =
            cpuOnly ? ComputeUnits::cpuOnly : (quantised ? ComputeUnits::cpuAndGPU : computeUnits_);
        auto model = loadModel(*folder, name, units);
        if (!model)
            return fail(model.error());
        vectorEstimatorModel_ = std::move(*model);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    logger_.info("Supertonic-3 models loaded in {:.2f}s", seconds);
    return {};
}

Result<Supertonic3ModelStore::ModelPointer> Supertonic3ModelStore::loaded(
    ModelPointer Supertonic3ModelStore::*field) const {
    std::lock_guard executor(executor_);
    if (!(this->*field))
        return fail(supertonic3NotInitialized());
    return this->*field;
}

Result<Supertonic3ModelStore::ModelPointer> Supertonic3ModelStore::textEncoder() const {
    return loaded(&Supertonic3ModelStore::textEncoderModel_);
}

Result<Supertonic3ModelStore::ModelPointer> Supertonic3ModelStore::durationPredictor() const {
    return loaded(&Supertonic3ModelStore::durationPredictorModel_);
}

Result<Supertonic3ModelStore::ModelPointer> Supertonic3ModelStore::vocoder() const {
    return loaded(&Supertonic3ModelStore::vocoderModel_);
}

Result<int> Supertonic3ModelStore::bucket(std::int64_t latentLength) {
    for (const int size : ModelNames::Supertonic3::aneLatentLengths) {
        if (latentLength <= size)
            return size;
    }
    const int largest = ModelNames::Supertonic3::aneLatentLengths.back();
    return fail(
        Supertonic3Error::inferenceFailed(
            "vector_estimator",
            fmt::format("latent length {} exceeds largest fixed-shape bucket {}; use a dynamic "
                        "VectorEstimator",
                        latentLength, largest))
            .toError());
}

Result<Supertonic3ModelStore::VectorEstimatorModel> Supertonic3ModelStore::vectorEstimator(
    std::int64_t latentLength) {
    if (vectorEstimatorOption_.kind != Supertonic3VectorEstimator::Kind::aneBucketed) {
        auto model = loaded(&Supertonic3ModelStore::vectorEstimatorModel_);
        if (!model)
            return fail(model.error());
        return VectorEstimatorModel{std::move(*model), latentLength};
    }
    auto size = bucket(latentLength);
    if (!size)
        return fail(size.error());
    std::lock_guard executor(executor_);
    if (const auto found = bucketModels_.find(*size); found != bucketModels_.end())
        return VectorEstimatorModel{found->second, *size};
    if (!repoDirectory_)
        return fail(supertonic3NotInitialized());
    const ComputeUnits units = computeUnits_ == ComputeUnits::cpuOnly
                                   ? ComputeUnits::cpuOnly
                                   : ComputeUnits::cpuAndNeuralEngine;
    auto model = loadModel(*repoDirectory_,
                           ModelNames::Supertonic3::vectorEstimatorFile(
                               *size, rawValue(vectorEstimatorOption_.quantization)),
                           units);
    if (!model)
        return fail(model.error());
    bucketModels_[*size] = *model;
    return VectorEstimatorModel{std::move(*model), *size};
}

Result<fs::path> Supertonic3ModelStore::modelDirectory() const {
    std::lock_guard executor(executor_);
    if (!repoDirectory_)
        return fail(supertonic3NotInitialized());
    return *repoDirectory_;
}

Result<fs::path> Supertonic3ModelStore::unicodeIndexerURL() const {
    auto folder = modelDirectory();
    if (!folder)
        return folder;
    return *folder / ModelNames::Supertonic3::unicodeIndexer;
}

Supertonic3Config Supertonic3ModelStore::config() const {
    std::lock_guard executor(executor_);
    return config_;
}

void Supertonic3ModelStore::unload() {
    std::lock_guard executor(executor_);
    textEncoderModel_.reset();
    durationPredictorModel_.reset();
    vectorEstimatorModel_.reset();
    bucketModels_.clear();
    vocoderModel_.reset();
}

}  // namespace korvane::speech
