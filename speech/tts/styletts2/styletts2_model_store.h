#pragma once

// StyleTTS2ModelStore: the eight compiled StyleTTS2 models, loaded once from the repository
// folder "styletts2" (downloaded first when a bundle is missing), and the token-bucket variants
// of the BERT and diffusion-sampler models, fetched and loaded the first time an input needs
// them and kept. Requests of up to 57 tokens use the default BERT and sampler; longer ones the
// bucket of 64, 128 or 256 tokens; more than 256 is noBucketAvailable.
//
// Each bundle is loaded with compute units of its own (text encoder, duration predictor, F0 and
// harmonic source, upsampling decoder CPU-only; BERT and sampler all units; reference encoder CPU
// and GPU; decoder front part CPU and Neural Engine), unless the store is asked for CPU-only,
// which loads every bundle CPU-only. The units are kept and logged; everything runs on the CPU.
//
// A serial executor: its calls run one at a time (a lock), from any thread; a call may block on
// a download. A load that fails part-way keeps what it loaded. Failures are StyleTTS2Error
// (modelFileNotFound, corruptedModel, downloadFailed, noBucketAvailable, notInitialized);
// cache-folder errors pass on unchanged. Logs under "StyleTTS2ModelStore".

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

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

class StyleTTS2ModelStore {
public:
    using ModelPointer = std::shared_ptr<platform::ml::Model>;

    // `directory`: the base folder of the downloads; none means the synthesis models folder.
    StyleTTS2ModelStore(std::optional<std::filesystem::path> directory,
                        platform::ml::ComputeUnits computeUnits, HubContext context = {});
    ~StyleTTS2ModelStore();
    StyleTTS2ModelStore(const StyleTTS2ModelStore&) = delete;
    StyleTTS2ModelStore& operator=(const StyleTTS2ModelStore&) = delete;

    // Ensures and loads the eight default models; at once when the text encoder is loaded.
    Result<void> loadIfNeeded();

    Result<ModelPointer> textEncoder() const;
    Result<ModelPointer> bert() const;
    Result<ModelPointer> refEncoder() const;
    Result<ModelPointer> fusedDiffusionSampler() const;
    Result<ModelPointer> durationPredictor() const;
    Result<ModelPointer> fusedF0nHarSource() const;
    Result<ModelPointer> decoderPre() const;
    Result<ModelPointer> decoderUpsample() const;

    // The BERT or sampler model for `tokenCount` tokens, loading its bucket when needed.
    Result<ModelPointer> bertModel(int tokenCount);
    Result<ModelPointer> samplerModel(int tokenCount);

    // The smallest bucket of at least `tokenCount` (any count up to 64 gives 64).
    static Result<int> bucket(int tokenCount);
    // The token length the BERT and sampler models take for `tokenCount` ids: 57 up to 57, else
    // the bucket.
    static Result<int> tokenLength(int tokenCount);

    Result<std::filesystem::path> requireRepoDirectory() const;
    // Drops every model; the repository folder stays known.
    void unload();

    // The compute units each default bundle is loaded with by a store asked for `requested`.
    static platform::ml::ComputeUnits unitsFor(std::string_view bundle,
                                               platform::ml::ComputeUnits requested);

private:
    enum class Field {
        textEncoder,
        bert,
        refEncoder,
        fusedDiffusionSampler,
        durationPredictor,
        fusedF0nHarSource,
        decoderPre,
        decoderUpsample,
    };
    Result<ModelPointer> model(Field field) const;
    Result<ModelPointer> bucketModel(int tokenCount, bool sampler);
    Result<ModelPointer> loadBundle(const std::filesystem::path& folder, std::string_view bundle,
                                    platform::ml::ComputeUnits units) const;

    const AppLogger logger_{"StyleTTS2ModelStore"};
    mutable std::mutex executor_;
    std::map<Field, ModelPointer> models_;
    std::map<int, ModelPointer> bucketBertModels_;
    std::map<int, ModelPointer> bucketSamplerModels_;
    std::optional<std::filesystem::path> repoDirectory_;
    const std::optional<std::filesystem::path> directory_;
    const platform::ml::ComputeUnits computeUnits_;
    const HubContext context_;
};

}  // namespace korvane::speech
