#include "speech/diarization/offline/testing/tiny_offline_pipeline_models.h"

#include <fmt/core.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>

#include "speech/diarization/testing/toy_mil_program.h"
#include "speech/diarization/testing/toy_voice_classifier.h"
#include "speech/diarization/testing/two_voice_conversation.h"

namespace korvane::speech::testing {

namespace {

constexpr std::int64_t kTinyOfflineFrameSamples = 1600;
constexpr std::int64_t kTinyOfflineWindowSamples = 160000;
constexpr std::int64_t kTinyOfflineWindowFrames = kTinyOfflineWindowSamples / kTinyOfflineFrameSamples;
constexpr std::int64_t kTinyOfflineBins = 24;
constexpr float kTinyOfflinePowerFloor = 1e-3f;

double tinyOfflineBinFrequency(std::int64_t k) {
    // Log-spaced from 100 Hz to 3500 Hz, on the 10 Hz grid of a 0.1 s frame.
    const double f = 100.0 * std::pow(35.0, static_cast<double>(k) / static_cast<double>(kTinyOfflineBins - 1));
    return std::round(f / 10.0) * 10.0;
}

// Rows 0 ... K-1 the cosines, K ... 2K-1 the sines, each over one frame.
std::vector<float> tinyOfflineFrequencyBasis() {
    std::vector<float> basis(static_cast<std::size_t>(2 * kTinyOfflineBins * kTinyOfflineFrameSamples));
    for (std::int64_t k = 0; k < kTinyOfflineBins; ++k) {
        for (std::int64_t n = 0; n < kTinyOfflineFrameSamples; ++n) {
            const double phase = 2 * std::numbers::pi * tinyOfflineBinFrequency(k) * static_cast<double>(n) / 16000.0;
            basis[static_cast<std::size_t>(k * kTinyOfflineFrameSamples + n)] = static_cast<float>(std::cos(phase));
            basis[static_cast<std::size_t>((kTinyOfflineBins + k) * kTinyOfflineFrameSamples + n)] = static_cast<float>(std::sin(phase));
        }
    }
    return basis;
}

const ToyVoiceClassifier& tinyOfflineClassifier() {
    static const ToyVoiceClassifier classifier = [] {
        const auto& conversation = twoVoiceConversation();
        std::vector<std::vector<float>> a, b, silence;
        const auto split = [&](const std::vector<float>& audio, std::vector<std::vector<float>>& speech) {
            const auto rows = tinyOfflineFrameFeatures(audio);
            for (std::size_t f = 0; f < rows.size(); ++f) {
                bool audible = false;
                for (std::int64_t i = 0; i < kTinyOfflineFrameSamples && !audible; ++i)
                    audible = isAudibleSample(audio[f * kTinyOfflineFrameSamples + static_cast<std::size_t>(i)]);
                (audible ? speech : silence).push_back(rows[f]);
            }
        };
        split(conversation.calibrationA, a);
        split(conversation.calibrationB, b);
        return ToyVoiceClassifier::fit(a, b, silence);
    }();
    return classifier;
}

// The front end from `input` (a [frames, 1600] tensor name) to "features" [frames, 24]; `rows`
// is the row count in the declared types ("?" for a batch).
void tinyOfflineFrontEnd(ToyMilProgram& p, const std::string& input, const std::string& rows) {
    p.constant("basis", {2 * kTinyOfflineBins, kTinyOfflineFrameSamples}, tinyOfflineFrequencyBasis());
    p.constant("basis_bias", {2 * kTinyOfflineBins}, std::vector<float>(2 * kTinyOfflineBins, 0.0f));
    std::vector<float> pairing(static_cast<std::size_t>(kTinyOfflineBins * 2 * kTinyOfflineBins), 0.0f);
    for (std::int64_t k = 0; k < kTinyOfflineBins; ++k) {
        pairing[static_cast<std::size_t>(k * 2 * kTinyOfflineBins + k)] = 1.0f;
        pairing[static_cast<std::size_t>(k * 2 * kTinyOfflineBins + kTinyOfflineBins + k)] = 1.0f;
    }
    p.constant("pairing", {kTinyOfflineBins, 2 * kTinyOfflineBins}, pairing);
    p.constant("power_floor", {kTinyOfflineBins}, std::vector<float>(kTinyOfflineBins, kTinyOfflinePowerFloor));
    p.raw(fmt::format("tensor<fp32, [{}, {}]> projected = linear(x = {}, weight = basis, bias = basis_bias)"
                      "[name = string(\"projected\")];",
                      rows, 2 * kTinyOfflineBins, input));
    p.raw(fmt::format("tensor<fp32, [{}, {}]> squared = mul(x = projected, y = projected)[name = string(\"squared\")];",
                      rows, 2 * kTinyOfflineBins));
    p.raw(fmt::format("tensor<fp32, [{}, {}]> power = linear(x = squared, weight = pairing, bias = power_floor)"
                      "[name = string(\"power\")];",
                      rows, kTinyOfflineBins));
    p.raw(fmt::format("tensor<fp32, [{}, {}]> features = log(x = power)[name = string(\"features\")];", rows, kTinyOfflineBins));
}

void writeTinyOfflineSegmentation(const std::filesystem::path& folder) {
    const auto& classifier = tinyOfflineClassifier();
    ToyMilProgram p;
    p.raw(fmt::format("tensor<fp32, [?, {}]> frames = reshape(x = audio, shape = tensor<int32, [2]>([-1, {}]))"
                      "[name = string(\"frames\")];",
                      kTinyOfflineFrameSamples, kTinyOfflineFrameSamples));
    tinyOfflineFrontEnd(p, "frames", "?");
    std::vector<float> weights = classifier.speechWeights;
    weights.insert(weights.end(), classifier.voiceWeights.begin(), classifier.voiceWeights.end());
    p.constant("logit_weights", {2, kTinyOfflineBins}, weights);
    p.constant("logit_bias", {2}, {classifier.speechBias, classifier.voiceBias});
    p.raw("tensor<fp32, [?, 2]> frame_logits = linear(x = features, weight = logit_weights, bias = logit_bias)"
          "[name = string(\"frame_logits\")];");
    // Averaged over neighbouring frames of each window, as a model with context would be steady.
    p.raw(fmt::format("tensor<fp32, [?, {}, 2]> window_logits = reshape(x = frame_logits, shape = "
                      "tensor<int32, [3]>([-1, {}, 2]))[name = string(\"window_logits\")];",
                      kTinyOfflineWindowFrames, kTinyOfflineWindowFrames));
    p.constant("smoothing", {kTinyOfflineWindowFrames, kTinyOfflineWindowFrames},
               rowAveragingMatrix(static_cast<std::size_t>(kTinyOfflineWindowFrames), 4));
    p.raw(fmt::format("tensor<fp32, [?, {}, 2]> smoothed = matmul(x = smoothing, y = window_logits, transpose_x = "
                      "bool(false), transpose_y = bool(false))[name = string(\"smoothed\")];",
                      kTinyOfflineWindowFrames));
    p.raw("tensor<fp32, [?, 2]> logits = reshape(x = smoothed, shape = tensor<int32, [2]>([-1, 2]))"
          "[name = string(\"logits\")];");
    // Scores over (speech, voice): nobody -speech, slot 0 speech + voice, slot 1 speech - voice;
    // the overlapping classes far below.
    p.constant("powerset_weights", {7, 2}, {-1, 0, 1, 1, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0});
    p.constant("powerset_bias", {7}, {0, 0, 0, -30, -30, -30, -30});
    p.raw("tensor<fp32, [?, 7]> scores = linear(x = logits, weight = powerset_weights, bias = powerset_bias)"
          "[name = string(\"scores\")];");
    p.raw(fmt::format("tensor<fp32, [?, {}, 7]> segments = reshape(x = scores, shape = tensor<int32, [3]>([-1, {}, 7]))"
                      "[name = string(\"segments\")];",
                      kTinyOfflineWindowFrames, kTinyOfflineWindowFrames));
    p.write(folder, fmt::format("tensor<fp32, [?, 1, {}]> audio", kTinyOfflineWindowSamples), {"segments"});
}

void writeTinyOfflineFbank(const std::filesystem::path& folder) {
    ToyMilProgram p;
    p.op("frames", "fp32", {kTinyOfflineWindowFrames, kTinyOfflineFrameSamples},
         fmt::format("reshape(x = audio, shape = tensor<int32, [2]>([{}, {}]))", kTinyOfflineWindowFrames, kTinyOfflineFrameSamples));
    tinyOfflineFrontEnd(p, "frames", std::to_string(kTinyOfflineWindowFrames));
    p.op("fbank_features", "fp32", {1, kTinyOfflineWindowFrames, kTinyOfflineBins},
         fmt::format("reshape(x = features, shape = tensor<int32, [3]>([1, {}, {}]))", kTinyOfflineWindowFrames, kTinyOfflineBins));
    p.write(folder, fmt::format("tensor<fp32, [1, 1, {}]> audio", kTinyOfflineWindowSamples), {"fbank_features"});
}

void writeTinyOfflineEmbedding(const std::filesystem::path& folder) {
    const auto& classifier = tinyOfflineClassifier();
    ToyMilProgram p;
    p.op("frame_features", "fp32", {kTinyOfflineWindowFrames, kTinyOfflineBins},
         fmt::format("reshape(x = fbank_features, shape = tensor<int32, [2]>([{}, {}]))", kTinyOfflineWindowFrames, kTinyOfflineBins));
    p.constant("voice_weights", {1, kTinyOfflineBins}, classifier.voiceWeights);
    p.constant("voice_bias", {1}, {classifier.voiceBias});
    p.op("voice_logit", "fp32", {kTinyOfflineWindowFrames, 1},
         "linear(x = frame_features, weight = voice_weights, bias = voice_bias)");
    p.op("voice", "fp32", {kTinyOfflineWindowFrames, 1}, "sigmoid(x = voice_logit)");
    p.op("weighted", "fp32", {1, 1},
         "matmul(x = weights, y = voice, transpose_x = bool(false), transpose_y = bool(false))");
    p.op("weight_sum", "fp32", {1, 1}, "reduce_sum(x = weights, axes = tensor<int32, [1]>([1]), keep_dims = bool(true))");
    p.op("weight_total", "fp32", {1, 1}, "add(x = weight_sum, y = fp32(1e-6))");
    p.op("voice_a", "fp32", {1, 1}, "real_div(x = weighted, y = weight_total)");
    p.op("minus_voice_a", "fp32", {1, 1}, "mul(x = voice_a, y = fp32(-1))");
    p.op("voice_b", "fp32", {1, 1}, "add(x = minus_voice_a, y = fp32(1))");
    p.op("voice_a_values", "fp32", {1, 64}, "tile(x = voice_a, reps = tensor<int32, [2]>([1, 64]))");
    p.op("voice_b_values", "fp32", {1, 64}, "tile(x = voice_b, reps = tensor<int32, [2]>([1, 64]))");
    p.constant("rest", {1, 128}, std::vector<float>(128, 0.05f));
    p.op("embedding", "fp32", {1, 256},
         "concat(axis = int32(1), interleave = bool(false), values = (voice_a_values, voice_b_values, rest))");
    p.write(folder,
            fmt::format("tensor<fp32, [1, {}, {}]> fbank_features, tensor<fp32, [1, {}]> weights", kTinyOfflineWindowFrames,
                        kTinyOfflineBins, kTinyOfflineWindowFrames),
            {"embedding"});
}

void writeTinyOfflinePldaRho(const std::filesystem::path& folder) {
    ToyMilProgram p;
    std::vector<float> projection(128 * 256, 0.0f);
    for (std::size_t i = 0; i < 128; ++i)
        projection[i * 256 + i] = 8.0f;
    p.constant("projection", {128, 256}, projection);
    p.constant("projection_bias", {128}, std::vector<float>(128, 0.0f));
    p.raw("tensor<fp32, [?, 128]> rho = linear(x = embeddings, weight = projection, bias = projection_bias)"
          "[name = string(\"rho\")];");
    p.write(folder, "tensor<fp32, [?, 256]> embeddings", {"rho"});
}

}  // namespace

std::vector<std::vector<float>> tinyOfflineFrameFeatures(const std::vector<float>& audio) {
    static const std::vector<float> basis = tinyOfflineFrequencyBasis();
    std::vector<std::vector<float>> rows;
    for (std::size_t start = 0; start + kTinyOfflineFrameSamples <= audio.size(); start += kTinyOfflineFrameSamples) {
        std::vector<float> row(kTinyOfflineBins);
        for (std::int64_t k = 0; k < kTinyOfflineBins; ++k) {
            float c = 0, s = 0;
            for (std::int64_t n = 0; n < kTinyOfflineFrameSamples; ++n) {
                const float x = audio[start + static_cast<std::size_t>(n)];
                c += x * basis[static_cast<std::size_t>(k * kTinyOfflineFrameSamples + n)];
                s += x * basis[static_cast<std::size_t>((kTinyOfflineBins + k) * kTinyOfflineFrameSamples + n)];
            }
            row[static_cast<std::size_t>(k)] = std::log(c * c + s * s + kTinyOfflinePowerFloor);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string standardBase64(const std::string& bytes) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t a = static_cast<unsigned char>(bytes[i]);
        const std::uint32_t b = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        const std::uint32_t c = i + 2 < bytes.size() ? static_cast<unsigned char>(bytes[i + 2]) : 0;
        const std::uint32_t triple = (a << 16) | (b << 8) | c;
        text += alphabet[(triple >> 18) & 63];
        text += alphabet[(triple >> 12) & 63];
        text += i + 1 < bytes.size() ? alphabet[(triple >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? alphabet[triple & 63] : '=';
    }
    return text;
}

void writeTinyOfflinePipelineModels(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    writeTinyOfflineSegmentation(folder / "Segmentation.mlmodelc");
    writeTinyOfflineFbank(folder / "FBank.mlmodelc");
    writeTinyOfflineEmbedding(folder / "Embedding.mlmodelc");
    writeTinyOfflinePldaRho(folder / "PldaRho.mlmodelc");
    std::string psi(128 * sizeof(float), '\0');
    for (std::size_t i = 0; i < 128; ++i) {
        const float one = 1.0f;
        std::memcpy(psi.data() + i * sizeof(float), &one, sizeof one);
    }
    const nlohmann::json parameters = {{"tensors", {{"psi", {{"data_base64", standardBase64(psi)}}}}}};
    std::ofstream(folder / "plda-parameters.json") << parameters.dump();
}

}  // namespace korvane::speech::testing
