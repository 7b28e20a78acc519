#pragma once

// AsrModels: the models and token vocabulary of one Parakeet token-and-duration transducer
// (preprocessor, encoder, decoder, joint, optional CTC head), with the configuration they were
// loaded with and the version they belong to; and the checks that tell whether a version is
// complete on disk, the vocabulary reader and the per-file compute units. Loading from the model
// hub or a local folder is in asr_models_loading.cpp (declared below).
//
// A bundle is a plain value holding shared references to immutable models: copy it freely and
// hand it to any thread. The static checks only read the file system and may run from any
// thread. Messages go to the package logger under the category "AsrModels".

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/model_configuration.h"
#include "platform/ml/prediction_options.h"
#include "speech/app_logger.h"
#include "speech/asr/models/asr_model_version.h"
#include "speech/asr/models/asr_models_error.h"
#include "speech/asr/models/vocabulary_json.h"
#include "speech/environment.h"
#include "speech/hub/download_config.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/models/model_file_set.h"
#include "speech/models/model_hub.h"
#include "speech/models/repo.h"

namespace korvane::speech {

struct AsrModels {
    // One model file and the compute units it is opened with.
    struct DownloadSpec {
        std::string fileName;
        platform::ml::ComputeUnits computeUnits = platform::ml::ComputeUnits::cpuOnly;
        bool operator==(const DownloadSpec&) const = default;
    };
    struct ModelSpec {
        std::string fileName;
        platform::ml::ComputeUnits computeUnits = platform::ml::ComputeUnits::cpuOnly;
        bool operator==(const ModelSpec&) const = default;
    };

    static constexpr std::string_view preprocessorFile = "Preprocessor.mlmodelc";
    static constexpr std::string_view ctcHeadFile = "CtcHead.mlmodelc";

    // Null for tdtCtc110m, whose preprocessor holds the encoder.
    std::shared_ptr<platform::ml::Model> encoder;
    std::shared_ptr<platform::ml::Model> preprocessor;
    std::shared_ptr<platform::ml::Model> decoder;
    std::shared_ptr<platform::ml::Model> joint;
    // Present only when the loading route found one.
    std::shared_ptr<platform::ml::Model> ctcHead;
    platform::ml::ModelConfiguration configuration;
    TokenVocabulary vocabulary;
    AsrModelVersion version = AsrModelVersion::v3;

    // False only for tdtCtc110m (the preprocessor runs the encoder).
    bool usesSplitFrontend() const { return !hasFusedEncoder(version); }
    std::int64_t blankId() const { return speech::blankId(version); }

    // The v2 files: preprocessor, encoder, decoder, "JointDecision.mlmodelc".
    static const ModelFileSet& requiredModels();
    // Preprocessor, the encoder when the version has one (v3: of the precision), decoder, joint.
    static ModelFileSet requiredModelNames(
        AsrModelVersion version,
        ParakeetEncoderPrecision encoderPrecision = ParakeetEncoderPrecision::int8);

    // applicationSupport/Tamberlune/Models/<local folder of the version>.
    static std::filesystem::path defaultCacheDirectory(
        AsrModelVersion version, const std::filesystem::path& applicationSupport);

    // True when every required file and the vocabulary exist in the version's local folder next
    // to `folder` (its parent joined with the local folder; the last component of `folder` is not
    // used). Nothing is opened.
    static bool exists(const std::filesystem::path& folder, AsrModelVersion version,
                       ParakeetEncoderPrecision encoderPrecision = ParakeetEncoderPrecision::int8);
    // The version named by the folder's path (first match of tdtCtc110m, v2, v3, redux, ultra,
    // tdtJa local folders, case-insensitive; else v3), then exists() with int8.
    static bool modelsExist(const std::filesystem::path& folder);
    // The version read from a path as modelsExist() does.
    static AsrModelVersion versionFromPath(const std::filesystem::path& folder);

    // Opens every model of the version's default folder on the CPU and releases it; false (with a
    // log line) when a file is missing or a model does not open. Never fails.
    static bool isModelValid(AsrModelVersion version, ParakeetEncoderPrecision encoderPrecision,
                             const std::filesystem::path& applicationSupport);

    // Reads a vocabulary file: a JSON array of strings (id = position) or an object of string
    // values whose decimal-integer keys are the ids (other keys skipped). Errors: modelNotFound
    // (nothing at the path), loadingFailed "Vocabulary parsing failed" (unreadable or not JSON),
    // loadingFailed "Vocabulary file has unexpected format" (any other JSON).
    static Result<TokenVocabulary, AsrModelsError> loadVocabulary(
        const std::filesystem::path& file);
    // The version's vocabulary file from its local folder next to `directory`.
    static Result<TokenVocabulary, AsrModelsError> loadVocabulary(
        AsrModelVersion version, const std::filesystem::path& directory);

    // The shared default configuration with cpuAndNeuralEngine, or cpuOnly when the environment
    // has a variable named CI (whatever its value), and the given low-precision flag.
    static platform::ml::ModelConfiguration defaultConfiguration(
        bool allowLowPrecisionAccumulationOnGPU = true,
        const Environment& environment = processEnvironment());
    // The configuration loads use when the caller gives none: low-precision accumulation on,
    // cpuAndNeuralEngine.
    static platform::ml::ModelConfiguration loadingConfiguration();
    // Prediction options with no output backings.
    static platform::ml::PredictionOptions optimizedPredictionOptions();

    // The units a file of the version is loaded with: the preprocessor on the CPU only (the
    // configuration's units when it holds the encoder), the encoder with `encoderUnits` when
    // given, everything else with the configuration's units.
    static platform::ml::ComputeUnits computeUnitsFor(
        std::string_view fileName, AsrModelVersion version,
        const platform::ml::ModelConfiguration& configuration,
        std::optional<platform::ml::ComputeUnits> encoderUnits = std::nullopt);

    // The bundle's logger (category "AsrModels").
    static const AppLogger& logger();

    // ---- Download and loading (asr_models_loading.cpp). All block; run them on a worker. ----
    // Every hub request loads one group of files through ModelHub::loadModels (cache check,
    // repository download, one recovery by deleting the repository folder) into the version's
    // local folder under the parent of the given folder. Errors: the hub's, the model layer's and
    // the file system's as they come, and AsrModelsError::toError() values.

    using ProgressHandler = DownloadProgressHandler;

    // The hub request every loading step makes: ModelHub::loadModels with these arguments.
    using HubModelRequest = std::function<HubResult<LoadedModels>(
        Repo repo, const std::vector<std::string>& modelNames,
        const std::filesystem::path& modelsRoot, platform::ml::ComputeUnits computeUnits,
        std::optional<std::string_view> variant, const DownloadConfig& config,
        const ProgressHandler& progressHandler, const HubContext& context)>;
    // Replaces the hub request process-wide (null restores ModelHub::loadModels), so that tests
    // can answer without a model the hub would always deliver.
    static void setHubModelRequestForTest(HubModelRequest request);

    // Puts the version into <parent of folder>/<local folder> and returns `folder`. Without force
    // a complete folder returns at once; with force `folder` is removed first. Each model is
    // opened once with the units it is later loaded with, then the vocabulary is fetched directly
    // when the repository download did not bring it.
    static Result<std::filesystem::path> download(const std::filesystem::path& folder, bool force,
                                                  AsrModelVersion version,
                                                  ParakeetEncoderPrecision encoderPrecision,
                                                  const ProgressHandler& progressHandler = {},
                                                  const HubContext& context = {});

    // Fetches the version's vocabulary file from the hub (revision "main") into
    // baseFolder/<local folder> when it is not there yet.
    static Result<void> ensureVocabulary(AsrModelVersion version,
                                         ParakeetEncoderPrecision encoderPrecision,
                                         const std::filesystem::path& baseFolder,
                                         const HubContext& context = {});

    // Loads the bundle group by group through the hub: front end, decoder, joint, the CTC head
    // (tdtCtc110m only; its absence never fails the load), then the vocabulary.
    static Result<AsrModels> load(
        const std::filesystem::path& folder,
        std::optional<platform::ml::ModelConfiguration> configuration, AsrModelVersion version,
        ParakeetEncoderPrecision encoderPrecision,
        std::optional<platform::ml::ComputeUnits> encoderComputeUnits = std::nullopt,
        const ProgressHandler& progressHandler = {}, const HubContext& context = {});

    // download() without force, then load() from the folder it returned.
    static Result<AsrModels> downloadAndLoad(
        const std::filesystem::path& folder,
        std::optional<platform::ml::ModelConfiguration> configuration, AsrModelVersion version,
        ParakeetEncoderPrecision encoderPrecision,
        std::optional<platform::ml::ComputeUnits> encoderComputeUnits = std::nullopt,
        const ProgressHandler& progressHandler = {}, const HubContext& context = {});

    // load() from the version's default folder with precision int8.
    static Result<AsrModels> loadFromCache(
        const std::filesystem::path& applicationSupport,
        std::optional<platform::ml::ModelConfiguration> configuration, AsrModelVersion version,
        std::optional<platform::ml::ComputeUnits> encoderComputeUnits = std::nullopt,
        const ProgressHandler& progressHandler = {}, const HubContext& context = {});

    // load() of v3 (int8) from `folder`, or from the v3 default folder when none is given.
    static Result<AsrModels> loadV3(
        const std::optional<std::filesystem::path>& folder,
        const std::filesystem::path& applicationSupport,
        std::optional<platform::ml::ModelConfiguration> configuration,
        std::optional<platform::ml::ComputeUnits> encoderComputeUnits = std::nullopt,
        const ProgressHandler& progressHandler = {}, const HubContext& context = {});

    // Loads a bundle from a folder that holds every file itself, without the hub. The vocabulary
    // must hold every id below the version's blank id; it is checked before any model opens.
    static Result<AsrModels> loadFromDirectory(
        const std::filesystem::path& folder, AsrModelVersion version,
        std::optional<platform::ml::ModelConfiguration> configuration,
        ParakeetEncoderPrecision encoderPrecision,
        std::optional<platform::ml::ComputeUnits> encoderComputeUnits = std::nullopt);

    // Opens folder/fileName with the given units and the configuration's low-precision flag;
    // modelNotFound when nothing is there.
    static Result<std::shared_ptr<platform::ml::Model>> loadModel(
        std::string_view fileName, platform::ml::ComputeUnits computeUnits,
        const std::filesystem::path& folder, const platform::ml::ModelConfiguration& configuration);
};

}  // namespace korvane::speech
