#pragma once

// DiarizerModels: the two compiled models of the chunked diarizer: the segmentation model
// ("pyannote_segmentation.mlmodelc", which local speakers talk in each frame of a 10 s chunk) and
// the speaker-embedding model ("wespeaker_v2.mlmodelc", a 256-value embedding per speaker mask),
// with the time the bundle took to obtain. They come from two compiled folders the caller has, or
// from the model cache of Repo::diarizer ("speaker-diarization" under the models root), fetched
// from the model hub when files are missing and recovered once from a damaged cache
// (ModelHub::loadModels). Compute units are kept and logged; every model runs on the CPU here.
//
// Every operation blocks: run it on a worker. A bundle is an immutable value; copies share the
// models. Logs under "DiarizerModels".

#include <filesystem>
#include <memory>
#include <optional>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/environment.h"
#include "speech/hub/download_error.h"
#include "speech/hub/download_progress.h"
#include "speech/models/model_file_set.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

struct HubContext;

// The pair of compiled folders of callers that keep their own model files.
struct ModelPaths {
    std::filesystem::path segmentationPath;
    std::filesystem::path embeddingPath;
};

struct DiarizerModels {
    std::shared_ptr<const platform::ml::Model> segmentationModel;
    std::shared_ptr<const platform::ml::Model> embeddingModel;
    // Wall-clock seconds the bundle took to obtain, downloads included.
    double compilationDuration = 0;

    static const AppLogger& logger();

    // All compute units, low-precision GPU accumulation allowed; CPU and Neural Engine when the
    // environment holds a variable named "CI" (any value, the empty one too).
    static platform::ml::ModelConfiguration defaultConfiguration(
        const Environment& environment = processEnvironment());
    // The repository's folder under the package's models root; fails when the speech
    // environment has no folders to offer.
    static Result<std::filesystem::path> defaultModelsDirectory();
    // {"pyannote_segmentation.mlmodelc", "wespeaker_v2.mlmodelc"}.
    static const ModelFileSet& requiredModelNames();

    // Both models straight from their folders, without cache or download; load errors pass
    // through unchanged.
    static Result<DiarizerModels> load(
        const std::filesystem::path& localSegmentationModel,
        const std::filesystem::path& localEmbeddingModel,
        const std::optional<platform::ml::ModelConfiguration>& configuration = std::nullopt);
    // The models of the cache folder under `folder`'s parent (the models root; none: the
    // default folder's): downloaded when missing, recovered once from a failed load. A loaded
    // set without one of the two models is DiarizerError::modelDownloadFailed.
    static HubResult<DiarizerModels> download(
        const std::optional<std::filesystem::path>& folder = std::nullopt,
        const std::optional<platform::ml::ModelConfiguration>& configuration = std::nullopt,
        const DownloadProgressHandler& progressHandler = {}, const HubContext* context = nullptr);
    // download() with an absent folder resolved to the default one first.
    static HubResult<DiarizerModels> downloadIfNeeded(
        const std::optional<std::filesystem::path>& folder = std::nullopt,
        const std::optional<platform::ml::ModelConfiguration>& configuration = std::nullopt,
        const DownloadProgressHandler& progressHandler = {}, const HubContext* context = nullptr);
};

}  // namespace korvane::speech
