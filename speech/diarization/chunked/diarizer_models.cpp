#include "speech/diarization/chunked/diarizer_models.h"

#include "platform/files/paths.h"
#include "platform/ml/model.h"
#include "speech/diarization/diarizer_error.h"
#include "speech/ml/ml_model_configuration_utils.h"
#include "speech/models/model_hub.h"
#include "speech/models/model_names.h"
#include "speech/models/models_directory.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

double diarizerSecondsSince(MonotonicTime start) {
    return std::chrono::duration<double>(systemClock().monotonicNow() - start).count();
}

}  // namespace

const AppLogger& DiarizerModels::logger() {
    static const AppLogger* diarizerModelsLogger = new AppLogger("DiarizerModels");
    return *diarizerModelsLogger;
}

ml::ModelConfiguration DiarizerModels::defaultConfiguration(const Environment& environment) {
    const bool continuousIntegration = environment && environment("CI").has_value();
    return MLModelConfigurationUtils::defaultConfiguration(
        continuousIntegration ? ml::ComputeUnits::cpuAndNeuralEngine : ml::ComputeUnits::all);
}

Result<fs::path> DiarizerModels::defaultModelsDirectory() {
    auto paths = speechPaths();
    if (!paths)
        return fail(paths.error());
    return defaultModelsRootDirectory(**paths) / folderName(Repo::diarizer);
}

const ModelFileSet& DiarizerModels::requiredModelNames() {
    static const ModelFileSet names{std::string(ModelNames::Diarizer::segmentationFile),
                                    std::string(ModelNames::Diarizer::embeddingFile)};
    return names;
}

Result<DiarizerModels> DiarizerModels::load(
    const fs::path& localSegmentationModel, const fs::path& localEmbeddingModel,
    const std::optional<ml::ModelConfiguration>& configuration) {
    logger().info("Loading predownloaded models");
    const ml::ModelConfiguration config = configuration.value_or(defaultConfiguration());
    const MonotonicTime start = systemClock().monotonicNow();
    auto segmentation = ml::Model::load(localSegmentationModel, config);
    if (!segmentation)
        return fail(segmentation.error());
    auto embedding = ml::Model::load(localEmbeddingModel, config);
    if (!embedding)
        return fail(embedding.error());
    return DiarizerModels{std::move(segmentation).value(), std::move(embedding).value(),
                          diarizerSecondsSince(start)};
}

HubResult<DiarizerModels> DiarizerModels::download(
    const std::optional<fs::path>& folder,
    const std::optional<ml::ModelConfiguration>& configuration,
    const DownloadProgressHandler& progressHandler, const HubContext* context) {
    logger().info("Checking for diarizer models...");
    const MonotonicTime start = systemClock().monotonicNow();
    fs::path target;
    if (folder) {
        target = *folder;
    } else {
        auto defaulted = defaultModelsDirectory();
        if (!defaulted)
            return fail(HubError(defaulted.error()));
        target = *defaulted;
    }
    const ml::ModelConfiguration config = configuration.value_or(defaultConfiguration());
    const std::vector<std::string> names(requiredModelNames().begin(), requiredModelNames().end());
    // Only the parent is handed on: the hub keeps the files in the repository's own folder
    // beside `target`, whatever `target` is called.
    auto models = ModelHub::loadModels(Repo::diarizer, names, target.parent_path(),
                                       config.computeUnits, std::nullopt,
                                       DownloadConfig::defaults(), progressHandler,
                                       context ? *context : HubContext{});
    if (!models)
        return fail(models.error());
    const auto segmentation = models->find(std::string(ModelNames::Diarizer::segmentationFile));
    const auto embedding = models->find(std::string(ModelNames::Diarizer::embeddingFile));
    if (segmentation == models->end() || embedding == models->end() || !segmentation->second ||
        !embedding->second)
        return fail(HubError(DiarizerError{DiarizerError::Kind::modelDownloadFailed}.toError()));
    return DiarizerModels{segmentation->second, embedding->second, diarizerSecondsSince(start)};
}

HubResult<DiarizerModels> DiarizerModels::downloadIfNeeded(
    const std::optional<fs::path>& folder,
    const std::optional<ml::ModelConfiguration>& configuration,
    const DownloadProgressHandler& progressHandler, const HubContext* context) {
    if (folder)
        return download(folder, configuration, progressHandler, context);
    auto defaulted = defaultModelsDirectory();
    if (!defaulted)
        return fail(HubError(defaulted.error()));
    return download(*defaulted, configuration, progressHandler, context);
}

}  // namespace korvane::speech
