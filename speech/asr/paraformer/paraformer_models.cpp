#include "speech/asr/paraformer/paraformer_models.h"

#include <fmt/core.h>

#include "speech/app_logger.h"
#include "speech/asr/single_shot/single_shot_bundle_download.h"
#include "speech/asr/single_shot/single_shot_model_loading.h"
#include "speech/asr/single_shot/token_vocabulary_file.h"
#include "speech/ml/ml_model_configuration_utils.h"
#include "speech/models/model_cache.h"
#include "speech/models/model_loading.h"
#include "speech/models/repo.h"
#include "speech/models/repo_download.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

const AppLogger& paraformerModelsLogger() {
    static const AppLogger* logger = new AppLogger("ParaformerModels");
    return *logger;
}

}  // namespace

std::string_view rawValue(ParaformerPrecision precision) {
    return precision == ParaformerPrecision::int8 ? "int8" : "fp16";
}

std::optional<ParaformerPrecision> paraformerPrecision(std::string_view raw) {
    if (raw == "fp16")
        return ParaformerPrecision::fp16;
    if (raw == "int8")
        return ParaformerPrecision::int8;
    return std::nullopt;
}

std::string_view ParaformerModels::encoderName(ParaformerPrecision precision) {
    return precision == ParaformerPrecision::int8 ? "ParaformerEncoder_int8" : "ParaformerEncoder";
}

std::string_view ParaformerModels::decoderName(ParaformerPrecision precision) {
    return precision == ParaformerPrecision::int8 ? "ParaformerDecoder_int8" : "ParaformerDecoder";
}

ModelFileSet ParaformerModels::requiredFiles(ParaformerPrecision precision) {
    return {fmt::format("{}.mlmodelc", preprocessorName),
            fmt::format("{}.mlmodelc", encoderName(precision)),
            fmt::format("{}.mlmodelc", cifAlphasName),
            fmt::format("{}.mlmodelc", decoderName(precision)),
            std::string(kTokenVocabularyFileName)};
}

fs::path ParaformerModels::folder(const fs::path& modelsRoot) {
    return modelsRoot / fs::path(folderName(Repo::paraformerLargeZh));
}

bool ParaformerModels::modelsExist(const fs::path& folder, ParaformerPrecision precision) {
    return ModelHub::incompleteModels(requiredFiles(precision), folder).empty();
}

Result<std::shared_ptr<ml::Model>> ParaformerModels::loadModel(
    std::string_view name, const fs::path& folder, const ml::ModelConfiguration& configuration) {
    return loadSingleShotModel("Paraformer", name, folder, configuration);
}

Result<ParaformerModels> ParaformerModels::load(const fs::path& folder,
                                                ParaformerPrecision precision) {
    const auto cpuOnly = MLModelConfigurationUtils::defaultConfiguration(ml::ComputeUnits::cpuOnly);
    const auto neuralEngine =
        MLModelConfigurationUtils::defaultConfiguration(ml::ComputeUnits::cpuAndNeuralEngine);
    ParaformerModels models;
    const std::pair<std::string_view, std::shared_ptr<ml::Model>*> steps[] = {
        {preprocessorName, &models.preprocessor},
        {encoderName(precision), &models.encoder},
        {cifAlphasName, &models.cifAlphas},
        {decoderName(precision), &models.decoder},
    };
    for (const auto& [name, slot] : steps) {
        auto model = loadModel(name, folder, name == preprocessorName ? cpuOnly : neuralEngine);
        if (!model)
            return fail(model.error());
        *slot = std::move(*model);
    }
    auto vocabulary = readTokenVocabularyFile(folder);
    if (!vocabulary)
        return fail(vocabulary.error());
    models.vocabulary = std::move(*vocabulary);
    paraformerModelsLogger().info("Loaded Paraformer (encoder/decoder: {}, vocab: {})",
                                  rawValue(precision), models.vocabulary.size());
    return models;
}

Result<fs::path> ParaformerModels::download(const fs::path& modelsRoot,
                                            ParaformerPrecision precision, bool force,
                                            const DownloadProgressHandler& progressHandler,
                                            const HubContext& context) {
    const SingleShotBundle bundle{"Paraformer", Repo::paraformerLargeZh, std::nullopt,
                                  folder(modelsRoot), requiredFiles(precision)};
    return downloadSingleShotBundle(paraformerModelsLogger(), bundle, modelsRoot, force,
                                    progressHandler, context);
}

Result<ParaformerModels> ParaformerModels::downloadAndLoad(
    const fs::path& modelsRoot, ParaformerPrecision precision,
    const DownloadProgressHandler& progressHandler, const HubContext& context) {
    const fs::path target = folder(modelsRoot);
    auto loaded = ModelHub::loadWithRecovery<ParaformerModels>(
        Repo::paraformerLargeZh, requiredFiles(precision), modelsRoot, std::nullopt,
        DownloadConfig::defaults(), progressHandler,
        [&]() -> Result<ParaformerModels> { return load(target, precision); }, context);
    if (!loaded)
        return fail(loaded.error().toError());
    return std::move(loaded).value();
}

}  // namespace korvane::speech
