#pragma once

// VelmoraModelStore: the compiled models of one Velmora variant: the encoder, loaded once by
// loadEncoder() (which first makes sure the variant's files are on disk), and the decoders, one
// per length bucket, each loaded the first time a frame count needs it and kept. A frame count is
// served by the smallest bucket that holds it; more than 2048 frames is durationOverflow. Every
// model is loaded with the store's compute units (kept and logged; everything runs on the CPU).
//
// A serial executor: its calls run one at a time (a lock), from any thread; loadEncoder() may
// block on a download. unload() drops the models but keeps the folder, so decoders can still be
// loaded. Failures are VelmoraError (modelFileNotFound, corruptedModel, downloadFailed,
// durationOverflow, notInitialized); cache-folder errors pass on unchanged. A model that fails to
// load is not kept, so the next request tries again. Logs under "VelmoraModelStore".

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
#include "speech/tts/velmora/velmora_variant.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

class VelmoraModelStore {
public:
    using ModelPointer = std::shared_ptr<platform::ml::Model>;

    struct BucketModel {
        ModelPointer model;
        int bucket = 0;
    };

    // `directory`: the base folder of the downloads; none means the synthesis models folder.
    VelmoraModelStore(VelmoraVariant variant, std::optional<std::filesystem::path> directory,
                      platform::ml::ComputeUnits computeUnits, HubContext context = {});
    ~VelmoraModelStore();
    VelmoraModelStore(const VelmoraModelStore&) = delete;
    VelmoraModelStore& operator=(const VelmoraModelStore&) = delete;

    // Ensures the files and loads the encoder; at once when it is loaded.
    Result<void> loadEncoder();
    // The loaded encoder, else notInitialized.
    Result<ModelPointer> encoder() const;
    // The decoder for `frames` frames and the bucket size it serves.
    Result<BucketModel> synthesizerModel(std::int64_t frames);
    // Drops the encoder and every decoder; the model folder stays known.
    void unload();

    // The smallest bucket of at least `frames`, else durationOverflow.
    static Result<int> bucket(std::int64_t frames);

    VelmoraVariant variant() const { return variant_; }

private:
    Result<ModelPointer> loadModel(std::string_view name,
                                   const std::filesystem::path& folder) const;

    const AppLogger logger_{"VelmoraModelStore"};
    const VelmoraVariant variant_;
    const std::optional<std::filesystem::path> directory_;
    const platform::ml::ComputeUnits computeUnits_;
    const HubContext context_;
    mutable std::mutex executor_;
    ModelPointer encoderModel_;
    std::map<int, ModelPointer> bucketModels_;
    std::optional<std::filesystem::path> repoDirectory_;
};

}  // namespace korvane::speech
