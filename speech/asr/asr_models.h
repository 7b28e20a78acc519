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
#include <map>
#include <memory>
#include <string>

#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/model_configuration.h"
#include "platform/ml/prediction_options.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_model_version.h"
#include "speech/asr/asr_models_error.h"
#include "speech/asr/vocabulary_json.h"
#include "speech/environment.h"
#include "speech/model_file_set.h"
#include "speech/repo.h"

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
    AsrVocabulary vocabulary;
    AsrModelVersion version = AsrModelVersion::v3;

    // False only for tdtCtc110m (the preprocessor runs the encoder).
    bool usesSplitFrontend() const { return !hasFusedEncoder(version); }
    std::int64_t blankId() const { return speech::blankId(version); }

    // The v2 files: preprocessor, encoder, decoder, "JointDecision.mlmodelc".
    static const ModelFileSet& requiredModels();
    // Preprocessor, the encoder when the version has one (v3: of the precision), decoder, joint.
    static ModelFileSet requiredModelNames(AsrModelVersion version,
                                           ParakeetEncoderPrecision encoderPrecision =
                                               ParakeetEncoderPrecision::int8);

    // applicationSupport/Tamberlune/Models/<local folder of the version>.
    static std::filesystem::path defaultCacheDirectory(
        AsrModelVersion version, const std::filesystem::path& applicationSupport);

    // True when every required file and the vocabulary exist in the version's local folder next
    // to `folder` (its parent joined with the local folder; the last component of `folder` is not
    // used). Nothing is opened.
    static bool exists(const std::filesystem::path& folder, AsrModelVersion version,
                       ParakeetEncoderPrecision encoderPrecision =
                           ParakeetEncoderPrecision::int8);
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
    static Result<AsrVocabulary, AsrModelsError> loadVocabulary(const std::filesystem::path& file);
    // The version's vocabulary file from its local folder next to `directory`.
    static Result<AsrVocabulary, AsrModelsError> loadVocabulary(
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
};

}  // namespace korvane::speech
