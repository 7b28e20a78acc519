#pragma once

// ParakeetLanguageModels: a loader for one Parakeet token-and-duration transducer model set that a
// language configuration describes (its hub repository, compiled model files, vocabulary file,
// blank id and an optional int8/fp32 encoder choice). It checks whether the set is in the model
// cache, downloads it and loads it into a bundle, through the model hub's load-with-recovery. The
// program defines no configuration of its own; a caller adds one and calls these operations.
//
// The folder passed to the operations is the repository's own folder under the models root (its
// last component is folderName(config.repo)); hub requests get its parent. The operations keep no
// state, block their caller (run them on a worker) and may run from any thread. Errors: the
// hub's, the model layer's and the file system's as they come, and AsrModelsError::toError()
// values for missing models and vocabulary problems.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/model_configuration.h"
#include "speech/asr/models/vocabulary_json.h"
#include "speech/hub/hub_http.h"
#include "speech/models/model_hub.h"
#include "speech/models/repo.h"

namespace korvane::speech {

// What a language's model set is made of.
struct ParakeetLanguageModelConfig {
    std::int64_t blankId = 0;
    Repo repo = Repo::parakeetV3;
    // The set's name in log and error messages.
    std::string displayName;
    // The logger category of this set's own messages.
    std::string logCategory;
    std::string preprocessorFileName;
    // With an encoder choice, the int8 encoder.
    std::string encoderFileName;
    std::string decoderFileName;
    std::string vocabularyFileName;
    // None: the set has no joint model.
    std::optional<std::string> jointFileName;
    bool supportsInt8Encoder = false;
    std::optional<std::string> fp32EncoderFileName;

    // The fp32 file when the choice is offered, int8 is not wanted and an fp32 name is given;
    // else encoderFileName.
    const std::string& chosenEncoderFileName(bool useInt8Encoder) const;
    // "int8", "fp32", or "default" without a choice.
    std::string precisionLabel(bool useInt8Encoder) const;
};

struct ParakeetLanguageModels {
    std::shared_ptr<platform::ml::Model> preprocessor;
    std::shared_ptr<platform::ml::Model> encoder;
    std::shared_ptr<platform::ml::Model> decoder;
    // Null when the configuration names no joint file.
    std::shared_ptr<platform::ml::Model> joint;
    platform::ml::ModelConfiguration configuration;
    TokenVocabulary vocabulary;
    std::int64_t blankId = 0;

    // Low-precision accumulation on, cpuAndNeuralEngine.
    static platform::ml::ModelConfiguration defaultConfiguration();
    // applicationSupport/Tamberlune/Models/<folder of config.repo>.
    static std::filesystem::path defaultCacheDirectory(
        const ParakeetLanguageModelConfig& config, const std::filesystem::path& applicationSupport);

    // Plain existence of preprocessor, decoder, an encoder (either build when the choice is
    // offered), the joint when named, and the vocabulary. Nothing is opened.
    static bool modelsExist(const ParakeetLanguageModelConfig& config,
                            const std::filesystem::path& folder);

    // Returns `folder` once the set is there. Without force a complete folder returns at once;
    // with force it is removed first. includeAlternateEncoder also fetches the other encoder build.
    static Result<std::filesystem::path> download(
        const ParakeetLanguageModelConfig& config, const std::filesystem::path& folder,
        bool useInt8Encoder, bool includeAlternateEncoder, bool force,
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});

    static Result<ParakeetLanguageModels> load(
        const ParakeetLanguageModelConfig& config, const std::filesystem::path& folder,
        bool useInt8Encoder,
        std::optional<platform::ml::ModelConfiguration> configuration = std::nullopt,
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});

    // download() without force or alternate encoder, then load() from the folder it returned.
    static Result<ParakeetLanguageModels> downloadAndLoad(
        const ParakeetLanguageModelConfig& config, const std::filesystem::path& folder,
        bool useInt8Encoder,
        std::optional<platform::ml::ModelConfiguration> configuration = std::nullopt,
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});

    // folder/<vocabulary file>: a JSON array of strings or an object of string values keyed by
    // decimal ids. A missing file is modelNotFound naming "vocab.json"; any other shape is
    // loadingFailed; a read error passes through.
    static Result<TokenVocabulary> loadVocabulary(const ParakeetLanguageModelConfig& config,
                                                  const std::filesystem::path& folder);
};

}  // namespace korvane::speech
