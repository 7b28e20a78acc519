#pragma once

// RnntDecoder: the greedy decoder of a recurrent-network transducer whose vocabulary has an
// end-of-utterance token (the end-of-utterance engine's models: blank 1026, end of utterance 1024,
// one LSTM layer of 640). Each encoder frame is offered to the prediction and joint networks up to
// twice: a blank moves on to the next frame, a word piece is kept and fed back, and the
// end-of-utterance token ends the decode at once without being fed, so the next decode continues
// from the state before it. With a fused decoder-and-joint model one call replaces the two.
//
// Models: "decoder" (inputs "targets" Int32 [1, 1], "target_length" Int32 [1], "h_in", "c_in";
// outputs "decoder", "h_out", "c_out"), "joint_decision" (inputs "encoder_step" [1, H, 1],
// "decoder_step"; output "token_id"), and the fused one (inputs "targets", "h_in", "c_in",
// "encoder_step"; outputs "token_id", "h_out", "c_out"). A missing output fails with
// RnntDecoderError::missingOutput; a model's error is passed on. Either way the tokens of that call
// are lost and the state is that after the last completed symbol.
//
// Owned by one engine and used by one decode at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

struct DecodeResult {
    std::vector<std::int64_t> tokenIds;
    // The frame of each token within the decoded output.
    std::vector<std::int64_t> tokenFrames;
    // The decode stopped on the end-of-utterance token.
    bool eouDetected = false;

    bool operator==(const DecodeResult&) const = default;
};

struct RnntDecoderError {
    std::string missingOutput;

    // "RNNT decoder missing expected output: <name>".
    std::string description() const;
    // Code "rnnt-decoder.missing-output".
    Error toError() const;
};

class RnntDecoder {
public:
    static constexpr std::int32_t kBlankId = 1026;
    static constexpr std::int32_t kEouId = 1024;
    static constexpr int kMaxSymbolsPerStep = 2;
    static constexpr std::int64_t kHiddenSize = 640;
    static constexpr std::int64_t kLayers = 1;

    // The prediction network's state: the arrays are never written in place, so a copy of the
    // pointers is a snapshot.
    struct State {
        std::shared_ptr<platform::ml::MultiArray> hState;
        std::shared_ptr<platform::ml::MultiArray> cState;
        std::int32_t lastToken = kBlankId;
    };

    // The zero state with the blank as last token; fails when the state arrays cannot be made.
    static Result<RnntDecoder> make(std::shared_ptr<const platform::ml::Model> decoderModel,
                                    std::shared_ptr<const platform::ml::Model> jointModel,
                                    std::shared_ptr<const platform::ml::Model> fusedModel);

    // A new zero Float32 array [layers, 1, hiddenSize].
    static Result<std::shared_ptr<platform::ml::MultiArray>> makeZeroState(std::int64_t layers,
                                                                           std::int64_t hiddenSize);

    // Zero state, blank as last token; the old state stays when the arrays cannot be made.
    Result<void> reset();

    // Decodes frames [startFrame, limit) of `encoderOutput` ([1, H, T], any element type, any
    // strides), limit = T with decodeAll, else min(T, frameCount).
    Result<DecodeResult> decode(const platform::ml::MultiArray& encoderOutput,
                                std::int64_t startFrame, std::int64_t frameCount, bool decodeAll);

    const State& state() const { return state_; }
    void restore(State state) { state_ = std::move(state); }
    bool isFused() const { return fusedModel_ != nullptr; }

private:
    struct Step {
        std::int32_t token = 0;
        std::shared_ptr<platform::ml::MultiArray> hState;
        std::shared_ptr<platform::ml::MultiArray> cState;
    };

    RnntDecoder(std::shared_ptr<const platform::ml::Model> decoderModel,
                std::shared_ptr<const platform::ml::Model> jointModel,
                std::shared_ptr<const platform::ml::Model> fusedModel, State state);

    Result<Step> stepReference(const std::shared_ptr<platform::ml::MultiArray>& encoderFrame) const;
    Result<Step> stepFused(const std::shared_ptr<platform::ml::MultiArray>& encoderFrame) const;

    std::shared_ptr<const platform::ml::Model> decoderModel_;
    std::shared_ptr<const platform::ml::Model> jointModel_;
    std::shared_ptr<const platform::ml::Model> fusedModel_;
    State state_;
};

}  // namespace korvane::speech
