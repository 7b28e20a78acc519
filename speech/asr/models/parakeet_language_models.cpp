#include "speech/asr/models/parakeet_language_models.h"

#include <system_error>

#include "core/files/atomic_file.h"
#include "speech/app_logger.h"
#include "speech/asr/models/asr_models_error.h"
#include "speech/asr/models/internal/asr_hub_request.h"
#include "speech/ml/ml_model_configuration_utils.h"

namespace korvane::speech {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;
using platform::ml::ModelConfiguration;

namespace {

bool fileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool offersFp32Encoder(const ParakeetLanguageModelConfig& config) {
    return config.supportsInt8Encoder && config.fp32EncoderFileName.has_value();
}

// The whole file list in one hub request, with the recovery rule of the hub.
HubResult<LoadedModels> loadThroughHub(const ParakeetLanguageModelConfig& config,
                                       const fs::path& folder,
                                       const std::vector<std::string>& names,
                                       ComputeUnits computeUnits,
                                       const DownloadProgressHandler& progressHandler,
                                       const HubContext& context) {
    return internal::sendAsrHubRequest(config.repo, names, folder.parent_path(), computeUnits,
                                       std::nullopt, progressHandler, context);
}

}  // namespace

const std::string& ParakeetLanguageModelConfig::chosenEncoderFileName(bool useInt8Encoder) const {
    if (supportsInt8Encoder && !useInt8Encoder && fp32EncoderFileName)
        return *fp32EncoderFileName;
    return encoderFileName;
}

std::string ParakeetLanguageModelConfig::precisionLabel(bool useInt8Encoder) const {
    if (!supportsInt8Encoder)
        return "default";
    return useInt8Encoder ? "int8" : "fp32";
}

ModelConfiguration ParakeetLanguageModels::defaultConfiguration() {
    return MLModelConfigurationUtils::defaultConfiguration(ComputeUnits::cpuAndNeuralEngine);
}

fs::path ParakeetLanguageModels::defaultCacheDirectory(const ParakeetLanguageModelConfig& config,
                                                       const fs::path& applicationSupport) {
    return MLModelConfigurationUtils::defaultModelsDirectory(applicationSupport, config.repo);
}

bool ParakeetLanguageModels::modelsExist(const ParakeetLanguageModelConfig& config,
                                         const fs::path& folder) {
    if (!fileExists(folder / config.preprocessorFileName) ||
        !fileExists(folder / config.decoderFileName))
        return false;
    const bool encoderPresent =
        fileExists(folder / config.encoderFileName) ||
        (offersFp32Encoder(config) && fileExists(folder / *config.fp32EncoderFileName));
    if (!encoderPresent)
        return false;
    if (config.jointFileName && !fileExists(folder / *config.jointFileName))
        return false;
    return fileExists(folder / config.vocabularyFileName);
}

Result<fs::path> ParakeetLanguageModels::download(const ParakeetLanguageModelConfig& config,
                                                  const fs::path& folder, bool useInt8Encoder,
                                                  bool includeAlternateEncoder, bool force,
                                                  const DownloadProgressHandler& progressHandler,
                                                  const HubContext& context) {
    const AppLogger logger(config.logCategory);
    logger.info("Preparing {} models at: {}", config.displayName, privateValue(folder.string()));
    if (force) {
        std::error_code error;
        if (fs::exists(folder, error)) {
            fs::remove_all(folder, error);
            if (error)
                return fail(
                    Error{"io", "Could not remove " + folder.string() + ": " + error.message()});
        }
    } else if (modelsExist(config, folder)) {
        logger.info("{} models already present at: {}", config.displayName,
                    privateValue(folder.string()));
        return folder;
    }

    std::vector<std::string> names{config.preprocessorFileName, config.decoderFileName,
                                   config.chosenEncoderFileName(useInt8Encoder)};
    if (includeAlternateEncoder && offersFp32Encoder(config))
        names.push_back(useInt8Encoder ? *config.fp32EncoderFileName : config.encoderFileName);
    if (config.jointFileName)
        names.push_back(*config.jointFileName);

    // The models opened here are dropped; opening proves the download is sound.
    auto loaded = loadThroughHub(config, folder, names, ComputeUnits::cpuAndNeuralEngine,
                                 progressHandler, context);
    if (!loaded)
        return fail(loaded.error().toError());
    logger.info("Successfully downloaded {} models", config.displayName);
    return folder;
}

Result<ParakeetLanguageModels> ParakeetLanguageModels::load(
    const ParakeetLanguageModelConfig& config, const fs::path& folder, bool useInt8Encoder,
    std::optional<ModelConfiguration> configuration, const DownloadProgressHandler& progressHandler,
    const HubContext& context) {
    const AppLogger logger(config.logCategory);
    logger.info("Loading {} models from: {}", config.displayName, privateValue(folder.string()));
    ParakeetLanguageModels bundle;
    bundle.configuration = configuration.value_or(defaultConfiguration());
    bundle.blankId = config.blankId;

    const std::string& encoderFile = config.chosenEncoderFileName(useInt8Encoder);
    std::vector<std::string> names{config.preprocessorFileName, encoderFile,
                                   config.decoderFileName};
    if (config.jointFileName)
        names.push_back(*config.jointFileName);
    auto loaded = loadThroughHub(config, folder, names, bundle.configuration.computeUnits,
                                 progressHandler, context);
    if (!loaded)
        return fail(loaded.error().toError());
    const auto model = [&](const std::string& name) -> std::shared_ptr<platform::ml::Model> {
        const auto it = loaded->find(name);
        return it == loaded->end() ? nullptr : it->second;
    };
    bundle.preprocessor = model(config.preprocessorFileName);
    bundle.encoder = model(encoderFile);
    bundle.decoder = model(config.decoderFileName);
    if (!bundle.preprocessor || !bundle.encoder || !bundle.decoder)
        return fail(AsrModelsError::loadingFailed("Failed to load " + config.displayName +
                                                  " models (preprocessor, encoder, or decoder "
                                                  "missing)")
                        .toError());
    if (config.jointFileName) {
        bundle.joint = model(*config.jointFileName);
        if (!bundle.joint)
            return fail(AsrModelsError::loadingFailed("Failed to load " + config.displayName +
                                                      " joint model")
                            .toError());
    }
    logger.info("Loaded preprocessor, encoder ({}), decoder{}",
                config.precisionLabel(useInt8Encoder), (bundle.joint ? ", and joint" : ""));

    auto vocabulary = loadVocabulary(config, folder);
    if (!vocabulary)
        return fail(vocabulary.error());
    bundle.vocabulary = std::move(vocabulary).value();
    logger.info("Successfully loaded {} models with {} tokens", config.displayName,
                bundle.vocabulary.size());
    return bundle;
}

Result<ParakeetLanguageModels> ParakeetLanguageModels::downloadAndLoad(
    const ParakeetLanguageModelConfig& config, const fs::path& folder, bool useInt8Encoder,
    std::optional<ModelConfiguration> configuration, const DownloadProgressHandler& progressHandler,
    const HubContext& context) {
    auto target = download(config, folder, useInt8Encoder, false, false, progressHandler, context);
    if (!target)
        return fail(target.error());
    return load(config, target.value(), useInt8Encoder, std::move(configuration), progressHandler,
                context);
}

Result<TokenVocabulary> ParakeetLanguageModels::loadVocabulary(
    const ParakeetLanguageModelConfig& config, const fs::path& folder) {
    const fs::path file = folder / config.vocabularyFileName;
    if (!fileExists(file))
        return fail(AsrModelsError::modelNotFound("vocab.json", file).toError());
    auto text = readFile(file);
    if (!text)
        return fail(text.error());
    auto vocabulary = parseVocabularyJson(text.value());
    if (!vocabulary)
        return fail(AsrModelsError::loadingFailed(
                        "Failed to parse vocab.json - expected array or dictionary format")
                        .toError());
    AppLogger(config.logCategory)
        .info("Loaded {} vocabulary with {} tokens from {}", config.displayName, vocabulary->size(),
              privateValue(file.string()));
    return std::move(vocabulary).value();
}

}  // namespace korvane::speech
