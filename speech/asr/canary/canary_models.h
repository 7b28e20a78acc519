#pragma once

// CanaryModels: the Canary recogniser's model bundle: the preprocessor (16 kHz samples to
// features), the encoder, the fixed-length decoder, the projection (one hidden vector to token
// scores) and the token texts of "vocab.json". The bundle lives in the folder "canary-1b-v2" of
// the speech package's models root; the precision picks the encoder and decoder builds.
//
// The models and the tokenizer are shared: copying a bundle shares them. Every operation is
// static, keeps no state and blocks (downloads and compiles included): run it on a worker.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/hub/download_progress.h"
#include "speech/models/canary_precision.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

class Tokenizer;
struct HubContext;

struct CanaryModels {
    std::shared_ptr<const platform::ml::Model> preprocessor;
    std::shared_ptr<const platform::ml::Model> encoder;
    std::shared_ptr<const platform::ml::Model> decoder;
    std::shared_ptr<const platform::ml::Model> projection;
    std::shared_ptr<const Tokenizer> tokenizer;

    // The bundle's folder inside a models root.
    static std::filesystem::path folderIn(const std::filesystem::path& modelsRoot);

    // True when something exists at the path of each of the precision's five required names; a
    // compiled folder counts whatever it holds.
    static bool modelsExist(const std::filesystem::path& folder, CanaryPrecision precision);

    // The bundle folder inside `modelsRoot` (none: the speech package's models root), fetched from
    // the hub unless every required name is there already. `force` removes the folder first (a
    // failed removal is ignored) and always fetches. Hub errors are passed on.
    static Result<std::filesystem::path> download(
        CanaryPrecision precision, bool force, const DownloadProgressHandler& progressHandler,
        const std::optional<std::filesystem::path>& modelsRoot, const HubContext& context);

    // "<name>.mlmodelc" of the folder; else "<name>.mlpackage" compiled into a private
    // temporary folder on every load; else ASRError::processingFailed("Canary model not found:
    // <name>"). Compile and load errors are passed on.
    static Result<std::shared_ptr<const platform::ml::Model>> loadModel(
        std::string_view baseName, const std::filesystem::path& folder,
        const platform::ml::ModelConfiguration& configuration);

    // The four models (preprocessor on the CPU; encoder and decoder on the CPU for int8, else
    // CPU and Neural Engine; projection on CPU and Neural Engine) and "vocab.json". The first
    // failure is passed on.
    static Result<CanaryModels> load(const std::filesystem::path& folder,
                                     CanaryPrecision precision);

    // download() without force into `modelsRoot`, then load(); no retry.
    static Result<CanaryModels> downloadAndLoad(
        CanaryPrecision precision, const DownloadProgressHandler& progressHandler,
        const std::optional<std::filesystem::path>& modelsRoot, const HubContext& context);

    // The compute units the precision's encoder and decoder are loaded with.
    static platform::ml::ComputeUnits encoderDecoderComputeUnits(CanaryPrecision precision);
};

}  // namespace korvane::speech
