#include "speech/asr/vocabulary/ctc_models.h"

#include <system_error>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "platform/files/paths.h"
#include "platform/ml/model.h"
#include "platform/ml/model_compiler.h"
#include "speech/asr/models/asr_models_error.h"
#include "speech/asr/models/vocabulary_json.h"
#include "speech/asr/private_compile_folder.h"
#include "speech/models/model_hub.h"
#include "speech/models/model_names.h"
#include "speech/models/models_directory.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

const std::vector<std::string>& ctcModelFileNames() {
    static const std::vector<std::string> names{std::string(ModelNames::CTC::melSpectrogramFile),
                                                std::string(ModelNames::CTC::audioEncoderFile)};
    return names;
}

HubContext ctcHubContext(const HubContext* context) {
    return context ? *context : HubContext{};
}

// One model opened from the folder itself; a model that fails to open is compiled again into a
// new private temporary folder and opened from there.
Result<std::shared_ptr<const ml::Model>> ctcLoadDirectModel(const fs::path& folder,
                                                            const std::string& name,
                                                            const ml::ModelConfiguration& config) {
    const fs::path file = folder / (name + ".mlmodelc");
    std::error_code code;
    if (!fs::exists(file, code))
        return fail(AsrModelsError::modelNotFound(name, file).toError());
    auto opened = ml::Model::load(file, config);
    if (opened) {
        CtcModels::logger().info("Loaded {} directly from: {}", name, privateValue(file.string()));
        return std::shared_ptr<const ml::Model>(std::move(opened).value());
    }
    CtcModels::logger().info("Direct load failed, attempting compilation...");
    auto output = makePrivateCompileFolder("ctc-compiled");
    if (!output)
        return fail(output.error());
    auto compiled = ml::compileModel(file, *output);
    if (!compiled)
        return fail(compiled.error());
    auto reopened = ml::Model::load(*compiled, config);
    if (!reopened)
        return fail(reopened.error());
    return std::shared_ptr<const ml::Model>(std::move(reopened).value());
}

}  // namespace

const AppLogger& CtcModels::logger() {
    static const AppLogger* ctcLogger = new AppLogger("CtcModels");
    return *ctcLogger;
}

ml::ModelConfiguration CtcModels::modelConfiguration() {
    ml::ModelConfiguration configuration;
    configuration.computeUnits = ml::ComputeUnits::cpuAndNeuralEngine;
    configuration.allowLowPrecisionAccumulationOnGPU = true;
    return configuration;
}

Result<fs::path> CtcModels::defaultCacheDirectory(CtcModelVariant variant) {
    auto paths = speechPaths();
    if (!paths)
        return fail(paths.error());
    return defaultModelsRootDirectory(**paths) / folderName(repo(variant));
}

bool CtcModels::modelsExist(const fs::path& folder) {
    std::error_code code;
    return fs::exists(folder / ModelNames::CTC::melSpectrogramFile, code) &&
           fs::exists(folder / ModelNames::CTC::audioEncoderFile, code) &&
           fs::exists(folder / ModelNames::CTC::vocabulary, code);
}

HubResult<CtcModels> CtcModels::load(const fs::path& folder, CtcModelVariant variant,
                                     const HubContext* context) {
    logger().info("Loading CTC models ({}) from: {}", displayName(variant),
                  privateValue(folder.string()));
    const ml::ModelConfiguration configuration = modelConfiguration();
    // The hub keeps its files in the repository's folder under the root, whatever `folder` is
    // called; the vocabulary is read from `folder`.
    auto models = ModelHub::loadModels(repo(variant), ctcModelFileNames(), folder.parent_path(),
                                       configuration.computeUnits, std::nullopt,
                                       DownloadConfig::defaults(), {}, ctcHubContext(context));
    if (!models)
        return fail(models.error());
    const auto mel = models->find(ctcModelFileNames()[0]);
    const auto encoder = models->find(ctcModelFileNames()[1]);
    if (mel == models->end() || encoder == models->end() || !mel->second || !encoder->second) {
        return fail(HubError(AsrModelsError::loadingFailed(
                                 "Failed to load CTC MelSpectrogram or AudioEncoder models")
                                 .toError()));
    }
    auto vocabulary = loadVocabulary(folder);
    if (!vocabulary)
        return fail(HubError(vocabulary.error()));
    logger().info("Successfully loaded CTC models ({}) and vocabulary", displayName(variant));
    return CtcModels{mel->second, encoder->second, configuration, std::move(vocabulary).value(),
                     variant};
}

HubResult<fs::path> CtcModels::download(const std::optional<fs::path>& folder,
                                        CtcModelVariant variant, bool force,
                                        const HubContext* context) {
    fs::path target;
    if (folder) {
        target = *folder;
    } else {
        auto defaulted = defaultCacheDirectory(variant);
        if (!defaulted)
            return fail(HubError(defaulted.error()));
        target = *defaulted;
    }
    logger().info("Preparing CTC models ({}) at: {}", displayName(variant),
                  privateValue(target.string()));
    std::error_code code;
    if (force) {
        if (fs::exists(target, code)) {
            fs::remove_all(target, code);
            if (code)
                return fail(HubError(
                    Error{"io", "Could not remove " + target.string() + ": " + code.message()}));
        }
    } else if (modelsExist(target)) {
        logger().info("CTC models already present at: {}", privateValue(target.string()));
        return target;
    }
    for (const std::string& name : ctcModelFileNames()) {
        auto loaded = ModelHub::loadModels(repo(variant), {name}, target.parent_path(),
                                           ml::ComputeUnits::cpuAndNeuralEngine, std::nullopt,
                                           DownloadConfig::defaults(), {}, ctcHubContext(context));
        if (!loaded)
            return fail(loaded.error());
    }
    logger().info("Successfully downloaded CTC models ({})", displayName(variant));
    return target;
}

HubResult<CtcModels> CtcModels::downloadAndLoad(const std::optional<fs::path>& folder,
                                                CtcModelVariant variant,
                                                const HubContext* context) {
    auto target = download(folder, variant, false, context);
    if (!target)
        return fail(target.error());
    return load(*target, variant, context);
}

Result<CtcModels> CtcModels::loadDirect(const fs::path& folder, CtcModelVariant variant) {
    logger().info("Loading CTC models directly from: {}", privateValue(folder.string()));
    const ml::ModelConfiguration configuration = modelConfiguration();
    auto mel = ctcLoadDirectModel(folder, "MelSpectrogram", configuration);
    if (!mel)
        return fail(mel.error());
    auto encoder = ctcLoadDirectModel(folder, "AudioEncoder", configuration);
    if (!encoder)
        return fail(encoder.error());
    logger().info("CTC models loaded with computeUnits: {}",
                  ml::computeUnitsName(configuration.computeUnits));
    auto vocabulary = loadVocabulary(folder);
    if (!vocabulary)
        return fail(vocabulary.error());
    logger().info("Successfully loaded CTC models directly ({} vocab tokens)", vocabulary->size());
    return CtcModels{std::move(mel).value(), std::move(encoder).value(), configuration,
                     std::move(vocabulary).value(), variant};
}

Result<TokenVocabulary> CtcModels::loadVocabulary(const fs::path& folder) {
    const fs::path file = folder / ModelNames::CTC::vocabulary;
    std::error_code code;
    if (!fs::exists(file, code))
        return fail(AsrModelsError::modelNotFound("vocab.json", file).toError());
    auto text = readFile(file);
    if (!text)
        return fail(text.error());
    auto json = parseJson(*text);
    if (!json)
        return fail(json.error());
    TokenVocabulary vocabulary;
    bool allTexts = json->is_object();
    if (allTexts) {
        for (const auto& [key, value] : json->items())
            allTexts = allTexts && value.is_string();
    }
    if (allTexts) {
        for (const auto& [key, value] : json->items()) {
            if (const auto id = vocabularyKeyId(key))
                vocabulary[*id] = value.get<std::string>();
        }
    }
    logger().info("Loaded CTC vocabulary with {} tokens from {}", vocabulary.size(),
                  privateValue(file.string()));
    return vocabulary;
}

}  // namespace korvane::speech
