#include "speech/asr/vocabulary/testing/tiny_ctc_speech_models.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/diarization/testing/toy_mil_program.h"
#include "speech/diarization/testing/toy_spectrum.h"
#include "speech/diarization/testing/toy_voice_classifier.h"
#include "speech/diarization/testing/two_voice_conversation.h"

namespace korvane::speech::testing {

namespace {

constexpr std::int64_t kCtcHop = 1200;
constexpr std::int64_t kCtcBins = ToySpectrum::bins;
constexpr std::int64_t kCtcWindowSamples = 240000;
constexpr std::int64_t kCtcFrames = kTinyCtcSpeechFrames;
constexpr std::int64_t kCtcTokens = kTinyCtcSpeechVocabulary;
// A fifth of a second either side.
constexpr std::size_t kCtcSmoothing = 3;

const ToySpectrum& ctcSpectrum() {
    static const ToySpectrum spectrum(kCtcHop);
    return spectrum;
}

// Frames that are mostly audible count as speech, wholly silent ones as silence.
void ctcCalibrationFrames(const std::vector<float>& audio, std::vector<std::vector<float>>& speech,
                          std::vector<std::vector<float>>& silence) {
    for (std::size_t start = 0; start + kCtcHop <= audio.size(); start += kCtcHop) {
        std::int64_t audible = 0;
        for (std::size_t i = start; i < start + kCtcHop; ++i)
            audible += isAudibleSample(audio[i]) ? 1 : 0;
        if (audible * 2 > kCtcHop)
            speech.push_back(ctcSpectrum().features(audio, static_cast<std::int64_t>(start)));
        else if (audible == 0)
            silence.push_back(ctcSpectrum().features(audio, static_cast<std::int64_t>(start)));
    }
}

const ToyVoiceClassifier& ctcClassifier() {
    static const ToyVoiceClassifier classifier = [] {
        const auto& conversation = twoVoiceConversation();
        std::vector<std::vector<float>> a, b, silence;
        ctcCalibrationFrames(conversation.calibrationA, a, silence);
        ctcCalibrationFrames(conversation.calibrationB, b, silence);
        return ToyVoiceClassifier::fit(a, b, silence);
    }();
    return classifier;
}

void writeCtcMel(const std::filesystem::path& folder) {
    ToyMilProgram program;
    program.op("frames", "fp32", {kCtcFrames, kCtcHop},
               fmt::format("reshape(x = audio, shape = tensor<int32, [2]>([{}, {}]))", kCtcFrames,
                           kCtcHop));
    ctcSpectrum().ops(program, "frames", kCtcFrames);
    program.op("bands", "fp32", {kCtcBins, kCtcFrames},
               "transpose(x = spectrum, perm = tensor<int32, [2]>([1, 0]))");
    program.op("melspectrogram_features", "fp32", {1, kCtcBins, kCtcFrames},
               fmt::format("reshape(x = bands, shape = tensor<int32, [3]>([1, {}, {}]))", kCtcBins,
                           kCtcFrames));
    program.write(folder,
                  fmt::format("tensor<fp32, [1, {}]> audio, tensor<int32, [1]> audio_length",
                              kCtcWindowSamples),
                  {"melspectrogram_features"});
}

void writeCtcEncoder(const std::filesystem::path& folder) {
    const auto& classifier = ctcClassifier();
    ToyMilProgram program;
    program.op("bands", "fp32", {kCtcBins, kCtcFrames},
               fmt::format("reshape(x = melspectrogram_features, shape = tensor<int32, [2]>([{}, "
                           "{}]))",
                           kCtcBins, kCtcFrames));
    program.op("spectrum", "fp32", {kCtcFrames, kCtcBins},
               "transpose(x = bands, perm = tensor<int32, [2]>([1, 0]))");
    std::vector<float> weights = classifier.speechWeights;
    weights.insert(weights.end(), classifier.voiceWeights.begin(), classifier.voiceWeights.end());
    const std::string w = program.constant("logit_weights", {2, kCtcBins}, weights);
    const std::string b =
        program.constant("logit_bias", {2}, {classifier.speechBias, classifier.voiceBias});
    program.op("logits", "fp32", {kCtcFrames, 2},
               fmt::format("linear(x = spectrum, weight = {}, bias = {})", w, b));
    const std::string smoothing = program.constant(
        "smoothing", {kCtcFrames, kCtcFrames}, rowAveragingMatrix(kCtcFrames, kCtcSmoothing));
    program.op("smoothed", "fp32", {kCtcFrames, 2},
               fmt::format("matmul(x = {}, y = logits, transpose_x = bool(false), transpose_y = "
                           "bool(false))",
                           smoothing));
    // Per token (speech weight, voice weight, bias): the blank falls with speech, voice A's
    // piece rises with speech and voice, voice B's with speech against it; the rest never win.
    std::vector<float> tokenWeights(kCtcTokens * 2, 0.0f), tokenBias(kCtcTokens, -40.0f);
    const auto set = [&](std::int64_t token, float speech, float voice) {
        tokenWeights[static_cast<std::size_t>(token * 2)] = speech;
        tokenWeights[static_cast<std::size_t>(token * 2 + 1)] = voice;
        tokenBias[static_cast<std::size_t>(token)] = 0.0f;
    };
    set(kCtcTokens - 1, -2.0f, 0.0f);
    set(kTinyCtcSpeechVoiceAToken, 2.0f, 2.0f);
    set(kTinyCtcSpeechVoiceBToken, 2.0f, -2.0f);
    const std::string tw = program.constant("token_weights", {kCtcTokens, 2}, tokenWeights);
    const std::string tb = program.constant("token_bias", {kCtcTokens}, tokenBias);
    program.op("scores", "fp32", {kCtcFrames, kCtcTokens},
               fmt::format("linear(x = smoothed, weight = {}, bias = {})", tw, tb));
    program.op("ctc_head_raw_output", "fp32", {1, kCtcFrames, kCtcTokens},
               fmt::format("reshape(x = scores, shape = tensor<int32, [3]>([1, {}, {}]))",
                           kCtcFrames, kCtcTokens));
    program.write(folder,
                  fmt::format("tensor<fp32, [1, {}, {}]> melspectrogram_features", kCtcBins,
                              kCtcFrames),
                  {"ctc_head_raw_output"});
}

}  // namespace

void writeTinyCtcSpeechFolder(const std::filesystem::path& folder,
                              const std::string& tokenizerJson) {
    writeCtcMel(folder / "MelSpectrogram.mlmodelc");
    writeCtcEncoder(folder / "AudioEncoder.mlmodelc");
    nlohmann::json vocab = nlohmann::json::object();
    for (std::int64_t id = 0; id + 1 < kCtcTokens; ++id)
        vocab[std::to_string(id)] = "piece" + std::to_string(id);
    platform::testing::writeBytes(folder / "vocab.json", vocab.dump());
    platform::testing::writeBytes(folder / "tokenizer.json", tokenizerJson);
}

}  // namespace korvane::speech::testing
