#pragma once

// SenseVoiceManager: one utterance of 16 kHz mono speech to text in a single pass: the
// preprocessor makes feature frames ([1, T, 560]), the encoder scores each frame against the
// vocabulary (its input padded to a bucket of SenseVoiceConfig, at most 1800 frames: longer audio
// is cut with a warning), a greedy CTC decode picks the tokens and the model's markers are split
// off (SenseVoiceTranscription). transcribe() returns the text alone; run() also the language and
// the markers.
//
// Arrays are read by their element type and shape: features or scores of another rank or width
// are ASRError::processingFailed, never a read past the array, and strided arrays are read
// through their strides. Missing outputs are processingFailed ("SenseVoice preprocessor produced
// no `features`", "SenseVoice encoder produced no `ctc_logits`"); model and converter errors pass
// on unchanged.
//
// A manager is a serial executor: calls from several threads run one at a time. It holds only
// its bundle and the two ids, fixed at creation; no call leaves state behind.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "core/result.h"
#include "speech/asr/sense_voice/sense_voice_config.h"
#include "speech/asr/sense_voice/sense_voice_models.h"
#include "speech/asr/sense_voice/sense_voice_transcription.h"

namespace korvane::platform::ml {
class MultiArray;
}

namespace korvane::speech {

// The encoder's scores ([1, T', V]) and how many of their frames are valid (T + 4).
struct SenseVoiceScores {
    std::shared_ptr<platform::ml::MultiArray> logits;
    std::int64_t validLength = 0;
};

class SenseVoiceManager {
public:
    explicit SenseVoiceManager(SenseVoiceModels models,
                               std::int32_t language = SenseVoiceConfig::defaultLanguage,
                               std::int32_t textNorm = SenseVoiceConfig::defaultTextNorm);

    // SenseVoiceModels::downloadAndLoad() into a manager with language 0 and normalisation 15.
    static Result<std::unique_ptr<SenseVoiceManager>> downloadAndLoad(
        const std::filesystem::path& modelsRoot, SenseVoiceEncoderPrecision precision,
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});

    // The audio file converted to 16 kHz mono float samples, then transcribe(samples).
    Result<std::string> transcribe(const std::filesystem::path& url);
    Result<std::string> transcribe(std::span<const float> samples);
    Result<SenseVoiceTranscription> run(std::span<const float> samples);

    // The steps of run(), callable one by one.
    Result<std::shared_ptr<platform::ml::MultiArray>> runPreprocessor(
        std::span<const float> samples);
    Result<SenseVoiceScores> runEncoder(const platform::ml::MultiArray& features);
    // The decoded text with its markers, over min(frames of the scores, valid length) frames.
    Result<std::string> ctcGreedyDecode(const SenseVoiceScores& scores);

    const SenseVoiceModels& models() const { return models_; }
    std::int32_t language() const { return language_; }
    std::int32_t textNorm() const { return textNorm_; }

private:
    Result<std::shared_ptr<platform::ml::MultiArray>> preprocess(std::span<const float> samples);
    Result<SenseVoiceScores> encode(const platform::ml::MultiArray& features);
    Result<std::string> decode(const SenseVoiceScores& scores);
    Result<SenseVoiceTranscription> runLocked(std::span<const float> samples);

    const SenseVoiceModels models_;
    const std::int32_t language_;
    const std::int32_t textNorm_;
    std::mutex executor_;
};

}  // namespace korvane::speech
