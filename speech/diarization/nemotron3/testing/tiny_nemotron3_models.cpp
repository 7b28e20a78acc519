#include "speech/diarization/nemotron3/testing/tiny_nemotron3_models.h"

#include <fmt/core.h>

#include <fstream>

#include "speech/diarization/testing/streaming_model_description.h"
#include "speech/diarization/testing/tiny_streaming_head.h"
#include "speech/diarization/testing/toy_voice_classifier.h"
#include "speech/diarization/testing/toy_mil_program.h"
#include "speech/diarization/testing/voice_frames.h"
#include "speech/models/model_names_diarization.h"

namespace korvane::speech::testing {

namespace {

namespace fs = std::filesystem;

void writeFloatsFile(const fs::path& file, const std::vector<float>& values) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size() * sizeof(float)));
}

void writeSplitModel(const fs::path& folder, const Nemotron3Config& config) {
    const auto& classifier = logMelVoiceClassifier();
    const std::int64_t t = config.sequenceLength();
    const std::int64_t n = Nemotron3Config::numSpeakers;
    const std::int64_t u = Nemotron3Config::upsampleFactor;
    ToyMilProgram p;
    p.op("rows3", "fp32", {1, t, 2},
         fmt::format("slice_by_index(x = packed, begin = tensor<int32, [3]>([0, 0, 0]), end = "
                     "tensor<int32, [3]>([1, {}, 2]))",
                     t));
    p.op("rows", "fp32", {t, 2}, fmt::format("reshape(x = rows3, shape = tensor<int32, [2]>([{}, 2]))", t));
    // Neighbouring rows smoothed as the monolithic stand-in smooths its chunk frames; a chunk's
    // first rows follow the FIFO's last, the frames just before them.
    p.constant("smoothing", {t, t}, rowAveragingMatrix(static_cast<std::size_t>(t), 2));
    p.op("smoothed", "fp32", {t, 2},
         "matmul(x = smoothing, y = rows, transpose_x = bool(false), transpose_y = bool(false))");
    p.constant("logit_bias", {2}, {classifier.speechBias, classifier.voiceBias});
    p.op("logits", "fp32", {t, 2}, "add(x = smoothed, y = logit_bias)");
    p.op("probability", "fp32", {t, 2}, "sigmoid(x = logits)");
    p.op("speech", "fp32", {t, 1},
         fmt::format("slice_by_index(x = probability, begin = tensor<int32, [2]>([0, 0]), end = "
                     "tensor<int32, [2]>([{}, 1]))",
                     t));
    p.op("voice", "fp32", {t, 1},
         fmt::format("slice_by_index(x = probability, begin = tensor<int32, [2]>([0, 1]), end = "
                     "tensor<int32, [2]>([{}, 2]))",
                     t));
    p.op("slot0", "fp32", {t, 1}, "mul(x = speech, y = voice)");
    p.op("slot1", "fp32", {t, 1}, "sub(x = speech, y = slot0)");
    p.constant("silent_slots", {t, n - 2}, std::vector<float>(static_cast<std::size_t>(t * (n - 2)), 0.0f));
    p.op("slots", "fp32", {t, n},
         "concat(axis = int32(1), interleave = bool(false), values = (slot0, slot1, silent_slots))");
    p.op("mask", "fp32", {t, 1}, fmt::format("reshape(x = output_mask, shape = tensor<int32, [2]>([{}, 1]))", t));
    p.op("masked", "fp32", {t, n}, "mul(x = slots, y = mask)");
    p.op("speaker_preds", "fp32", {1, t, n},
         fmt::format("reshape(x = masked, shape = tensor<int32, [3]>([1, {}, {}]))", t, n));
    p.op("masked3", "fp32", {t, 1, n}, fmt::format("reshape(x = masked, shape = tensor<int32, [3]>([{}, 1, {}]))", t, n));
    p.op("repeated", "fp32", {t, u, n}, fmt::format("tile(x = masked3, reps = tensor<int32, [3]>([1, {}, 1]))", u));
    p.op("speaker_preds_10ms", "fp32", {1, t * u, n},
         fmt::format("reshape(x = repeated, shape = tensor<int32, [3]>([1, {}, {}]))", t * u, n));
    p.write(folder,
            fmt::format("tensor<fp32, [1, {0}, 512]> packed, tensor<fp32, [1, 1, 1, {0}]> attn_bias, "
                        "tensor<fp32, [1, {0}, 1]> output_mask",
                        t),
            {"speaker_preds", "speaker_preds_10ms"});
}

void writeWeights(const fs::path& folder, const Nemotron3Config& config) {
    std::vector<float> silence(512, 0.0f);
    silence[0] = -1000.0f;
    writeFloatsFile(folder / std::string(ModelNames::Nemotron3::silenceEmbedding), silence);
    if (!config.splitGraph)
        return;
    // Row r is mel frame r / 128 of the model frame, band r % 128; column 0 the speech logit,
    // column 1 the voice logit, both of the frames' mean.
    const auto& classifier = logMelVoiceClassifier();
    std::vector<float> projection(1024 * 512, 0.0f);
    for (std::size_t r = 0; r < 1024; ++r) {
        projection[r * 512] = classifier.speechWeights[r % 128] / 8.0f;
        projection[r * 512 + 1] = classifier.voiceWeights[r % 128] / 8.0f;
    }
    writeFloatsFile(folder / std::string(ModelNames::Nemotron3::preEncodeProjection), projection);
}

void writeModel(const fs::path& modelFolder, const Nemotron3Config& config) {
    if (config.splitGraph) {
        writeSplitModel(modelFolder, config);
        return;
    }
    TinyStreamingHead head;
    head.chunkMelFrames = config.chunkMelFrames();
    head.melPerFrame = Nemotron3Config::subsamplingFactor;
    head.cacheFrames = config.spkcacheLen;
    head.fifoFrames = config.fifoLen;
    head.slots = Nemotron3Config::numSpeakers;
    head.predictionsName = "speaker_preds";
    head.embeddingsName = "chunk_pre_encode_embs";
    head.lengthsName = "";
    head.highResolutionName = "speaker_preds_10ms";
    head.upsample = Nemotron3Config::upsampleFactor;
    writeTinyStreamingModel(modelFolder, head, logMelVoiceClassifier());
}

}  // namespace

void writeTinyNemotron3Installation(const fs::path& folder, const Nemotron3Config& config) {
    writeModel(folder / config.modelFileName, config);
    writeWeights(folder, config);
}

platform::ml::ModelDescription nemotron3ModelDescription(const Nemotron3Config& config,
                                                        std::optional<platform::ml::MultiArrayDataType> outputType,
                                                        bool embeddings) {
    const std::int64_t t = config.sequenceLength();
    constexpr auto f32 = platform::ml::MultiArrayDataType::Float32;
    platform::ml::ModelDescription description;
    if (config.splitGraph) {
        description.inputs = {modelArrayFeature("packed", f32, {1, t, 512}), modelArrayFeature("attn_bias", f32, {1, 1, 1, t}),
                              modelArrayFeature("output_mask", f32, {1, t, 1})};
    } else {
        description.inputs = cacheFifoChunkInputs(config.chunkMelFrames(), config.spkcacheLen, config.fifoLen);
    }
    description.outputs = {modelArrayFeature("speaker_preds", outputType, {1, t, 8}),
                           modelArrayFeature("speaker_preds_10ms", outputType, {1, t * 8, 8})};
    if (embeddings && !config.splitGraph)
        description.outputs.push_back(modelArrayFeature("chunk_pre_encode_embs", outputType, {1, config.chunkFrames(), 512}));
    return description;
}

void writeTinyNemotron3Repository(const fs::path& folder, const Nemotron3Config& config) {
    writeModel(folder / std::string(config.modelSubdirectory()) / config.modelFileName, config);
    writeWeights(folder, config);
}

}  // namespace korvane::speech::testing
