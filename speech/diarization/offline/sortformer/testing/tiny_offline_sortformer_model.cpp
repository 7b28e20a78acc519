#include "speech/diarization/offline/sortformer/testing/tiny_offline_sortformer_model.h"

#include <fmt/core.h>

#include <string>
#include <vector>

#include "speech/diarization/testing/toy_mil_program.h"
#include "speech/diarization/testing/voice_frames.h"

namespace korvane::speech::testing {

void writeTinyOfflineSortformerModel(const std::filesystem::path& folder,
                                     const TinyOfflineSortformer& head) {
    constexpr std::int64_t frames = 384, pool = 8, bands = 128, slots = 4;
    constexpr std::int64_t melFrames = frames * pool;
    const ToyVoiceClassifier& classifier = logMelVoiceClassifier();
    ToyMilProgram p;
    p.op("band_rows", "fp32", {bands, melFrames},
         fmt::format("reshape(x = mel, shape = tensor<int32, [2]>([{}, {}]))", bands, melFrames));
    p.op("frame_rows", "fp32", {melFrames, bands},
         "transpose(x = band_rows, perm = tensor<int32, [2]>([1, 0]))");
    p.op("grouped", "fp32", {frames, pool, bands},
         fmt::format("reshape(x = frame_rows, shape = tensor<int32, [3]>([{}, {}, {}]))", frames, pool, bands));
    p.op("frame_mel", "fp32", {frames, bands},
         "reduce_mean(x = grouped, axes = tensor<int32, [1]>([1]), keep_dims = bool(false))");
    std::vector<float> weights = classifier.speechWeights;
    weights.insert(weights.end(), classifier.voiceWeights.begin(), classifier.voiceWeights.end());
    p.constant("logit_weights", {2, bands}, weights);
    p.constant("logit_bias", {2}, {classifier.speechBias, classifier.voiceBias});
    p.op("raw_logits", "fp32", {frames, 2}, "linear(x = frame_mel, weight = logit_weights, bias = logit_bias)");
    p.constant("smoothing", {frames, frames},
               rowAveragingMatrix(static_cast<std::size_t>(frames), static_cast<std::size_t>(head.smoothingRadius)));
    p.op("logits", "fp32", {frames, 2},
         "matmul(x = smoothing, y = raw_logits, transpose_x = bool(false), transpose_y = bool(false))");
    p.op("probability", "fp32", {frames, 2}, "sigmoid(x = logits)");
    p.op("speech", "fp32", {frames, 1},
         fmt::format("slice_by_index(x = probability, begin = tensor<int32, [2]>([0, 0]), end = "
                     "tensor<int32, [2]>([{}, 1]))",
                     frames));
    p.op("voice", "fp32", {frames, 1},
         fmt::format("slice_by_index(x = probability, begin = tensor<int32, [2]>([0, 1]), end = "
                     "tensor<int32, [2]>([{}, 2]))",
                     frames));
    p.op("voice_a", "fp32", {frames, 1}, "mul(x = speech, y = voice)");
    p.op("voice_b", "fp32", {frames, 1}, "sub(x = speech, y = voice_a)");
    p.constant("silent", {frames, 1}, std::vector<float>(static_cast<std::size_t>(frames), 0.0f));
    std::vector<std::string> columns(slots, "silent");
    columns[static_cast<std::size_t>(head.voiceASlot)] = "voice_a";
    columns[static_cast<std::size_t>(head.voiceBSlot)] = "voice_b";
    p.op("slot_rows", "fp32", {frames, slots},
         fmt::format("concat(axis = int32(1), interleave = bool(false), values = ({}, {}, {}, {}))",
                     columns[0], columns[1], columns[2], columns[3]));
    p.op("speaker_preds", "fp32", {1, frames, slots},
         fmt::format("reshape(x = slot_rows, shape = tensor<int32, [3]>([1, {}, {}]))", frames, slots));
    p.write(folder,
            fmt::format("tensor<fp32, [1, {}, {}]> mel, tensor<int32, [1]> mel_length", bands, melFrames),
            {"speaker_preds"});
}

}  // namespace korvane::speech::testing
