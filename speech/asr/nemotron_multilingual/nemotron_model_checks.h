#pragma once

// What loading makes of the multilingual streaming models, shared by a manager's own load and the
// shared preload: the prediction options with a pre-made array for every output that is not a
// state carried to the next call, the window K of the batched joint, and the check of every
// model's declared features against the folder's "metadata.json" (encoder width D, the joint's
// fixed width 640, the projection's rows, the logits' width and the blank, the cache shapes), so
// that a model that does not fit its metadata is refused at load with a clear message instead of
// being read out of bounds while decoding. Pure functions of the models.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/prediction_options.h"
#include "speech/asr/nemotron_multilingual/nemotron_manager_state.h"
#include "speech/asr/nemotron_multilingual/nemotron_multilingual_streaming_config.h"

namespace korvane::speech {

// Why a decoding step, or a manager's own load, finds no model to decode with.
inline constexpr std::string_view kNemotronNoDecodePath =
    "No decode path: need a fused decoder_joint (B1/B3/B2) or bare decoder+joint";

// Whether the models hold a way to decode: a fused per-step model, or both the bare decoder and
// joint.
inline bool hasNemotronDecodePath(const NemotronModels& models) {
    return models.decoderJoint || models.decoderJointNoEncProj || models.decoderJointArgmax ||
           (models.decoder && models.joint);
}

// The width the joint side works at: projected encoder frames and the prediction network's output
// as the joint takes it.
inline constexpr std::int64_t kNemotronJointWidth = 640;

// Options whose output backings hold an array for every multi-array output of fixed shape other
// than "h_out", "c_out", "cache_channel_out", "cache_time_out", "cache_len_out" and
// "mel_cache_out"; none for no model or no such output.
std::optional<platform::ml::PredictionOptions> makePredictionOptions(
    const platform::ml::Model* model);

// The second dimension of the batched joint's "encoder_proj" input when that input has at least
// two dimensions and the second is at least 1.
std::optional<std::int64_t> batchedWindowFrames(const platform::ml::Model& batchedJoint);

// Refuses models whose declared features disagree with the configuration (dimensions a model
// leaves open are not judged). ASRError::processingFailed naming the model and the feature.
Result<void> checkNemotronModels(const NemotronModels& models,
                                 const NemotronMultilingualStreamingConfig& config,
                                 std::int64_t batchedWindow);

// Refuses logits of `width` values that cannot hold the vocabulary and its blank.
Result<void> checkLogitsWidth(std::int64_t width, const NemotronMultilingualStreamingConfig& config,
                              std::string_view modelName);

}  // namespace korvane::speech
