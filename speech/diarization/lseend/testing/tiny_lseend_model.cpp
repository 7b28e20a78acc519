#include "speech/diarization/lseend/testing/tiny_lseend_model.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "speech/audio/audio_mel_spectrogram.h"
#include "speech/diarization/lseend/lseend_feature_provider.h"
#include "speech/diarization/testing/toy_mil_program.h"
#include "speech/diarization/testing/toy_voice_classifier.h"
#include "speech/diarization/testing/two_voice_conversation.h"

namespace korvane::speech::testing {

namespace {

constexpr std::int64_t kTinyChunk = 10;
constexpr std::int64_t kTinySubsampling = 10;
constexpr std::int64_t kTinyContext = 9;
constexpr std::int64_t kTinyBands = 64;
constexpr std::int64_t kTinyUnits = 8;
constexpr std::int64_t kTinyDelay = 2;
constexpr std::int64_t kTinySlots = 3;

// The feature stream's frames of the calibration turns (running-mean normalised log10 mel over
// both voices, as in a conversation), averaged per output frame and labelled by the voice most of
// its samples carry.
void lseendFrames(std::vector<std::vector<float>>& a, std::vector<std::vector<float>>& b,
                  std::vector<std::vector<float>>& silence) {
    const auto& conversation = twoVoiceConversation();
    const auto& audio = conversation.calibrationTurns;
    AudioMelSpectrogram mel(lseendMelParameters(tinyLseendMetadata()));
    const MelFeatures features = mel.computeFlat(audio);
    std::vector<double> mean(kTinyBands, 0.0);
    std::vector<float> normalised(features.values.size());
    for (std::int64_t f = 0; f < features.frames; ++f) {
        for (std::int64_t band = 0; band < kTinyBands; ++band) {
            const auto at = static_cast<std::size_t>(f * kTinyBands + band);
            const double value = features.values[at] * 0.43429446;
            auto& m = mean[static_cast<std::size_t>(band)];
            m += (value - m) / static_cast<double>(f + 1);
            normalised[at] = static_cast<float>(value - m);
        }
    }
    for (std::int64_t first = 0; first + kTinySubsampling <= features.frames; first += kTinySubsampling) {
        std::vector<float> row(kTinyBands, 0.0f);
        std::int64_t votes[3] = {0, 0, 0};
        for (std::int64_t f = first; f < first + kTinySubsampling; ++f) {
            for (std::int64_t band = 0; band < kTinyBands; ++band)
                row[static_cast<std::size_t>(band)] +=
                    normalised[static_cast<std::size_t>(f * kTinyBands + band)] / kTinySubsampling;
            for (std::int64_t i = f * 160; i < (f + 1) * 160 && i < static_cast<std::int64_t>(audio.size()); ++i)
                ++votes[conversation.calibrationVoices[static_cast<std::size_t>(i)]];
        }
        if (votes[1] > votes[2] && votes[1] > 0)
            a.push_back(std::move(row));
        else if (votes[2] > 0)
            b.push_back(std::move(row));
        else
            silence.push_back(std::move(row));
    }
}

const ToyVoiceClassifier& lseendClassifier() {
    static const ToyVoiceClassifier classifier = [] {
        std::vector<std::vector<float>> a, b, silence;
        lseendFrames(a, b, silence);
        return ToyVoiceClassifier::fit(a, b, silence);
    }();
    return classifier;
}

std::string lseendSlice(const std::string& x, const std::vector<std::int64_t>& begin,
                        const std::vector<std::int64_t>& end) {
    return fmt::format("slice_by_index(x = {}, begin = tensor<int32, [{}]>({}), end = tensor<int32, [{}]>({}))",
                       x, begin.size(), ToyMilProgram::list(begin), end.size(), ToyMilProgram::list(end));
}

}  // namespace

LSEENDMetadata tinyLseendMetadata() {
    return LSEENDMetadata::decode(tinyLseendConfigText()).value();
}

std::string tinyLseendConfigText() {
    return nlohmann::json{{"chunk_size", kTinyChunk},   {"frame_duration_seconds", 0.1},
                          {"max_speakers", kTinySlots}, {"sample_rate", 16000},
                          {"max_nspks", kTinySlots},    {"hop_length", 160},
                          {"win_length", 400},          {"n_mels", kTinyBands},
                          {"context_size", kTinyContext}, {"subsampling", kTinySubsampling},
                          {"conv_delay", kTinyDelay},   {"n_units", kTinyUnits},
                          {"n_heads", 2},               {"enc_n_layers", 1},
                          {"dec_n_layers", 1},          {"conv_kernel_size", 3}}
        .dump();
}

void writeTinyLseendModel(const std::filesystem::path& folder, const std::optional<std::string>& config) {
    const auto& classifier = lseendClassifier();
    const LSEENDMetadata m = tinyLseendMetadata();
    const std::int64_t frames = m.featureFrames();
    const std::int64_t window = 2 * kTinyDelay;
    const std::int64_t span = window + kTinyChunk;
    ToyMilProgram p;
    p.op("core", "fp32", {1, kTinyChunk * kTinySubsampling, kTinyBands},
         lseendSlice("features", {0, kTinyContext, 0}, {1, kTinyContext + kTinyChunk * kTinySubsampling, kTinyBands}));
    p.op("grouped", "fp32", {kTinyChunk, kTinySubsampling, kTinyBands},
         fmt::format("reshape(x = core, shape = tensor<int32, [3]>([{}, {}, {}]))", kTinyChunk,
                     kTinySubsampling, kTinyBands));
    p.op("frame_mel", "fp32", {kTinyChunk, kTinyBands},
         "reduce_mean(x = grouped, axes = tensor<int32, [1]>([1]), keep_dims = bool(false))");
    // The logits as the first two of the frame's units.
    std::vector<float> weights(static_cast<std::size_t>(kTinyUnits * kTinyBands), 0.0f);
    std::copy(classifier.speechWeights.begin(), classifier.speechWeights.end(), weights.begin());
    std::copy(classifier.voiceWeights.begin(), classifier.voiceWeights.end(), weights.begin() + kTinyBands);
    std::vector<float> bias(kTinyUnits, 0.0f);
    bias[0] = classifier.speechBias;
    bias[1] = classifier.voiceBias;
    p.constant("unit_weights", {kTinyUnits, kTinyBands}, weights);
    p.constant("unit_bias", {kTinyUnits}, bias);
    p.op("units", "fp32", {kTinyChunk, kTinyUnits}, "linear(x = frame_mel, weight = unit_weights, bias = unit_bias)");
    p.op("unit_columns", "fp32", {kTinyUnits, kTinyChunk},
         "transpose(x = units, perm = tensor<int32, [2]>([1, 0]))");
    p.op("past", "fp32", {kTinyUnits, window},
         fmt::format("reshape(x = cnn_window, shape = tensor<int32, [2]>([{}, {}]))", kTinyUnits, window));
    p.op("timeline", "fp32", {kTinyUnits, span},
         "concat(axis = int32(1), interleave = bool(false), values = (past, unit_columns))");
    p.op("next_window", "fp32", {kTinyUnits, window}, lseendSlice("timeline", {0, kTinyChunk}, {kTinyUnits, span}));
    p.op("cnn_window_new", "fp32", {1, kTinyUnits, window},
         fmt::format("reshape(x = next_window, shape = tensor<int32, [3]>([1, {}, {}]))", kTinyUnits, window));
    // Smoothed over a frame either side, then read two frames back: the model's delay.
    std::vector<float> smoothingT = rowAveragingMatrix(static_cast<std::size_t>(span), 1);
    p.constant("smoothing", {span, span}, smoothingT);
    p.op("smoothed", "fp32", {kTinyUnits, span},
         "matmul(x = timeline, y = smoothing, transpose_x = bool(false), transpose_y = bool(true))");
    p.op("delayed", "fp32", {kTinyUnits, kTinyChunk},
         lseendSlice("smoothed", {0, window - kTinyDelay}, {kTinyUnits, window - kTinyDelay + kTinyChunk}));
    p.op("logits", "fp32", {2, kTinyChunk}, lseendSlice("delayed", {0, 0}, {2, kTinyChunk}));
    p.op("logit_rows", "fp32", {kTinyChunk, 2}, "transpose(x = logits, perm = tensor<int32, [2]>([1, 0]))");
    p.op("probability", "fp32", {kTinyChunk, 2}, "sigmoid(x = logit_rows)");
    p.op("speech", "fp32", {kTinyChunk, 1}, lseendSlice("probability", {0, 0}, {kTinyChunk, 1}));
    p.op("voice", "fp32", {kTinyChunk, 1}, lseendSlice("probability", {0, 1}, {kTinyChunk, 2}));
    p.op("slot0", "fp32", {kTinyChunk, 1}, "mul(x = speech, y = voice)");
    p.op("slot1", "fp32", {kTinyChunk, 1}, "sub(x = speech, y = slot0)");
    p.op("slot2", "fp32", {kTinyChunk, 1}, "mul(x = speech, y = fp32(0))");
    p.op("slot_rows", "fp32", {kTinyChunk, kTinySlots},
         "concat(axis = int32(1), interleave = bool(false), values = (slot0, slot1, slot2))");
    p.op("probs", "fp32", {1, kTinyChunk, kTinySlots},
         fmt::format("reshape(x = slot_rows, shape = tensor<int32, [3]>([1, {}, {}]))", kTinyChunk, kTinySlots));
    // The other states pass through; the decoder scale counts the calls.
    const std::int64_t head = m.headDim();
    p.op("enc_kv_new", "fp32", {1, 1, 2, head, head}, "identity(x = enc_kv)");
    p.op("enc_scale_new", "fp32", {1, 1}, "identity(x = enc_scale)");
    p.op("enc_conv_cache_new", "fp32", {1, 1, 3, kTinyUnits}, "identity(x = enc_conv_cache)");
    p.op("dec_kv_new", "fp32", {1, kTinySlots, 2, head, head}, "identity(x = dec_kv)");
    p.op("dec_scale_new", "fp32", {1, 1}, "add(x = dec_scale, y = fp32(1))");
    nlohmann::json metadata = nlohmann::json::object();
    if (config && !config->empty())
        metadata["config"] = *config;
    p.write(folder,
            fmt::format("tensor<fp32, [1, {}, {}]> features, tensor<fp32, [1, 1, 2, {}, {}]> enc_kv, "
                        "tensor<fp32, [1, 1]> enc_scale, tensor<fp32, [1, 1, 3, {}]> enc_conv_cache, "
                        "tensor<fp32, [1, {}, {}]> cnn_window, tensor<fp32, [1, {}, 2, {}, {}]> dec_kv, "
                        "tensor<fp32, [1, 1]> dec_scale, tensor<fp32, [{}]> valid_mask",
                        frames, kTinyBands, head, head, kTinyUnits, kTinyUnits, window, kTinySlots, head, head,
                        kTinyChunk),
            {"probs", "enc_kv_new", "enc_scale_new", "enc_conv_cache_new", "cnn_window_new", "dec_kv_new",
             "dec_scale_new"},
            metadata);
}

}  // namespace korvane::speech::testing
