#pragma once

// PocketTtsStateEngine: the stateful placement's flow model, one multifunction model whose
// "prefill" and "generate" functions share the attention cache held in one model state
// ("k_cache<i>" and "v_cache<i>", 512 positions x 1024 half-precision values per layer). The
// engine keeps that state and the cache position, prefills conditioning frames 256 at a time,
// runs one generation step at a time, and saves or restores the whole cache as half-precision
// buffers, so that a voice is conditioned once and restored before every chunk. One caller at
// a time.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/ml/model_state.h"
#include "speech/tts/pockettts/models/pocket_tts_model_store.h"

namespace korvane::speech {

class PocketTtsStateEngine {
public:
    struct Fp16Snapshot {
        std::vector<std::vector<std::uint16_t>> kBuffers;
        std::vector<std::vector<std::uint16_t>> vBuffers;
        float position = 0;
    };
    struct StepOutput {
        std::vector<float> latent;
        float eosScore = 0;
    };

    // The state is made from the generate function; position 0.
    static Result<std::unique_ptr<PocketTtsStateEngine>> make(PocketTtsStateModels models,
                                                              int layers);

    Result<void> reset();
    Result<void> restore(const Fp16Snapshot& snapshot);
    Result<Fp16Snapshot> snapshot();
    // `count` frames of 1024 values.
    Result<void> prefill(std::span<const float> conditioning, int count);
    Result<StepOutput> generate(std::span<const float> sequence, std::span<const float> latentInit);
    float position() const { return position_; }

    // A shipped voice's cache as the state's half-precision buffers.
    static Result<Fp16Snapshot> fp16Snapshot(
        const std::vector<PocketTtsVoiceCacheSnapshot::LayerCache>& layers,
        std::int64_t cacheSeqLen, int modelLayers);

private:
    PocketTtsStateEngine(PocketTtsStateModels models,
                         std::shared_ptr<platform::ml::ModelState> state, int layers)
        : models_(std::move(models)), state_(std::move(state)), layers_(layers) {}
    Result<void> copyIn(std::span<const std::uint16_t> values, const std::string& name);
    Result<std::vector<std::uint16_t>> copyOut(const std::string& name);

    PocketTtsStateModels models_;
    std::shared_ptr<platform::ml::ModelState> state_;
    int layers_ = 0;
    float position_ = 0;
};

}  // namespace korvane::speech
