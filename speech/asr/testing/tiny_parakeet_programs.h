#pragma once

// Tiny deterministic preprocessor and encoder programs for the recogniser's tests, completing the
// tiny transducer (tiny_transducer.h) into a whole Parakeet bundle that loads through Model::load
// from real compiled folders. Test code only; nothing here claims a real model ran.
//
// How the pair maps audio to tokens:
// - The preprocessor ("audio_signal" [1, N], "audio_length" [1] in) gives "mel" [1, 128, N/160+1]
//   whose every bin holds the RMS of one 160-sample hop (samples past audio_length count as
//   silence) and "mel_length" = audio_length/160 + 1.
// - The encoder ("mel", "mel_length" in) gives "encoder" [1, H, ceil(T/8)] and "encoder_length" =
//   ceil(mel_length/8). Encoder frame e covers mel frames 8e..8e+7 (those past mel_length count as
//   silence); its level is round(100 x their mean). A frame whose level is above the silence
//   level and differs from the previous frame's level emits the token with that id; every other
//   frame is blank. So 1280-sample segments of the constant value 0.12 decode to token 12 once.
// - For a fused version (tdtCtc110m) the preprocessor gives "encoder" and "encoder_length" itself.
// Every encoder pass is recorded with what the models were told, so tests can check the length
// policies, and a behaviour hook can make a pass give fewer tokens or other confidences (the way an
// encoder can lose speech it was handed with the wrong length).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "core/result.h"
#include "speech/asr/models/asr_models.h"
#include "speech/asr/testing/tiny_transducer.h"

namespace korvane::speech::testing {

// One encoder pass as the models saw it.
struct TinyEncoderCall {
    int index = 0;                  // 0 for the first pass of this bundle
    std::int64_t audioLength = 0;   // valid samples the preprocessor was told
    std::int64_t audioSamples = 0;  // samples in the preprocessor's buffer
    std::int64_t melLength = 0;     // valid mel frames the encoder was told
    std::int64_t melFrames = 0;     // mel frames of the whole buffer
    double signalSum = 0;           // sum of every sample of the preprocessor's buffer
};

// What the encoder makes of one pass.
struct TinyEncoderBehaviour {
    // Tokens beyond this many become blanks.
    int maxTokens = std::numeric_limits<int>::max();
    float probability = 0.9f;
};

struct TinyParakeetOptions {
    AsrModelVersion version = AsrModelVersion::v3;
    TokenVocabulary vocabulary;
    // Levels at or below this are silence.
    int silenceLevel = 1;
    // Null: every pass decodes everything with probability 0.9.
    std::function<TinyEncoderBehaviour(const TinyEncoderCall&)> behaviour;
    // The encoder also requires "audio_length", which only the preprocessor's input has.
    bool encoderReadsAudioLength = false;
};

class TinyParakeet {
public:
    // Writes and loads Preprocessor.mlmodelc, Encoder.mlmodelc (not for a fused version),
    // Decoder.mlmodelc and JointDecisionv3.mlmodelc under `folder`.
    static Result<TinyParakeet> create(const std::filesystem::path& folder,
                                       TinyParakeetOptions options);

    // The bundle, ready for AsrManager.
    const AsrModels& models() const { return models_; }
    std::vector<TinyEncoderCall> encoderCalls() const;
    const TinyTransducer& transducer() const { return transducer_; }

    struct Shared;

private:
    TinyParakeet(TinyTransducer transducer, AsrModels models, std::shared_ptr<Shared> shared)
        : transducer_(std::move(transducer)),
          models_(std::move(models)),
          shared_(std::move(shared)) {}

    TinyTransducer transducer_;
    AsrModels models_;
    std::shared_ptr<Shared> shared_;
};

// 16 kHz samples that the tiny bundle decodes to `tokens` (ids 2..99, no two neighbours equal):
// `leadFrames` silent encoder frames, then per token `wordFrames` frames of the value token/100
// followed by `gapFrames` silent frames.
std::vector<float> tinySpeech(const std::vector<std::int64_t>& tokens, int wordFrames = 3,
                              int gapFrames = 2, int leadFrames = 2);

}  // namespace korvane::speech::testing
