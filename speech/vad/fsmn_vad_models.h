#pragma once

// FsmnVadModels: the FSMN detector's two models, from the hub repository "fsmn-vad-coreml" in
// <models root>/fsmn-vad: the preprocessor "FsmnVadPreprocessor" (waveform to 400-value feature
// frames every 10 ms, run on the CPU) and the scorer "FsmnVad" (a score vector per frame, run on
// the CPU and Neural Engine). A model is loaded from its compiled folder, else its package is
// compiled once, the compiled model kept beside it (or in the private temporary folder when the
// model folder cannot hold it). Logs under "FsmnVadModels".

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/model_configuration.h"
#include "speech/hub/download_progress.h"

namespace korvane::speech {

struct HubContext;

struct FsmnVadModels {
    std::shared_ptr<platform::ml::Model> preprocessor;
    std::shared_ptr<platform::ml::Model> scorer;

    // <models root>/fsmn-vad.
    static Result<std::filesystem::path> defaultFolder();
    // Both compiled models are in `folder`.
    static bool modelsExist(const std::filesystem::path& folder);
    // Makes sure the default folder holds the models, fetching the repository from the hub
    // (`hub`, null: the package's own) when they are missing; with `force` the folder is deleted
    // and fetched again. Returns the folder.
    static Result<std::filesystem::path> download(
        bool force, const DownloadProgressHandler& progressHandler = {},
        const HubContext* hub = nullptr);
    static Result<FsmnVadModels> load(const std::filesystem::path& folder);
    static Result<FsmnVadModels> downloadAndLoad(
        const DownloadProgressHandler& progressHandler = {}, const HubContext* hub = nullptr);
    // The model `name` of `folder`: "<name>.mlmodelc", else "<name>.mlpackage" compiled;
    // ASRError::processingFailed "FSMN-VAD model not found: <name>" when neither is there.
    static Result<std::shared_ptr<platform::ml::Model>> loadModel(
        std::string_view name, const std::filesystem::path& folder,
        const platform::ml::ModelConfiguration& configuration);
};

}  // namespace korvane::speech
