#pragma once

// ParaformerModels: the Paraformer bundle in its folder ("paraformer-large-zh" under the models
// root): the preprocessor "ParaformerPreprocessor" (CPU only), the encoder and decoder of a
// precision ("ParaformerEncoder"/"ParaformerDecoder" for fp16, with "_int8" for int8), the
// integrate-and-fire weight model "ParaformerCifAlphas" (these three on CPU and Neural Engine)
// and the token table "vocab.json" (token_vocabulary_file.h). The models are shared: copying the
// value shares them. Every operation is blocking and safe from any thread; none keeps state.
// Logs under "ParaformerModels".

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

enum class ParaformerPrecision { fp16, int8 };

// "fp16", "int8".
std::string_view rawValue(ParaformerPrecision precision);
// The precision of exactly "fp16" or "int8", else none.
std::optional<ParaformerPrecision> paraformerPrecision(std::string_view raw);

struct ParaformerModels {
    std::shared_ptr<platform::ml::Model> preprocessor;
    std::shared_ptr<platform::ml::Model> encoder;
    std::shared_ptr<platform::ml::Model> cifAlphas;
    std::shared_ptr<platform::ml::Model> decoder;
    TokenVocabulary vocabulary;

    static constexpr std::string_view preprocessorName = "ParaformerPreprocessor";
    static constexpr std::string_view cifAlphasName = "ParaformerCifAlphas";
    static std::string_view encoderName(ParaformerPrecision precision);
    static std::string_view decoderName(ParaformerPrecision precision);
    // The four compiled models of the precision (".mlmodelc") and "vocab.json".
    static ModelFileSet requiredFiles(ParaformerPrecision precision);
    // modelsRoot/"paraformer-large-zh".
    static std::filesystem::path folder(const std::filesystem::path& modelsRoot);

    // True when the model hub finds none of the required files missing or damaged in `folder`.
    static bool modelsExist(const std::filesystem::path& folder, ParaformerPrecision precision);
    // One model by base name (single_shot_model_loading.h; "Paraformer model not found: <name>").
    static Result<std::shared_ptr<platform::ml::Model>> loadModel(
        std::string_view name, const std::filesystem::path& folder,
        const platform::ml::ModelConfiguration& configuration);
    // The preprocessor, encoder, weight model and decoder in that order, then the vocabulary;
    // the first failure ends the load (the models loaded before it are released).
    static Result<ParaformerModels> load(const std::filesystem::path& folder,
                                         ParaformerPrecision precision);
    // The bundle's folder: returned at once when the bundle is complete there (unless `force`,
    // which removes the folder first and fetches it again), else filled by the repository
    // download (both precisions' models), whose errors pass through unchanged.
    static Result<std::filesystem::path> download(
        const std::filesystem::path& modelsRoot, ParaformerPrecision precision, bool force = false,
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});
    // The model hub's load with cache recovery around load().
    static Result<ParaformerModels> downloadAndLoad(
        const std::filesystem::path& modelsRoot, ParaformerPrecision precision,
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});
};

}  // namespace korvane::speech
