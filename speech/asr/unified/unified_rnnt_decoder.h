#pragma once

// UnifiedRnntDecoder: greedy decoding of the Parakeet Unified transducer. The prediction network
// ("parakeet_unified_decoder": "targets" Int32 [1, 1], "target_length" Int32 [1], "h_in", "c_in"
// Float32 [layers, 1, hidden] -> "decoder", "h_out", "c_out") is fed the last token; the joint
// ("parakeet_unified_joint_decision_single_step": "encoder_step" Float32 [1, D, 1] and the
// decoder's "decoder" output -> "token_id", "token_prob") chooses the token itself. Each encoder
// frame takes up to maxSymbolsPerFrame tokens until the joint answers blank; the prediction
// network runs only after a token, its last output serving every blank frame after it.
//
// The state (last token and the LSTM state from before it was fed) carries over from one decode
// to the next and is written back only when a decode completes: a failed decode leaves the
// decoder as it was. Owned by one engine; one decode at a time.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/asr/unified/unified_config.h"

namespace korvane::speech {

class UnifiedRnntDecoder {
public:
    struct Emission {
        std::int64_t token = 0;
        // Global encoder frame.
        std::int64_t frame = 0;
        float prob = 0;
        bool operator==(const Emission&) const = default;
    };

    // Zero state, the blank as last token; fails when the state arrays cannot be made.
    static Result<UnifiedRnntDecoder> make(std::shared_ptr<const platform::ml::Model> decoderModel,
                                           std::shared_ptr<const platform::ml::Model> jointModel,
                                           UnifiedConfig config);

    // Zero state, the blank as last token; the old state stays when the arrays cannot be made.
    Result<void> reset();

    // The emissions of frames [startFrame, endFrame) of `encoderOutput` ([1, D, T], any element
    // type and strides; frames past T are not there to decode), frame k reported as
    // k + frameOffset.
    Result<std::vector<Emission>> decode(const platform::ml::MultiArray& encoderOutput,
                                         std::int64_t startFrame, std::int64_t endFrame,
                                         std::int64_t frameOffset);

    std::int32_t lastToken() const { return lastToken_; }
    const std::shared_ptr<platform::ml::MultiArray>& hState() const { return hState_; }
    const std::shared_ptr<platform::ml::MultiArray>& cState() const { return cState_; }

private:
    struct DecoderStep {
        std::shared_ptr<platform::ml::MultiArray> output;
        std::shared_ptr<platform::ml::MultiArray> h;
        std::shared_ptr<platform::ml::MultiArray> c;
    };

    UnifiedRnntDecoder(std::shared_ptr<const platform::ml::Model> decoderModel,
                       std::shared_ptr<const platform::ml::Model> jointModel, UnifiedConfig config);

    Result<DecoderStep> runDecoder(std::int32_t token,
                                   const std::shared_ptr<platform::ml::MultiArray>& h,
                                   const std::shared_ptr<platform::ml::MultiArray>& c) const;

    std::shared_ptr<const platform::ml::Model> decoderModel_;
    std::shared_ptr<const platform::ml::Model> jointModel_;
    UnifiedConfig config_;
    std::shared_ptr<platform::ml::MultiArray> hState_;
    std::shared_ptr<platform::ml::MultiArray> cState_;
    std::int32_t lastToken_ = 0;
};

}  // namespace korvane::speech
