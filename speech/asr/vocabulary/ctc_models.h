#pragma once

// CtcModels: the loaded CTC model bundle of keyword spotting: a mel-spectrogram front end
// ("MelSpectrogram.mlmodelc"), an audio encoder with its CTC head ("AudioEncoder.mlmodelc"), the
// configuration they were loaded with (CPU and Neural Engine, low-precision GPU accumulation
// allowed), the id-to-piece vocabulary ("vocab.json") and the variant. A variant's folder is its
// repository's folder under the models root; "tokenizer.json" lies beside the models.
//
// Ways to a bundle: load() through the hub with its cache recovery (the normal way, after a
// download), download() alone, downloadAndLoad(), and loadDirect() from a folder without the hub.
// Every operation blocks: run it on a worker. A bundle is an immutable value; copies share the
// models. Logs under "CtcModels".

#include <filesystem>
#include <memory>
#include <optional>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/asr/token_vocabulary.h"
#include "speech/asr/vocabulary/ctc_model_variant.h"
#include "speech/hub/download_error.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

struct HubContext;

struct CtcModels {
    std::shared_ptr<const platform::ml::Model> melSpectrogram;
    std::shared_ptr<const platform::ml::Model> encoder;
    platform::ml::ModelConfiguration configuration;
    TokenVocabulary vocabulary;
    CtcModelVariant variant = CtcModelVariant::ctc110m;

    static const AppLogger& logger();

    // CPU and Neural Engine, low-precision GPU accumulation allowed.
    static platform::ml::ModelConfiguration modelConfiguration();

    // The variant's folder under the package's models root; fails when the speech environment
    // has no folders to offer.
    static Result<std::filesystem::path> defaultCacheDirectory(CtcModelVariant variant);

    // True only when both compiled models and "vocab.json" exist in `folder` (nothing is opened).
    static bool modelsExist(const std::filesystem::path& folder);

    // The hub load: the models are fetched into and loaded from the variant's repository folder
    // under `folder`'s parent (the models root), the vocabulary read from `folder` itself.
    static HubResult<CtcModels> load(const std::filesystem::path& folder, CtcModelVariant variant,
                                     const HubContext* context = nullptr);

    // Makes sure both models are in `folder` (none: defaultCacheDirectory()) and returns it: at
    // once when modelsExist() holds, unless `force`, which removes the folder first.
    static HubResult<std::filesystem::path> download(
        const std::optional<std::filesystem::path>& folder, CtcModelVariant variant, bool force,
        const HubContext* context = nullptr);

    // download() without force, then load() on its folder.
    static HubResult<CtcModels> downloadAndLoad(const std::optional<std::filesystem::path>& folder,
                                                CtcModelVariant variant,
                                                const HubContext* context = nullptr);

    // Both models opened from `folder` itself (a model that fails to open is compiled again into
    // the private temporary folder and opened from there), then the vocabulary.
    static Result<CtcModels> loadDirect(const std::filesystem::path& folder,
                                        CtcModelVariant variant);

    // "vocab.json" of `folder`: a JSON object whose values are all texts gives one entry per
    // decimal key (optional sign); any other JSON gives an empty vocabulary. A missing file is
    // AsrModelsError::modelNotFound "vocab.json"; unreadable or non-JSON files fail as read.
    static Result<TokenVocabulary> loadVocabulary(const std::filesystem::path& folder);
};

}  // namespace korvane::speech
