#include "speech/asr/models/asr_models.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "core/text/ascii_text.h"
#include "core/files/atomic_file.h"
#include "speech/ml/ml_model_configuration_utils.h"
#include "speech/models/model_names_asr.h"

namespace korvane::speech {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;
using platform::ml::ModelConfiguration;

namespace {

bool itemExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

const AppLogger& AsrModels::logger() {
    static const AppLogger instance("AsrModels");
    return instance;
}

const ModelFileSet& AsrModels::requiredModels() {
    return ModelNames::ASR::requiredModelsV2();
}

ModelFileSet AsrModels::requiredModelNames(AsrModelVersion version,
                                           ParakeetEncoderPrecision encoderPrecision) {
    const AsrModelFileNames names = fileNames(version, encoderPrecision);
    ModelFileSet set{std::string(preprocessorFile), names.decoder, names.joint};
    if (names.encoder)
        set.insert(*names.encoder);
    return set;
}

fs::path AsrModels::defaultCacheDirectory(AsrModelVersion version,
                                          const fs::path& applicationSupport) {
    return MLModelConfigurationUtils::defaultModelsDirectory(applicationSupport, repo(version));
}

bool AsrModels::exists(const fs::path& folder, AsrModelVersion version,
                       ParakeetEncoderPrecision encoderPrecision) {
    const fs::path versionFolder = folder.parent_path() / fs::path(localFolderName(version));
    for (const std::string& name : requiredModelNames(version, encoderPrecision)) {
        if (!itemExists(versionFolder / name))
            return false;
    }
    return itemExists(versionFolder / fileNames(version, encoderPrecision).vocabulary);
}

AsrModelVersion AsrModels::versionFromPath(const fs::path& folder) {
    const std::string path = asciiLowercased(folder.string());
    constexpr std::array order{AsrModelVersion::tdtCtc110m, AsrModelVersion::v2,
                               AsrModelVersion::v3,         AsrModelVersion::redux,
                               AsrModelVersion::ultra,      AsrModelVersion::tdtJa};
    for (const AsrModelVersion version : order) {
        if (path.find(asciiLowercased(localFolderName(version))) != std::string::npos)
            return version;
    }
    return AsrModelVersion::v3;
}

bool AsrModels::modelsExist(const fs::path& folder) {
    return exists(folder, versionFromPath(folder), ParakeetEncoderPrecision::int8);
}

bool AsrModels::isModelValid(AsrModelVersion version, ParakeetEncoderPrecision encoderPrecision,
                             const fs::path& applicationSupport) {
    const fs::path folder = defaultCacheDirectory(version, applicationSupport);
    if (!exists(folder, version, encoderPrecision)) {
        logger().info("Model validation failed: model files not found");
        return false;
    }
    ModelConfiguration configuration;
    configuration.computeUnits = ComputeUnits::cpuOnly;
    const fs::path versionFolder = folder.parent_path() / fs::path(localFolderName(version));
    const AsrModelFileNames names = fileNames(version, encoderPrecision);
    std::vector<std::pair<std::string, std::string>> checks{
        {"Preprocessor", std::string(preprocessorFile)}};
    if (names.encoder)
        checks.emplace_back("Encoder", *names.encoder);
    checks.emplace_back("Decoder", names.decoder);
    checks.emplace_back("Joint", names.joint);
    for (const auto& [label, file] : checks) {
        // Each model is released as soon as it has opened.
        auto model = platform::ml::Model::load(versionFolder / file, configuration);
        if (!model) {
            logger().error("Model validation failed: {} - {}", label,
                           privateValue(model.error().message));
            return false;
        }
    }
    return true;
}

Result<TokenVocabulary, AsrModelsError> AsrModels::loadVocabulary(const fs::path& file) {
    const std::string fileName = file.filename().string();
    if (!itemExists(file)) {
        logger().warning(
            "Vocabulary file not found at {}. Please ensure the vocab file is downloaded with the "
            "models.",
            privateValue(file.string()));
        return fail(AsrModelsError::modelNotFound(fileName, file));
    }
    auto text = readFile(file);
    if (!text) {
        logger().error("Failed to load or parse vocabulary file at {}: {}",
                       privateValue(file.string()), privateValue(text.error().message));
        return fail(AsrModelsError::loadingFailed("Vocabulary parsing failed"));
    }
    auto vocabulary = parseVocabularyJson(text.value());
    if (!vocabulary) {
        if (vocabulary.error() == VocabularyParseFailure::unexpectedShape)
            return fail(AsrModelsError::loadingFailed("Vocabulary file has unexpected format"));
        logger().error("Failed to load or parse vocabulary file at {}: the file is not valid JSON",
                       privateValue(file.string()));
        return fail(AsrModelsError::loadingFailed("Vocabulary parsing failed"));
    }
    logger().info("Loaded vocabulary with {} tokens from {}", vocabulary->size(),
                  privateValue(file.string()));
    return std::move(vocabulary).value();
}

Result<TokenVocabulary, AsrModelsError> AsrModels::loadVocabulary(AsrModelVersion version,
                                                                  const fs::path& directory) {
    const fs::path file = directory.parent_path() / fs::path(localFolderName(version)) /
                          fileNames(version).vocabulary;
    return loadVocabulary(file);
}

ModelConfiguration AsrModels::defaultConfiguration(bool allowLowPrecisionAccumulationOnGPU,
                                                   const Environment& environment) {
    const bool onCi = environment && environment("CI").has_value();
    ModelConfiguration configuration = MLModelConfigurationUtils::defaultConfiguration(
        onCi ? ComputeUnits::cpuOnly : ComputeUnits::cpuAndNeuralEngine);
    configuration.allowLowPrecisionAccumulationOnGPU = allowLowPrecisionAccumulationOnGPU;
    return configuration;
}

ModelConfiguration AsrModels::loadingConfiguration() {
    return MLModelConfigurationUtils::defaultConfiguration(ComputeUnits::cpuAndNeuralEngine);
}

platform::ml::PredictionOptions AsrModels::optimizedPredictionOptions() {
    return platform::ml::PredictionOptions{};
}

ComputeUnits AsrModels::computeUnitsFor(std::string_view fileName, AsrModelVersion version,
                                        const ModelConfiguration& configuration,
                                        std::optional<ComputeUnits> encoderUnits) {
    if (fileName == preprocessorFile)
        return hasFusedEncoder(version) ? configuration.computeUnits : ComputeUnits::cpuOnly;
    // The encoder file depends on the precision; any of the v3 builds counts.
    const auto encoder = fileNames(version).encoder;
    const bool isEncoder =
        encoder && (fileName == *encoder || (version == AsrModelVersion::v3 &&
                                             (fileName == ModelNames::ASR::encoderV2File ||
                                              fileName == ModelNames::ASR::encoderInt4File)));
    if (isEncoder)
        return encoderUnits.value_or(configuration.computeUnits);
    return configuration.computeUnits;
}

}  // namespace korvane::speech
