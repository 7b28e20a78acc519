#include "speech/diarization/camp_plus_models.h"

#include <stdlib.h>

#include <system_error>

#include "platform/files/paths.h"
#include "platform/ml/model_compiler.h"
#include "speech/asr/asr_error.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

constexpr std::string_view kFolderName = "campplus";

// A new folder only this user can enter, for one compiled package, inside the platform's private
// folder for temporary content.
Result<fs::path> makePrivateTemporaryFolder() {
    auto paths = speechPaths();
    if (!paths)
        return fail(paths.error());
    auto base = (*paths)->temporaryContentFolder();
    if (!base)
        return fail(base.error());
    std::string pattern = (*base / "campplus-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return fail("io", "Could not create a temporary folder for compiling a CAM++ model");
    return fs::path(pattern);
}

}  // namespace

const AppLogger& CampPlusModels::logger() {
    static const AppLogger* campLogger = new AppLogger("CampPlusModels");
    return *campLogger;
}

bool CampPlusModels::modelsExist(const fs::path& folder) {
    std::error_code error;
    return fs::exists(folder / (std::string(preprocessorName) + ".mlmodelc"), error) &&
           fs::exists(folder / (std::string(modelName) + ".mlmodelc"), error);
}

HubResult<fs::path> CampPlusModels::download(const fs::path& modelsRoot, bool force,
                                             const DownloadProgressHandler& progressHandler,
                                             const HubContext& context) {
    const fs::path folder = modelsRoot / kFolderName;
    if (force) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    } else if (modelsExist(folder)) {
        logger().info("CAM++ models already present at: {}", privateValue(folder.string()));
        return folder;
    }
    logger().info("Downloading CAM++ models from HuggingFace...");
    if (auto done = ModelHub::downloadRepo(Repo::campPlus, modelsRoot, std::nullopt, {},
                                           DownloadConfig::defaults(), progressHandler, context);
        !done) {
        return fail(done.error());
    }
    return folder;
}

HubResult<CampPlusModels> CampPlusModels::downloadAndLoad(
    const fs::path& modelsRoot, const DownloadProgressHandler& progressHandler,
    const HubContext& context) {
    auto folder = download(modelsRoot, false, progressHandler, context);
    if (!folder)
        return fail(folder.error());
    auto models = load(*folder);
    if (!models)
        return fail(HubError(models.error()));
    return std::move(models).value();
}

Result<CampPlusModels> CampPlusModels::load(const fs::path& folder) {
    ml::ModelConfiguration preprocessorConfiguration;
    preprocessorConfiguration.computeUnits = ml::ComputeUnits::cpuOnly;
    ml::ModelConfiguration modelConfiguration;
    modelConfiguration.computeUnits = ml::ComputeUnits::cpuAndGPU;

    auto preprocessor = loadModel(preprocessorName, folder, preprocessorConfiguration);
    if (!preprocessor)
        return fail(preprocessor.error());
    auto model = loadModel(modelName, folder, modelConfiguration);
    if (!model)
        return fail(model.error());
    logger().info("Loaded CAM++ speaker-embedding models");
    return CampPlusModels{std::move(preprocessor).value(), std::move(model).value()};
}

Result<std::shared_ptr<ml::Model>> CampPlusModels::loadModel(
    std::string_view name, const fs::path& folder, const ml::ModelConfiguration& configuration) {
    std::error_code error;
    const fs::path compiled = folder / (std::string(name) + ".mlmodelc");
    if (fs::exists(compiled, error))
        return ml::Model::load(compiled, configuration);
    const fs::path package = folder / (std::string(name) + ".mlpackage");
    if (!fs::exists(package, error))
        return fail(
            ASRError::processingFailed("CAM++ model not found: " + std::string(name)).toError());
    auto temporary = makePrivateTemporaryFolder();
    if (!temporary)
        return fail(temporary.error());
    auto compiledNow = ml::compileModel(package, *temporary);
    if (!compiledNow)
        return fail(compiledNow.error());
    return ml::Model::load(*compiledNow, configuration);
}

}  // namespace korvane::speech
