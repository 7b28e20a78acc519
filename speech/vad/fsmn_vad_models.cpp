#include "speech/vad/fsmn_vad_models.h"

#include <fmt/format.h>

#include "speech/app_logger.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_multilingual/nemotron_compiled_models.h"
#include "speech/hub/download_config.h"
#include "speech/hub/hub_http.h"
#include "speech/models/model_names.h"
#include "speech/models/models_directory.h"
#include "speech/models/repo_download.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

const AppLogger& fsmnModelsLogger() {
    static const AppLogger logger("FsmnVadModels");
    return logger;
}

}  // namespace

Result<fs::path> FsmnVadModels::defaultFolder() {
    auto paths = speechPaths();
    if (!paths)
        return fail(paths.error());
    const fs::path root = defaultModelsRootDirectory(**paths);
    if (root.empty())
        return fail(Error{"fsmn-vad.no-models-folder", "No folder to keep the FSMN-VAD models in"});
    return root / folderName(Repo::fsmnVad);
}

bool FsmnVadModels::modelsExist(const fs::path& folder) {
    std::error_code ignored;
    return fs::exists(folder / ModelNames::FsmnVad::preprocessorFile, ignored) &&
           fs::exists(folder / ModelNames::FsmnVad::modelFile, ignored);
}

Result<fs::path> FsmnVadModels::download(bool force, const DownloadProgressHandler& progressHandler,
                                         const HubContext* hub) {
    auto folder = defaultFolder();
    if (!folder)
        return fail(folder.error());
    if (force) {
        std::error_code ignored;
        fs::remove_all(*folder, ignored);
    } else if (modelsExist(*folder)) {
        fsmnModelsLogger().info("FSMN-VAD models already present at: {}",
                                privateValue(folder->string()));
        return *folder;
    }
    fsmnModelsLogger().info("Downloading FSMN-VAD models from HuggingFace...");
    auto fetched = ModelHub::downloadRepo(Repo::fsmnVad, folder->parent_path(), std::nullopt, {},
                                          DownloadConfig::defaults(), progressHandler,
                                          hub ? *hub : HubContext{});
    if (!fetched)
        return fail(fetched.error().toError());
    return *folder;
}

Result<std::shared_ptr<ml::Model>> FsmnVadModels::loadModel(
    std::string_view name, const fs::path& folder, const ml::ModelConfiguration& configuration) {
    const std::string compiled = std::string(name) + ".mlmodelc";
    const std::string package = std::string(name) + ".mlpackage";
    std::error_code ignored;
    if (!fs::exists(folder / compiled, ignored) && !fs::exists(folder / package, ignored)) {
        return fail(ASRError::processingFailed(fmt::format("FSMN-VAD model not found: {}", name))
                        .toError());
    }
    auto location = compiledModelURL(folder, compiled, package, fsmnModelsLogger());
    if (!location)
        return fail(location.error());
    return ml::Model::load(*location, configuration);
}

Result<FsmnVadModels> FsmnVadModels::load(const fs::path& folder) {
    ml::ModelConfiguration cpu;
    cpu.computeUnits = ml::ComputeUnits::cpuOnly;
    auto preprocessor = loadModel("FsmnVadPreprocessor", folder, cpu);
    if (!preprocessor)
        return fail(preprocessor.error());
    ml::ModelConfiguration neural;
    neural.computeUnits = ml::ComputeUnits::cpuAndNeuralEngine;
    auto scorer = loadModel("FsmnVad", folder, neural);
    if (!scorer)
        return fail(scorer.error());
    fsmnModelsLogger().info("Loaded FSMN-VAD models");
    return FsmnVadModels{*preprocessor, *scorer};
}

Result<FsmnVadModels> FsmnVadModels::downloadAndLoad(const DownloadProgressHandler& progressHandler,
                                                     const HubContext* hub) {
    auto folder = download(false, progressHandler, hub);
    if (!folder)
        return fail(folder.error());
    return load(*folder);
}

}  // namespace korvane::speech
