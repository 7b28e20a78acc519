#include "speech/diarization/chunked/testing/tiny_chunked_models.h"

#include <fmt/core.h>

#include "speech/diarization/testing/toy_mil_program.h"
#include "speech/diarization/testing/toy_spectrum.h"
#include "speech/diarization/testing/toy_voice_classifier.h"
#include "speech/diarization/testing/two_voice_conversation.h"

namespace korvane::speech::testing {

namespace {

constexpr std::int64_t kStep = 270;
constexpr std::int64_t kWindow = 3 * kStep;
constexpr std::int64_t kBins = ToySpectrum::bins;
constexpr std::int64_t kSegmentationSamples = 160000;
constexpr std::int64_t kFrames = kTinySegmentationFrames;

const ToySpectrum& chunkedSpectrum() {
    static const ToySpectrum spectrum(kWindow);
    return spectrum;
}

// Frames of `audio` at the models' step, each labelled by whether its middle step is audible.
void spectrumFrames(const std::vector<float>& audio, std::vector<std::vector<float>>& speech,
                    std::vector<std::vector<float>>& silence) {
    for (std::int64_t start = -kStep; start + kWindow <= static_cast<std::int64_t>(audio.size()) + kStep;
         start += kStep) {
        bool audible = false;
        for (std::int64_t i = start + kStep; i < start + 2 * kStep; ++i) {
            if (i >= 0 && i < static_cast<std::int64_t>(audio.size()) &&
                isAudibleSample(audio[static_cast<std::size_t>(i)]))
                audible = true;
        }
        (audible ? speech : silence).push_back(chunkedSpectrum().features(audio, start));
    }
}

const ToyVoiceClassifier& chunkedClassifier() {
    static const ToyVoiceClassifier classifier = [] {
        const auto& conversation = twoVoiceConversation();
        std::vector<std::vector<float>> a, b, silence;
        spectrumFrames(conversation.calibrationA, a, silence);
        spectrumFrames(conversation.calibrationB, b, silence);
        return ToyVoiceClassifier::fit(a, b, silence);
    }();
    return classifier;
}

// Lines turning `rows` [1, 160000] into the log spectra `spectrum` [589, 64] of its frames.
void spectrumOps(ToyMilProgram& program, const std::string& rows) {
    program.op("flat", "fp32", {kSegmentationSamples},
               fmt::format("reshape(x = {}, shape = tensor<int32, [1]>([{}]))", rows, kSegmentationSamples));
    program.op("padded", "fp32", {kSegmentationSamples + 2 * kStep},
               fmt::format("pad(x = flat, pad = tensor<int32, [2]>([{0}, {0}]), mode = "
                           "string(\"constant\"), constant_val = fp32(0))",
                           kStep));
    program.op("head", "fp32", {(kFrames + 2) * kStep},
               fmt::format("slice_by_index(x = padded, begin = tensor<int32, [1]>([0]), end = "
                           "tensor<int32, [1]>([{}]))",
                           (kFrames + 2) * kStep));
    program.op("steps", "fp32", {kFrames + 2, kStep},
               fmt::format("reshape(x = head, shape = tensor<int32, [2]>([{}, {}]))", kFrames + 2, kStep));
    for (int shift = 0; shift < 3; ++shift) {
        program.op(fmt::format("steps{}", shift), "fp32", {kFrames, kStep},
                   fmt::format("slice_by_index(x = steps, begin = tensor<int32, [2]>([{}, 0]), end = "
                               "tensor<int32, [2]>([{}, {}]))",
                               shift, kFrames + shift, kStep));
    }
    program.op("windows", "fp32", {kFrames, kWindow},
               "concat(axis = int32(1), interleave = bool(false), values = (steps0, steps1, steps2))");
    chunkedSpectrum().ops(program, "windows", kFrames);
}

void writeSegmentation(const std::filesystem::path& folder) {
    const auto& classifier = chunkedClassifier();
    ToyMilProgram program;
    spectrumOps(program, "audio");
    std::vector<float> weights = classifier.speechWeights;
    weights.insert(weights.end(), classifier.voiceWeights.begin(), classifier.voiceWeights.end());
    const std::string w = program.constant("logit_weights", {2, kBins}, weights);
    const std::string b = program.constant("logit_bias", {2}, {classifier.speechBias, classifier.voiceBias});
    program.op("logits", "fp32", {kFrames, 2}, fmt::format("linear(x = spectrum, weight = {}, bias = {})", w, b));
    // A quarter second either side.
    const std::string smoothing = program.constant(
        "smoothing", {kFrames, kFrames}, rowAveragingMatrix(kFrames, 15));
    program.op("smoothed", "fp32", {kFrames, 2},
               fmt::format("matmul(x = {}, y = logits, transpose_x = bool(false), transpose_y = "
                           "bool(false))",
                           smoothing));
    program.op("probability", "fp32", {kFrames, 2}, "sigmoid(x = smoothed)");
    program.op("speech", "fp32", {kFrames, 1},
               fmt::format("slice_by_index(x = probability, begin = tensor<int32, [2]>([0, 0]), end = "
                           "tensor<int32, [2]>([{}, 1]))",
                           kFrames));
    program.op("voice", "fp32", {kFrames, 1},
               fmt::format("slice_by_index(x = probability, begin = tensor<int32, [2]>([0, 1]), end = "
                           "tensor<int32, [2]>([{}, 2]))",
                           kFrames));
    program.op("speaker0", "fp32", {kFrames, 1}, "mul(x = speech, y = voice)");
    program.op("speaker1", "fp32", {kFrames, 1}, "sub(x = speech, y = speaker0)");
    program.op("nobody", "fp32", {kFrames, 1}, "sub(x = fp32(1), y = speech)");
    const std::string others =
        program.constant("others", {kFrames, 4}, std::vector<float>(kFrames * 4, -1.0f));
    program.op("classes", "fp32", {kFrames, 7},
               fmt::format("concat(axis = int32(1), interleave = bool(false), values = (nobody, "
                           "speaker0, speaker1, {}))",
                           others));
    program.op("segments", "fp32", {1, kFrames, 7},
               fmt::format("reshape(x = classes, shape = tensor<int32, [3]>([1, {}, 7]))", kFrames));
    program.write(folder, fmt::format("tensor<fp32, [1, 1, {}]> audio", kSegmentationSamples),
                  {"segments"});
}

void writeEmbedding(const std::filesystem::path& folder) {
    const auto& classifier = chunkedClassifier();
    ToyMilProgram program;
    program.op("row0", "fp32", {1, kSegmentationSamples},
               fmt::format("slice_by_index(x = waveform, begin = tensor<int32, [2]>([0, 0]), end = "
                           "tensor<int32, [2]>([1, {}]))",
                           kSegmentationSamples));
    spectrumOps(program, "row0");
    const std::string w = program.constant("voice_weights", {1, kBins}, classifier.voiceWeights);
    const std::string b = program.constant("voice_bias", {1}, {classifier.voiceBias});
    program.op("voice", "fp32", {kFrames, 1}, fmt::format("linear(x = spectrum, weight = {}, bias = {})", w, b));
    program.op("weights", "fp32", {1, kFrames},
               fmt::format("slice_by_index(x = mask, begin = tensor<int32, [2]>([0, 0]), end = "
                           "tensor<int32, [2]>([1, {}]))",
                           kFrames));
    program.op("weighted", "fp32", {1, 1},
               "matmul(x = weights, y = voice, transpose_x = bool(false), transpose_y = bool(false))");
    program.op("total", "fp32", {1, 1},
               "reduce_sum(x = weights, axes = tensor<int32, [1]>([1]), keep_dims = bool(true))");
    program.op("guarded", "fp32", {1, 1}, "add(x = total, y = fp32(1e-6))");
    program.op("mean_voice", "fp32", {1, 1}, "real_div(x = weighted, y = guarded)");
    program.op("toward_a", "fp32", {1, 1}, "relu(x = mean_voice)");
    program.op("flipped", "fp32", {1, 1}, "mul(x = mean_voice, y = fp32(-1))");
    program.op("toward_b", "fp32", {1, 1}, "relu(x = flipped)");
    std::vector<float> axisA(256, 0.0f), axisB(256, 0.0f), floor(256, 0.0f);
    axisA[0] = 1;
    axisB[1] = 1;
    floor[2] = 0.01f;
    const std::string a = program.constant("axis_a", {1, 256}, axisA);
    const std::string bb = program.constant("axis_b", {1, 256}, axisB);
    const std::string z = program.constant("axis_floor", {1, 256}, floor);
    program.op("part_a", "fp32", {1, 256}, fmt::format("mul(x = toward_a, y = {})", a));
    program.op("part_b", "fp32", {1, 256}, fmt::format("mul(x = toward_b, y = {})", bb));
    program.op("parts", "fp32", {1, 256}, "add(x = part_a, y = part_b)");
    program.op("embedding", "fp32", {1, 256}, fmt::format("add(x = parts, y = {})", z));
    program.write(folder,
                  fmt::format("tensor<fp32, [3, {}]> waveform, tensor<fp32, [3, {}]> mask",
                              kSegmentationSamples, kFrames),
                  {"embedding"});
}

}  // namespace

void writeTinyChunkedDiarizerModels(const std::filesystem::path& folder) {
    writeSegmentation(folder / "pyannote_segmentation.mlmodelc");
    writeEmbedding(folder / "wespeaker_v2.mlmodelc");
}

}  // namespace korvane::speech::testing
