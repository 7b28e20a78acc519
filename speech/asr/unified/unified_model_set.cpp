#include "speech/asr/unified/unified_model_set.h"

#include "speech/hub/download_config.h"
#include "speech/hub/hub_http.h"
#include "speech/models/model_loading.h"
#include "speech/models/model_names_asr.h"
#include "speech/models/models_directory.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

ml::ModelConfiguration defaultUnifiedModelConfiguration() {
    ml::ModelConfiguration configuration;
    configuration.computeUnits = ml::ComputeUnits::cpuAndNeuralEngine;
    configuration.allowLowPrecisionAccumulationOnGPU = true;
    return configuration;
}

Result<void> loadUnifiedModels(const fs::path& folder, std::string_view encoderFile,
                               UnifiedEncoderPrecision precision,
                               const ml::ModelConfiguration& configuration, const AppLogger& logger,
                               UnifiedModels& models) {
    ml::ModelConfiguration encoderConfiguration = configuration;
    if (precision == UnifiedEncoderPrecision::int8 &&
        configuration.computeUnits == ml::ComputeUnits::all) {
        encoderConfiguration = ml::ModelConfiguration{};
        encoderConfiguration.computeUnits = ml::ComputeUnits::cpuAndNeuralEngine;
    }
    ml::ModelConfiguration cpuOnly;
    cpuOnly.computeUnits = ml::ComputeUnits::cpuOnly;

    auto encoder = ml::Model::load(folder / encoderFile, encoderConfiguration);
    if (!encoder) {
        if (precision == UnifiedEncoderPrecision::int8) {
            logger.error(
                "int8 unified encoder failed to load. On some processors it cannot build an "
                "execution plan on any compute unit even from an intact download — retry with "
                "encoder precision fp16. Underlying error: {}",
                encoder.error().message);
        }
        return fail(encoder.error());
    }
    models.encoder = *encoder;
    auto decoder = ml::Model::load(folder / ModelNames::ParakeetUnified::decoderFile, cpuOnly);
    if (!decoder)
        return fail(decoder.error());
    models.decoder = *decoder;
    auto joint = ml::Model::load(folder / ModelNames::ParakeetUnified::jointDecisionFile, cpuOnly);
    if (!joint)
        return fail(joint.error());
    models.jointDecision = *joint;
    auto tokenizer = Tokenizer::fromFile(folder / ModelNames::ParakeetUnified::vocabulary);
    if (!tokenizer)
        return fail(tokenizer.error());
    models.tokenizer = std::make_shared<const Tokenizer>(std::move(*tokenizer));
    return {};
}

Result<void> fetchUnifiedModels(const std::optional<fs::path>& baseFolder,
                                std::string_view encoderFile,
                                std::optional<std::string_view> variant,
                                const DownloadProgressHandler& progressHandler,
                                const HubContext* hub,
                                const std::function<Result<void>(const fs::path&)>& load) {
    fs::path base;
    if (baseFolder) {
        base = *baseFolder;
    } else {
        auto paths = speechPaths();
        if (!paths)
            return fail(paths.error());
        base = defaultModelsRootDirectory(**paths);
    }
    const fs::path folder = base / folderName(Repo::parakeetUnified);
    const ModelFileSet required{std::string(encoderFile),
                                std::string(ModelNames::ParakeetUnified::decoderFile),
                                std::string(ModelNames::ParakeetUnified::jointDecisionFile),
                                std::string(ModelNames::ParakeetUnified::vocabulary)};
    auto loaded = ModelHub::loadWithRecoveryErased(
        Repo::parakeetUnified, required, base, variant, DownloadConfig::defaults(), progressHandler,
        hub ? *hub : HubContext{}, [&]() { return load(folder); });
    if (!loaded)
        return fail(loaded.error().toError());
    return {};
}

}  // namespace korvane::speech
