#pragma once

// OfflineDiarizerModels: the bundle whole-recording diarization runs on: the segmentation model
// ("Segmentation.mlmodelc"), the filter-bank feature model ("FBank.mlmodelc"), the speaker
// embedding model ("Embedding.mlmodelc"), the PLDA projection ("PldaRho.mlmodelc") and the PLDA
// psi values of "plda-parameters.json", with the seconds the bundle took to make.
//
// The files come from the model cache of Repo::diarizer ("speaker-diarization" under the models
// root), fetched from the model hub at its pinned revision when missing; ModelHub::loadModels
// applies the cache's one recovery rule (offline, cancelled and transient failures keep the cache;
// any other deletes the folder once and loads again, then diagnoses a second failure). The
// segmentation, embedding and PLDA models load with the configuration's compute units (all units
// without one), the filter bank always on the CPU alone. Compute units are kept and logged only:
// every model runs on the CPU here, so the Neural Engine and GPU names label the run and nothing
// else.
//
// "plda-parameters.json" is a JSON object whose "tensors" -> "psi" -> "data_base64" text holds
// little-endian 32-bit floats in Base64 (characters outside the alphabet skipped); they become the
// psi values, widened to doubles. The file is looked for in the models root, then in its
// "speaker-diarization", "speaker-diarization-coreml" and "speaker-diarization-offline" folders.
//
// Loading blocks: run it on a worker. A bundle is an immutable value; copies share the models.
// Logs under "OfflineDiarizerModels".

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/hub/download_progress.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

struct HubContext;

struct OfflineDiarizerModels {
    std::shared_ptr<const platform::ml::Model> segmentationModel;
    std::shared_ptr<const platform::ml::Model> fbankModel;
    std::shared_ptr<const platform::ml::Model> embeddingModel;
    std::shared_ptr<const platform::ml::Model> pldaRhoModel;
    std::vector<double> pldaPsi;
    // Seconds from the start of loading to the complete bundle, downloads included.
    double compilationDuration = 0;

    static const AppLogger& logger();

    // ".cpuOnly", ".cpuAndGPU", ".all" or ".cpuAndNeuralEngine", as the log lines name them.
    static std::string_view computeUnitsLabel(platform::ml::ComputeUnits units);

    // The package's models root (not the repository folder); fails when the speech environment
    // has no folders to offer.
    static Result<std::filesystem::path> defaultModelsDirectory();

    // The bundle from the cache under `directory` (the models root; none: the default one).
    // Errors: the hub's (as Error), OfflineDiarizationError::modelNotLoaded "Segmentation",
    // "Embedding", "PldaRho" or "FBank" for a model missing from the hub's result, and those of
    // loadPldaPsi(). Nothing partial is returned.
    static Result<OfflineDiarizerModels> load(
        const std::optional<std::filesystem::path>& directory = std::nullopt,
        const std::optional<platform::ml::ModelConfiguration>& configuration = std::nullopt,
        const DownloadProgressHandler& progressHandler = {}, const HubContext* context = nullptr);

    // The psi values of the first parameters file found under `directory`. Errors:
    // processingFailed "PLDA parameters file not found in <path>", "Failed to decode PLDA psi
    // parameters" (not an object, a member missing or of another type, no Base64), "PLDA psi
    // tensor is empty" (under 4 bytes); the file reader's and the JSON parser's own errors.
    static Result<std::vector<double>> loadPldaPsi(const std::filesystem::path& directory);
};

}  // namespace korvane::speech
