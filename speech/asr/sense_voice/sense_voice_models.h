#pragma once

// SenseVoiceModels: the SenseVoice bundle in its folder ("sensevoice-small" under the models
// root): the preprocessor "SenseVoicePreprocessor" (CPU only), the encoder of a precision
// ("SenseVoiceSmall" fp16, "SenseVoiceSmall_int8", "SenseVoiceSmall_fp32"; CPU and Neural Engine,
// all units for fp32) and the token table "vocab.json" (token_vocabulary_file.h). The models are
// shared: copying the value shares them. Every operation is blocking and safe from any thread;
// none keeps state. Logs under "SenseVoiceModels".

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "core/result.h"
#include "platform/ml/model.h"
#include "speech/asr/token_vocabulary.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/models/model_file_set.h"

namespace korvane::speech {

enum class SenseVoiceEncoderPrecision { fp16, int8, fp32 };

// "fp16", "int8", "fp32".
std::string_view rawValue(SenseVoiceEncoderPrecision precision);
// The precision of exactly one of the three raw values, else none.
std::optional<SenseVoiceEncoderPrecision> senseVoiceEncoderPrecision(std::string_view raw);

struct SenseVoiceModels {
    std::shared_ptr<platform::ml::Model> preprocessor;
    std::shared_ptr<platform::ml::Model> encoder;
    TokenVocabulary vocabulary;

    static constexpr std::string_view preprocessorName = "SenseVoicePreprocessor";
    // The encoder's base name of a precision.
    static std::string_view encoderName(SenseVoiceEncoderPrecision precision);
    // The preprocessor and the precision's encoder (".mlmodelc") and "vocab.json".
    static ModelFileSet requiredFiles(SenseVoiceEncoderPrecision precision);
    // modelsRoot/"sensevoice-small".
    static std::filesystem::path folder(const std::filesystem::path& modelsRoot);

    // True when the model hub finds none of the required files missing or damaged in `folder`.
    static bool modelsExist(const std::filesystem::path& folder,
                            SenseVoiceEncoderPrecision precision);
    // One model by base name (single_shot_model_loading.h; "SenseVoice model not found: <name>").
    static Result<std::shared_ptr<platform::ml::Model>> loadModel(
        std::string_view name, const std::filesystem::path& folder,
        const platform::ml::ModelConfiguration& configuration);
    // The preprocessor, the encoder, then the vocabulary; the first failure ends the load.
    static Result<SenseVoiceModels> load(const std::filesystem::path& folder,
                                         SenseVoiceEncoderPrecision precision);
    // The bundle's folder: returned at once when the bundle is complete there (unless `force`,
    // which removes the folder first and fetches it again), else filled by the repository
    // download, whose errors pass through unchanged.
    static Result<std::filesystem::path> download(
        const std::filesystem::path& modelsRoot, SenseVoiceEncoderPrecision precision,
        bool force = false, const DownloadProgressHandler& progressHandler = {},
        const HubContext& context = {});
    // The model hub's load with cache recovery around load().
    static Result<SenseVoiceModels> downloadAndLoad(
        const std::filesystem::path& modelsRoot, SenseVoiceEncoderPrecision precision,
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});
};

}  // namespace korvane::speech
