#include "speech/asr/canary/canary_models.h"

#include <system_error>

#include "platform/files/paths.h"
#include "platform/ml/model.h"
#include "platform/ml/model_compiler.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_multilingual/nemotron_multilingual_tokenizer.h"
#include "speech/asr/private_compile_folder.h"
#include "speech/hub/download_config.h"
#include "speech/hub/hub_http.h"
#include "speech/models/model_names_asr.h"
#include "speech/models/models_directory.h"
#include "speech/models/repo.h"
#include "speech/models/repo_download.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

const AppLogger& canaryModelsLogger() {
    static const AppLogger logger("CanaryModels");
    return logger;
}

bool canaryEntryExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Result<fs::path> canaryModelsRoot(const std::optional<fs::path>& modelsRoot) {
    if (modelsRoot)
        return *modelsRoot;
    auto paths = speechPaths();
    if (!paths)
        return fail(paths.error());
    fs::path root = defaultModelsRootDirectory(**paths);
    // A relative root would put the bundle wherever the process happens to run.
    if (root.empty() || !root.is_absolute())
        return fail("models.no-folder", "There is no folder to keep speech models in.");
    return root;
}

ml::ModelConfiguration canaryConfiguration(ml::ComputeUnits units) {
    ml::ModelConfiguration configuration;
    configuration.computeUnits = units;
    return configuration;
}

}  // namespace

fs::path CanaryModels::folderIn(const fs::path& modelsRoot) {
    return modelsRoot / fs::path(folderName(Repo::canary1bV2));
}

bool CanaryModels::modelsExist(const fs::path& folder, CanaryPrecision precision) {
    for (const std::string& name : ModelNames::Canary::requiredModels(precision)) {
        if (!canaryEntryExists(folder / name))
            return false;
    }
    return true;
}

ml::ComputeUnits CanaryModels::encoderDecoderComputeUnits(CanaryPrecision precision) {
    return precision == CanaryPrecision::int8 ? ml::ComputeUnits::cpuOnly
                                              : ml::ComputeUnits::cpuAndNeuralEngine;
}

Result<fs::path> CanaryModels::download(CanaryPrecision precision, bool force,
                                        const DownloadProgressHandler& progressHandler,
                                        const std::optional<fs::path>& modelsRoot,
                                        const HubContext& context) {
    auto root = canaryModelsRoot(modelsRoot);
    if (!root)
        return fail(root.error());
    const fs::path folder = folderIn(*root);
    if (force) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    } else if (modelsExist(folder, precision)) {
        canaryModelsLogger().info("Canary models already present at: {}",
                                  privateValue(folder.string()));
        return folder;
    }
    canaryModelsLogger().info("Downloading Canary models ({}) from HuggingFace...",
                              rawValue(precision));
    auto fetched = ModelHub::downloadRepo(Repo::canary1bV2, *root, rawValue(precision), {},
                                          DownloadConfig::defaults(), progressHandler, context);
    if (!fetched)
        return fail(fetched.error().toError());
    canaryModelsLogger().info("Successfully downloaded Canary models");
    return folder;
}

Result<std::shared_ptr<const ml::Model>> CanaryModels::loadModel(
    std::string_view baseName, const fs::path& folder,
    const ml::ModelConfiguration& configuration) {
    fs::path compiled = folder / (std::string(baseName) + ".mlmodelc");
    if (!canaryEntryExists(compiled)) {
        const fs::path package = folder / (std::string(baseName) + ".mlpackage");
        if (!canaryEntryExists(package)) {
            return fail(
                ASRError::processingFailed("Canary model not found: " + std::string(baseName))
                    .toError());
        }
        // The compiled copy stays in the private folder: a later load compiles again.
        auto temporary = makePrivateCompileFolder("canary-compile");
        if (!temporary)
            return fail(temporary.error());
        auto made = ml::compileModel(package, *temporary);
        if (!made)
            return fail(made.error());
        compiled = *made;
    }
    auto model = ml::Model::load(compiled, configuration);
    if (!model)
        return fail(model.error());
    return std::shared_ptr<const ml::Model>(std::move(*model));
}

Result<CanaryModels> CanaryModels::load(const fs::path& folder, CanaryPrecision precision) {
    const auto preprocessorConfiguration = canaryConfiguration(ml::ComputeUnits::cpuOnly);
    const auto encoderConfiguration = canaryConfiguration(encoderDecoderComputeUnits(precision));
    const auto projectionConfiguration = canaryConfiguration(ml::ComputeUnits::cpuAndNeuralEngine);
    const std::string encoderName = ModelNames::Canary::encoderFile(precision);
    const std::string decoderName = ModelNames::Canary::decoderFile(precision);

    CanaryModels models;
    auto preprocessor = loadModel("Preprocessor", folder, preprocessorConfiguration);
    if (!preprocessor)
        return fail(preprocessor.error());
    models.preprocessor = *preprocessor;
    auto encoder = loadModel(fs::path(encoderName).stem().string(), folder, encoderConfiguration);
    if (!encoder)
        return fail(encoder.error());
    models.encoder = *encoder;
    auto decoder = loadModel(fs::path(decoderName).stem().string(), folder, encoderConfiguration);
    if (!decoder)
        return fail(decoder.error());
    models.decoder = *decoder;
    auto projection = loadModel("Projection", folder, projectionConfiguration);
    if (!projection)
        return fail(projection.error());
    models.projection = *projection;
    auto tokenizer = Tokenizer::fromFile(folder / ModelNames::Canary::vocabulary);
    if (!tokenizer)
        return fail(tokenizer.error());
    models.tokenizer = std::make_shared<const Tokenizer>(std::move(*tokenizer));
    canaryModelsLogger().info("Loaded Canary (encoder/decoder: {})", rawValue(precision));
    return models;
}

Result<CanaryModels> CanaryModels::downloadAndLoad(CanaryPrecision precision,
                                                   const DownloadProgressHandler& progressHandler,
                                                   const std::optional<fs::path>& modelsRoot,
                                                   const HubContext& context) {
    auto folder = download(precision, false, progressHandler, modelsRoot, context);
    if (!folder)
        return fail(folder.error());
    return load(*folder, precision);
}

}  // namespace korvane::speech
