#pragma once

// Supertonic3ModelStore: the compiled Supertonic 3 models of one vector-estimator option, loaded
// once by loadIfNeeded() (which first makes sure the option's files are on disk and reads
// "tts.json"): the text encoder, duration predictor and vocoder, and the vector estimator of the
// dynamic options. The bucketed option loads the estimator of 128, 256 or 512 latent frames the
// first time a latent length needs it and keeps it; a latent longer than 512 is inferenceFailed.
//
// Compute units: the store's for the three fixed models; the dynamic estimator CPU and GPU, the
// half-precision one the store's, the bucketed ones CPU and Neural Engine, every one CPU-only
// when the store is (kept and logged; everything runs on the CPU). A "tts.json" that cannot be
// read or decoded is logged and the compile-time configuration kept.
//
// A serial executor: its calls run one at a time (a lock), from any thread; loadIfNeeded() may
// block on a download. "Loaded" is judged by the text encoder; a load that fails part-way keeps
// what it loaded, so the manager drops such a store. unload() drops the models but keeps the
// folder and configuration. Failures are Supertonic3Error; cache-folder errors pass on
// unchanged. Logs under "Supertonic3ModelStore".

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/app_logger.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/supertonic3/supertonic3_config.h"
#include "speech/tts/supertonic3/supertonic3_vector_estimator.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

class Supertonic3ModelStore {
public:
    using ModelPointer = std::shared_ptr<platform::ml::Model>;

    struct VectorEstimatorModel {
        ModelPointer model;
        // The latent length the model takes: the requested one for the dynamic options, the
        // bucket for the bucketed one.
        std::int64_t latentLength = 0;
    };

    // `directory`: the base folder of the downloads; none means the synthesis models folder.
    Supertonic3ModelStore(std::optional<std::filesystem::path> directory,
                          platform::ml::ComputeUnits computeUnits,
                          Supertonic3VectorEstimator vectorEstimator, HubContext context = {});
    ~Supertonic3ModelStore();
    Supertonic3ModelStore(const Supertonic3ModelStore&) = delete;
    Supertonic3ModelStore& operator=(const Supertonic3ModelStore&) = delete;

    // At once when the text encoder is loaded.
    Result<void> loadIfNeeded();

    Result<ModelPointer> textEncoder() const;
    Result<ModelPointer> durationPredictor() const;
    Result<ModelPointer> vocoder() const;
    Result<VectorEstimatorModel> vectorEstimator(std::int64_t latentLength);
    Result<std::filesystem::path> modelDirectory() const;
    // <repository folder>/unicode_indexer.json.
    Result<std::filesystem::path> unicodeIndexerURL() const;
    Supertonic3Config config() const;
    // Drops every model; the folder and configuration stay.
    void unload();

    // The smallest bucket of 128, 256, 512 that holds `latentLength` (128 for 0 and below).
    static Result<int> bucket(std::int64_t latentLength);

private:
    Result<ModelPointer> loadModel(const std::filesystem::path& folder, std::string_view name,
                                   platform::ml::ComputeUnits units) const;
    Result<ModelPointer> loaded(ModelPointer Supertonic3ModelStore::*field) const;

    const AppLogger logger_{"Supertonic3ModelStore"};
    const std::optional<std::filesystem::path> directory_;
    const platform::ml::ComputeUnits computeUnits_;
    const Supertonic3VectorEstimator vectorEstimatorOption_;
    const HubContext context_;
    mutable std::mutex executor_;
    std::optional<std::filesystem::path> repoDirectory_;
    ModelPointer textEncoderModel_;
    ModelPointer durationPredictorModel_;
    ModelPointer vocoderModel_;
    ModelPointer vectorEstimatorModel_;
    std::map<int, ModelPointer> bucketModels_;
    Supertonic3Config config_;
};

}  // namespace korvane::speech
