// AsrModels: putting a Parakeet version onto disk and into memory, through the model hub's
// cache-aware loading with its recovery, or from a plain local folder.

#include <mutex>
#include <system_error>

#include "core/files/atomic_file.h"
#include "speech/asr/models/asr_models.h"
#include "speech/asr/models/internal/asr_hub_request.h"
#include "speech/models/model_hub.h"

namespace korvane::speech {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;
using platform::ml::Model;
using platform::ml::ModelConfiguration;

namespace {

bool bundleItemExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Unexpected<Error> failWith(const AsrModelsError& error) {
    return fail(error.toError());
}

std::mutex& requestMutex() {
    static std::mutex mutex;
    return mutex;
}

AsrModels::HubModelRequest& requestOverride() {
    static AsrModels::HubModelRequest request;
    return request;
}

// One hub request: the files of one group, opened with one set of compute units.
HubResult<LoadedModels> hubRequest(AsrModelVersion version,
                                   ParakeetEncoderPrecision encoderPrecision,
                                   const std::string& fileName, ComputeUnits computeUnits,
                                   const fs::path& baseFolder,
                                   const AsrModels::ProgressHandler& progressHandler,
                                   const HubContext& context) {
    const auto variant = hubVariant(version, encoderPrecision);
    return internal::sendAsrHubRequest(
        repo(version), {fileName}, baseFolder, computeUnits,
        variant ? std::optional<std::string_view>(*variant) : std::nullopt, progressHandler,
        context);
}

std::shared_ptr<Model> modelNamed(const LoadedModels& models, std::string_view name) {
    const auto it = models.find(name);
    return it == models.end() ? nullptr : it->second;
}

// True when the vocabulary has a piece for every id from 0 up to blankId - 1.
bool coversEveryIdBelow(const TokenVocabulary& vocabulary, std::int64_t blankId) {
    const auto first = vocabulary.lower_bound(0);
    const auto end = vocabulary.lower_bound(blankId);
    return std::distance(first, end) == blankId;
}

}  // namespace

HubResult<LoadedModels> internal::sendAsrHubRequest(
    Repo repo, const std::vector<std::string>& names, const fs::path& modelsRoot,
    ComputeUnits computeUnits, std::optional<std::string_view> variant,
    const DownloadProgressHandler& progressHandler, const HubContext& context) {
    AsrModels::HubModelRequest request;
    {
        std::lock_guard lock(requestMutex());
        request = requestOverride();
    }
    if (request)
        return request(repo, names, modelsRoot, computeUnits, variant, DownloadConfig::defaults(),
                       progressHandler, context);
    return ModelHub::loadModels(repo, names, modelsRoot, computeUnits, variant,
                                DownloadConfig::defaults(), progressHandler, context);
}

void AsrModels::setHubModelRequestForTest(HubModelRequest request) {
    std::lock_guard lock(requestMutex());
    requestOverride() = std::move(request);
}

Result<fs::path> AsrModels::download(const fs::path& folder, bool force, AsrModelVersion version,
                                     ParakeetEncoderPrecision encoderPrecision,
                                     const ProgressHandler& progressHandler,
                                     const HubContext& context) {
    logger().info("Downloading ASR models to: {}", privateValue(folder.string()));
    const fs::path baseFolder = folder.parent_path();
    if (force) {
        std::error_code error;
        if (fs::exists(folder, error)) {
            fs::remove_all(folder, error);
            if (error)
                return fail(
                    Error{"io", "Could not remove " + folder.string() + ": " + error.message()});
        }
    } else if (exists(folder, version, encoderPrecision)) {
        logger().info("ASR models already present at: {}", privateValue(folder.string()));
        return folder;
    }

    const ModelConfiguration configuration = loadingConfiguration();
    const AsrModelFileNames names = fileNames(version, encoderPrecision);
    std::vector<DownloadSpec> specs;
    if (hasFusedEncoder(version)) {
        specs.push_back({std::string(preprocessorFile), configuration.computeUnits});
    } else {
        specs.push_back({std::string(preprocessorFile), ComputeUnits::cpuOnly});
        specs.push_back({*names.encoder, configuration.computeUnits});
    }
    specs.push_back({names.decoder, configuration.computeUnits});
    specs.push_back({names.joint, configuration.computeUnits});

    // The first request brings what the cache lacks; each opens its model once with the units
    // it is later loaded with, so a model that cannot open is found now.
    for (const DownloadSpec& spec : specs) {
        auto loaded = hubRequest(version, encoderPrecision, spec.fileName, spec.computeUnits,
                                 baseFolder, progressHandler, context);
        if (!loaded)
            return fail(loaded.error().toError());
    }
    if (auto vocabulary = ensureVocabulary(version, encoderPrecision, baseFolder, context);
        !vocabulary)
        return fail(vocabulary.error());

    logger().info("Successfully downloaded ASR models");
    return folder;
}

Result<void> AsrModels::ensureVocabulary(AsrModelVersion version,
                                         ParakeetEncoderPrecision encoderPrecision,
                                         const fs::path& baseFolder, const HubContext& context) {
    const std::string fileName = fileNames(version, encoderPrecision).vocabulary;
    const fs::path path = baseFolder / fs::path(localFolderName(version)) / fileName;
    if (bundleItemExists(path))
        return {};
    logger().info("Vocabulary {} missing after model download; fetching directly", fileName);

    // Always the main revision: the vocabulary does not change with a pinned model revision.
    auto url = context.hubRegistry().resolveURL(repositoryId(repo(version)), fileName, "main");
    if (!url)
        return fail(HubError(url.error()).toError());
    auto bytes = ModelHub::fetchFile(url.value(), fileName, 4, 1.0, context);
    if (!bytes)
        return fail(bytes.error().toError());
    if (auto written = writeFileAtomically(path, bytes.value()); !written)
        return fail(written.error());
    logger().info("Downloaded vocabulary {} ({} KB)", fileName, bytes->size() / 1024);
    return {};
}

Result<AsrModels> AsrModels::load(const fs::path& folder,
                                  std::optional<ModelConfiguration> configuration,
                                  AsrModelVersion version,
                                  ParakeetEncoderPrecision encoderPrecision,
                                  std::optional<ComputeUnits> encoderComputeUnits,
                                  const ProgressHandler& progressHandler,
                                  const HubContext& context) {
    logger().info("Loading ASR models from: {}", privateValue(folder.string()));
    AsrModels bundle;
    bundle.configuration = configuration.value_or(loadingConfiguration());
    bundle.version = version;
    const ComputeUnits units = bundle.configuration.computeUnits;
    const fs::path baseFolder = folder.parent_path();
    const AsrModelFileNames names = fileNames(version, encoderPrecision);
    const bool fused = hasFusedEncoder(version);

    std::vector<ModelSpec> frontEnd;
    if (fused) {
        frontEnd.push_back({std::string(preprocessorFile), units});
    } else {
        frontEnd.push_back({std::string(preprocessorFile), ComputeUnits::cpuOnly});
        frontEnd.push_back({*names.encoder, encoderComputeUnits.value_or(units)});
    }
    for (const ModelSpec& spec : frontEnd) {
        auto loaded = hubRequest(version, encoderPrecision, spec.fileName, spec.computeUnits,
                                 baseFolder, progressHandler, context);
        if (!loaded)
            return fail(loaded.error().toError());
        auto model = modelNamed(loaded.value(), spec.fileName);
        if (!model)
            continue;
        (spec.fileName == preprocessorFile ? bundle.preprocessor : bundle.encoder) = model;
        logger().info("Loaded {} with compute units: {}", spec.fileName,
                      platform::ml::describeComputeUnits(spec.computeUnits));
    }
    if (!bundle.preprocessor)
        return failWith(AsrModelsError::loadingFailed("Failed to load preprocessor model"));
    if (!fused && !bundle.encoder)
        return failWith(AsrModelsError::loadingFailed(
            "Failed to load encoder model (required for split frontend)"));

    auto decoder = hubRequest(version, encoderPrecision, names.decoder, units, baseFolder,
                              progressHandler, context);
    if (!decoder)
        return fail(decoder.error().toError());
    bundle.decoder = modelNamed(decoder.value(), names.decoder);
    if (!bundle.decoder)
        return failWith(AsrModelsError::loadingFailed("Failed to load decoder model"));

    auto joint = hubRequest(version, encoderPrecision, names.joint, units, baseFolder,
                            progressHandler, context);
    if (!joint)
        return fail(joint.error().toError());
    bundle.joint = modelNamed(joint.value(), names.joint);
    if (!bundle.joint) {
        std::string message = "Failed to load joint model " + names.joint;
        if (isV3Family(version))
            message += " (required for v3; delete the models directory to force a fresh download)";
        return failWith(AsrModelsError::loadingFailed(message));
    }
    logger().info("Loaded {}", names.joint);

    if (fused) {
        // The CTC head is optional: a local copy first, else its own repository; nothing here
        // fails the load.
        const fs::path local = baseFolder / fs::path(localFolderName(version)) / ctcHeadFile;
        if (bundleItemExists(local)) {
            ModelConfiguration ctcConfiguration;
            ctcConfiguration.computeUnits = units;
            if (auto model = Model::load(local, ctcConfiguration)) {
                bundle.ctcHead = model.value();
                logger().info("[Beta] Loaded CTC head model from local directory");
            } else {
                logger().warning("CTC head model found but failed to load: {}",
                                 privateValue(local.string()));
            }
        }
        if (!bundle.ctcHead) {
            auto loaded = internal::sendAsrHubRequest(Repo::parakeetCtc110m,
                                                      {std::string(ctcHeadFile)}, baseFolder, units,
                                                      std::nullopt, progressHandler, context);
            if (!loaded) {
                logger().warning("CTC head model not available: {}",
                                 privateValue(loaded.error().description()));
            } else if (auto model = modelNamed(loaded.value(), ctcHeadFile)) {
                bundle.ctcHead = model;
                logger().info("[Beta] Loaded CTC head model from HF repo");
            }
        }
    }

    auto vocabulary = loadVocabulary(version, folder);
    if (!vocabulary)
        return failWith(vocabulary.error());
    bundle.vocabulary = std::move(vocabulary).value();
    logger().info("Successfully loaded all ASR models with optimized compute units");
    return bundle;
}

Result<AsrModels> AsrModels::downloadAndLoad(const fs::path& folder,
                                             std::optional<ModelConfiguration> configuration,
                                             AsrModelVersion version,
                                             ParakeetEncoderPrecision encoderPrecision,
                                             std::optional<ComputeUnits> encoderComputeUnits,
                                             const ProgressHandler& progressHandler,
                                             const HubContext& context) {
    auto target = download(folder, false, version, encoderPrecision, progressHandler, context);
    if (!target)
        return fail(target.error());
    return load(target.value(), std::move(configuration), version, encoderPrecision,
                encoderComputeUnits, progressHandler, context);
}

Result<AsrModels> AsrModels::loadFromCache(const fs::path& applicationSupport,
                                           std::optional<ModelConfiguration> configuration,
                                           AsrModelVersion version,
                                           std::optional<ComputeUnits> encoderComputeUnits,
                                           const ProgressHandler& progressHandler,
                                           const HubContext& context) {
    return load(defaultCacheDirectory(version, applicationSupport), std::move(configuration),
                version, ParakeetEncoderPrecision::int8, encoderComputeUnits, progressHandler,
                context);
}

Result<AsrModels> AsrModels::loadV3(const std::optional<fs::path>& folder,
                                    const fs::path& applicationSupport,
                                    std::optional<ModelConfiguration> configuration,
                                    std::optional<ComputeUnits> encoderComputeUnits,
                                    const ProgressHandler& progressHandler,
                                    const HubContext& context) {
    return load(folder.value_or(defaultCacheDirectory(AsrModelVersion::v3, applicationSupport)),
                std::move(configuration), AsrModelVersion::v3, ParakeetEncoderPrecision::int8,
                encoderComputeUnits, progressHandler, context);
}

Result<AsrModels> AsrModels::loadFromDirectory(const fs::path& folder, AsrModelVersion version,
                                               std::optional<ModelConfiguration> configuration,
                                               ParakeetEncoderPrecision encoderPrecision,
                                               std::optional<ComputeUnits> encoderComputeUnits) {
    AsrModels bundle;
    bundle.configuration = configuration.value_or(loadingConfiguration());
    bundle.version = version;
    const ComputeUnits units = bundle.configuration.computeUnits;
    const AsrModelFileNames names = fileNames(version, encoderPrecision);

    auto vocabulary = loadVocabulary(folder / names.vocabulary);
    if (!vocabulary)
        return failWith(vocabulary.error());
    if (vocabulary->empty() || !coversEveryIdBelow(vocabulary.value(), speech::blankId(version)))
        return failWith(AsrModelsError::loadingFailed(
            "Local vocabulary must contain every token before the blank ID"));
    bundle.vocabulary = std::move(vocabulary).value();

    const auto open = [&](std::string_view fileName, ComputeUnits fileUnits,
                          std::shared_ptr<Model>& slot) -> Result<void> {
        auto model = loadModel(fileName, fileUnits, folder, bundle.configuration);
        if (!model)
            return fail(model.error());
        slot = std::move(model).value();
        return {};
    };
    if (names.encoder) {
        if (auto opened = open(*names.encoder, encoderComputeUnits.value_or(units), bundle.encoder);
            !opened)
            return fail(opened.error());
    }
    if (bundleItemExists(folder / ctcHeadFile)) {
        if (auto opened = open(ctcHeadFile, units, bundle.ctcHead); !opened)
            return fail(opened.error());
    }
    const ComputeUnits preprocessorUnits = hasFusedEncoder(version) ? units : ComputeUnits::cpuOnly;
    if (auto opened = open(preprocessorFile, preprocessorUnits, bundle.preprocessor); !opened)
        return fail(opened.error());
    if (auto opened = open(names.decoder, units, bundle.decoder); !opened)
        return fail(opened.error());
    if (auto opened = open(names.joint, units, bundle.joint); !opened)
        return fail(opened.error());
    return bundle;
}

Result<std::shared_ptr<Model>> AsrModels::loadModel(std::string_view fileName,
                                                    ComputeUnits computeUnits,
                                                    const fs::path& folder,
                                                    const ModelConfiguration& configuration) {
    const fs::path path = folder / fileName;
    if (!bundleItemExists(path))
        return fail(AsrModelsError::modelNotFound(std::string(fileName), path).toError());
    ModelConfiguration modelConfiguration;
    modelConfiguration.computeUnits = computeUnits;
    modelConfiguration.allowLowPrecisionAccumulationOnGPU =
        configuration.allowLowPrecisionAccumulationOnGPU;
    return Model::load(path, modelConfiguration);
}

}  // namespace korvane::speech
