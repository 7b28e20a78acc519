#include "speech/diarization/testing/tiny_streaming_head.h"

#include <fmt/core.h>

#include "speech/diarization/testing/toy_mil_program.h"

namespace korvane::speech::testing {

namespace {

std::string headSlice(const std::string& x, const std::vector<std::int64_t>& begin,
                      const std::vector<std::int64_t>& end) {
    return fmt::format("slice_by_index(x = {}, begin = tensor<int32, [{}]>({}), end = "
                       "tensor<int32, [{}]>({}))",
                       x, begin.size(), ToyMilProgram::list(begin), end.size(), ToyMilProgram::list(end));
}

}  // namespace

void writeTinyStreamingModel(const std::filesystem::path& folder, const TinyStreamingHead& head,
                             const ToyVoiceClassifier& classifier) {
    ToyMilProgram p;
    const std::int64_t frames = head.chunkMelFrames / head.melPerFrame;
    const std::int64_t bands = static_cast<std::int64_t>(classifier.dimension());
    const std::int64_t cache = head.cacheFrames;
    const std::int64_t fifo = head.fifoFrames;
    const std::int64_t rows = cache + fifo + frames;
    constexpr std::int64_t d = 512;

    p.op("grouped", "fp32", {frames, head.melPerFrame, bands},
         fmt::format("reshape(x = chunk, shape = tensor<int32, [3]>([{}, {}, {}]))", frames,
                     head.melPerFrame, bands));
    p.op("frame_mel", "fp32", {frames, bands},
         "reduce_mean(x = grouped, axes = tensor<int32, [1]>([1]), keep_dims = bool(false))");
    std::vector<float> weights = classifier.speechWeights;
    weights.insert(weights.end(), classifier.voiceWeights.begin(), classifier.voiceWeights.end());
    p.constant("logit_weights", {2, bands}, weights);
    p.constant("logit_bias", {2}, {classifier.speechBias, classifier.voiceBias});
    p.op("chunk_logits_raw", "fp32", {frames, 2},
         "linear(x = frame_mel, weight = logit_weights, bias = logit_bias)");
    p.constant("smoothing", {frames, frames},
               rowAveragingMatrix(static_cast<std::size_t>(frames),
                                  static_cast<std::size_t>(head.smoothingRadius)));
    p.op("chunk_logits", "fp32", {frames, 2},
         "matmul(x = smoothing, y = chunk_logits_raw, transpose_x = bool(false), transpose_y = "
         "bool(false))");
    p.constant("embedding_rest", {frames, d - 2}, std::vector<float>(static_cast<std::size_t>(frames * (d - 2)), 0.0f));
    p.op("embedding_rows", "fp32", {frames, d},
         "concat(axis = int32(1), interleave = bool(false), values = (chunk_logits, embedding_rest))");
    p.op(head.embeddingsName, "fp32", {1, frames, d},
         fmt::format("reshape(x = embedding_rows, shape = tensor<int32, [3]>([1, {}, {}]))", frames, d));

    p.op("cache_logits3", "fp32", {1, cache, 2}, headSlice("spkcache", {0, 0, 0}, {1, cache, 2}));
    p.op("cache_logits", "fp32", {cache, 2},
         fmt::format("reshape(x = cache_logits3, shape = tensor<int32, [2]>([{}, 2]))", cache));
    p.op("fifo_logits3", "fp32", {1, fifo, 2}, headSlice("fifo", {0, 0, 0}, {1, fifo, 2}));
    p.op("fifo_logits", "fp32", {fifo, 2},
         fmt::format("reshape(x = fifo_logits3, shape = tensor<int32, [2]>([{}, 2]))", fifo));
    p.op("all_logits", "fp32", {rows, 2},
         "concat(axis = int32(0), interleave = bool(false), values = (cache_logits, fifo_logits, "
         "chunk_logits))");
    // Row r of the output: cache row r, FIFO row r - Ls, or chunk row r - Ls - Lf.
    std::vector<std::int64_t> positions(static_cast<std::size_t>(rows));
    for (std::int64_t r = 0; r < rows; ++r)
        positions[static_cast<std::size_t>(r)] = r;
    p.intConstant("position", positions);
    p.op("in_cache", "bool", {rows}, "less(x = position, y = spkcache_lengths)");
    p.op("past_cache", "int32", {rows}, "sub(x = position, y = spkcache_lengths)");
    p.op("in_fifo", "bool", {rows}, "less(x = past_cache, y = fifo_lengths)");
    p.op("fifo_row", "int32", {rows}, fmt::format("add(x = past_cache, y = int32({}))", cache));
    p.op("past_fifo", "int32", {rows}, "sub(x = past_cache, y = fifo_lengths)");
    p.op("chunk_row_raw", "int32", {rows}, fmt::format("add(x = past_fifo, y = int32({}))", cache + fifo));
    p.op("chunk_row", "int32", {rows}, fmt::format("minimum(x = chunk_row_raw, y = int32({}))", rows - 1));
    p.op("after_cache", "int32", {rows}, "select(cond = in_fifo, a = fifo_row, b = chunk_row)");
    p.op("source_row", "int32", {rows}, "select(cond = in_cache, a = position, b = after_cache)");
    p.op("packed_logits", "fp32", {rows, 2},
         "gather(x = all_logits, indices = source_row, axis = int32(0), batch_dims = int32(0))");
    p.op("probability", "fp32", {rows, 2}, "sigmoid(x = packed_logits)");
    p.op("speech", "fp32", {rows, 1}, headSlice("probability", {0, 0}, {rows, 1}));
    p.op("voice", "fp32", {rows, 1}, headSlice("probability", {0, 1}, {rows, 2}));
    p.op("slot0", "fp32", {rows, 1}, "mul(x = speech, y = voice)");
    p.op("slot1", "fp32", {rows, 1}, "sub(x = speech, y = slot0)");
    p.constant("silent_slots", {rows, head.slots - 2},
               std::vector<float>(static_cast<std::size_t>(rows * (head.slots - 2)), 0.0f));
    p.op("slot_rows", "fp32", {rows, head.slots},
         "concat(axis = int32(1), interleave = bool(false), values = (slot0, slot1, silent_slots))");
    p.op(head.predictionsName, "fp32", {1, rows, head.slots},
         fmt::format("reshape(x = slot_rows, shape = tensor<int32, [3]>([1, {}, {}]))", rows, head.slots));
    std::vector<std::string> outputs = {head.predictionsName, head.embeddingsName};
    if (!head.highResolutionName.empty()) {
        p.op("slot_rows3", "fp32", {rows, 1, head.slots},
             fmt::format("reshape(x = slot_rows, shape = tensor<int32, [3]>([{}, 1, {}]))", rows,
                         head.slots));
        p.op("repeated", "fp32", {rows, head.upsample, head.slots},
             fmt::format("tile(x = slot_rows3, reps = tensor<int32, [3]>([1, {}, 1]))", head.upsample));
        p.op(head.highResolutionName, "fp32", {1, rows * head.upsample, head.slots},
             fmt::format("reshape(x = repeated, shape = tensor<int32, [3]>([1, {}, {}]))",
                         rows * head.upsample, head.slots));
        outputs.push_back(head.highResolutionName);
    }
    if (!head.lengthsName.empty()) {
        p.op("lengths_rounded", "int32", {1},
             fmt::format("add(x = chunk_lengths, y = int32({}))", head.melPerFrame - 1));
        p.op(head.lengthsName, "int32", {1},
             fmt::format("floor_div(x = lengths_rounded, y = int32({}))", head.melPerFrame));
        outputs.push_back(head.lengthsName);
    }
    p.write(folder,
            fmt::format("tensor<fp32, [1, {}, {}]> chunk, tensor<int32, [1]> chunk_lengths, "
                        "tensor<fp32, [1, {}, {}]> spkcache, tensor<int32, [1]> spkcache_lengths, "
                        "tensor<fp32, [1, {}, {}]> fifo, tensor<int32, [1]> fifo_lengths",
                        head.chunkMelFrames, bands, cache, d, fifo, d),
            outputs, head.userMetadata);
}

}  // namespace korvane::speech::testing
