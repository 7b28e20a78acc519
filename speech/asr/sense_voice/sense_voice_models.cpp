#include "speech/asr/sense_voice/sense_voice_models.h"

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

const AppLogger& senseVoiceModelsLogger() {
    static const AppLogger* logger = new AppLogger("SenseVoiceModels");
    return *logger;
}

}  // namespace

std::string_view rawValue(SenseVoiceEncoderPrecision precision) {
    switch (precision) {
        case SenseVoiceEncoderPrecision::fp16:
            return "fp16";
        case SenseVoiceEncoderPrecision::int8:
            return "int8";
        case SenseVoiceEncoderPrecision::fp32:
            return "fp32";
    }
    return "fp16";
}

std::optional<SenseVoiceEncoderPrecision> senseVoiceEncoderPrecision(std::string_view raw) {
    for (const auto precision : {SenseVoiceEncoderPrecision::fp16, SenseVoiceEncoderPrecision::int8,
                                 SenseVoiceEncoderPrecision::fp32}) {
        if (rawValue(precision) == raw)
            return precision;
    }
    return std::nullopt;
}

std::string_view SenseVoiceModels::encoderName(SenseVoiceEncoderPrecision precision) {
    switch (precision) {
        case SenseVoiceEncoderPrecision::fp16:
            return "SenseVoiceSmall";
        case SenseVoiceEncoderPrecision::int8:
            return "SenseVoiceSmall_int8";
        case SenseVoiceEncoderPrecision::fp32:
            return "SenseVoiceSmall_fp32";
    }
    return "SenseVoiceSmall";
}

ModelFileSet SenseVoiceModels::requiredFiles(SenseVoiceEncoderPrecision precision) {
    return {fmt::format("{}.mlmodelc", preprocessorName),
            fmt::format("{}.mlmodelc", encoderName(precision)),
            std::string(kTokenVocabularyFileName)};
}

fs::path SenseVoiceModels::folder(const fs::path& modelsRoot) {
    return modelsRoot / fs::path(folderName(Repo::senseVoiceSmall));
}

bool SenseVoiceModels::modelsExist(const fs::path& folder, SenseVoiceEncoderPrecision precision) {
    return ModelHub::incompleteModels(requiredFiles(precision), folder).empty();
}

Result<std::shared_ptr<ml::Model>> SenseVoiceModels::loadModel(
    std::string_view name, const fs::path& folder, const ml::ModelConfiguration& configuration) {
    return loadSingleShotModel("SenseVoice", name, folder, configuration);
}

Result<SenseVoiceModels> SenseVoiceModels::load(const fs::path& folder,
                                                SenseVoiceEncoderPrecision precision) {
    const auto preprocessorConfiguration =
        MLModelConfigurationUtils::defaultConfiguration(ml::ComputeUnits::cpuOnly);
    const auto encoderConfiguration = MLModelConfigurationUtils::defaultConfiguration(
        precision == SenseVoiceEncoderPrecision::fp32 ? ml::ComputeUnits::all
                                                      : ml::ComputeUnits::cpuAndNeuralEngine);
    SenseVoiceModels models;
    auto preprocessor = loadModel(preprocessorName, folder, preprocessorConfiguration);
    if (!preprocessor)
        return fail(preprocessor.error());
    models.preprocessor = std::move(*preprocessor);
    auto encoder = loadModel(encoderName(precision), folder, encoderConfiguration);
    if (!encoder)
        return fail(encoder.error());
    models.encoder = std::move(*encoder);
    auto vocabulary = readTokenVocabularyFile(folder);
    if (!vocabulary)
        return fail(vocabulary.error());
    models.vocabulary = std::move(*vocabulary);
    senseVoiceModelsLogger().info("Loaded SenseVoice (encoder: {}, vocab: {})", rawValue(precision),
                                  models.vocabulary.size());
    return models;
}

Result<fs::path> SenseVoiceModels::download(const fs::path& modelsRoot,
                                            SenseVoiceEncoderPrecision precision, bool force,
                                            const DownloadProgressHandler& progressHandler,
                                            const HubContext& context) {
    const SingleShotBundle bundle{"SenseVoice", Repo::senseVoiceSmall, rawValue(precision),
                                  folder(modelsRoot), requiredFiles(precision)};
    return downloadSingleShotBundle(senseVoiceModelsLogger(), bundle, modelsRoot, force,
                                    progressHandler, context);
}

Result<SenseVoiceModels> SenseVoiceModels::downloadAndLoad(
    const fs::path& modelsRoot, SenseVoiceEncoderPrecision precision,
    const DownloadProgressHandler& progressHandler, const HubContext& context) {
    const fs::path target = folder(modelsRoot);
    auto loaded = ModelHub::loadWithRecovery<SenseVoiceModels>(
        Repo::senseVoiceSmall, requiredFiles(precision), modelsRoot, rawValue(precision),
        DownloadConfig::defaults(), progressHandler,
        [&]() -> Result<SenseVoiceModels> { return load(target, precision); }, context);
    if (!loaded)
        return fail(loaded.error().toError());
    return std::move(loaded).value();
}

}  // namespace korvane::speech
