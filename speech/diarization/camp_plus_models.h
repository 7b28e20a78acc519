#pragma once

// CampPlusModels: the two models of the CAM++ speaker-embedding network, a feature preprocessor
// ("CamPlusPreprocessor", loaded for the CPU only) and the embedding model ("CamPlusPlus", CPU and
// GPU), fetched from the hub repository Repo::campPlus into "campplus" under the models root and
// loaded from there. A model is found as "<name>.mlmodelc", or failing that as "<name>.mlpackage",
// which is compiled into a new private temporary folder on every load.
//
// Every operation is a plain function of its arguments and blocks: run downloads on a worker.

#include <filesystem>
#include <memory>
#include <string_view>

#include "core/result.h"
#include "platform/ml/model.h"
#include "speech/app_logger.h"
#include "speech/models/model_hub.h"

namespace korvane::speech {

struct CampPlusModels {
    std::shared_ptr<platform::ml::Model> preprocessor;
    std::shared_ptr<platform::ml::Model> model;

    static constexpr std::string_view preprocessorName = "CamPlusPreprocessor";
    static constexpr std::string_view modelName = "CamPlusPlus";

    // The logger of these models, category "CampPlusModels".
    static const AppLogger& logger();

    // The cache folder modelsRoot/"campplus": returned at once when both compiled models are
    // there (unless `force`, which removes the folder first), else filled by the repository
    // download, whose errors pass through. Pass defaultModelsRootDirectory(paths) as the root.
    static HubResult<std::filesystem::path> download(
        const std::filesystem::path& modelsRoot, bool force = false,
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});
    // download() without force, then load() from the folder it returned.
    static HubResult<CampPlusModels> downloadAndLoad(
        const std::filesystem::path& modelsRoot,
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});
    // Both models from `folder`; the first failure ends the load.
    static Result<CampPlusModels> load(const std::filesystem::path& folder);
    // True when both ".mlmodelc" folders exist (packages do not count).
    static bool modelsExist(const std::filesystem::path& folder);
    // One model by base name: the compiled folder, else the package compiled now. Neither:
    // ASRError::processingFailed "CAM++ model not found: <name>".
    static Result<std::shared_ptr<platform::ml::Model>> loadModel(
        std::string_view name, const std::filesystem::path& folder,
        const platform::ml::ModelConfiguration& configuration);
};

}  // namespace korvane::speech
