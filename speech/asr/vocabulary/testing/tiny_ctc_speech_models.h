#pragma once

// Tiny stand-ins for the two CTC keyword-spotting models, written as real programs that the model
// runtime executes, for the boosting session's end-to-end test over twoVoiceConversation():
// "MelSpectrogram.mlmodelc" cuts its 15 s "audio" [1, 240000] into 200 frames of 1,200 samples
// and gives the log power of a short Fourier spectrum (64 bins from 60 to 850 Hz) as
// "melspectrogram_features" [1, 64, 200]; "AudioEncoder.mlmodelc" takes the ToyVoiceClassifier's
// speech and voice logits of each frame (fitted to the conversation's calibration speech),
// smoothed over a fifth of a second, and scores the blank on silence, the piece of
// kTinyCtcSpeechVoiceAToken on voice A's speech and that of kTinyCtcSpeechVoiceBToken on voice
// B's, as "ctc_head_raw_output" [1, 200, 16]. The folder's "vocab.json" holds 15 pieces, so the
// blank is row 15. Test code only.

#include <cstdint>
#include <filesystem>
#include <string>

namespace korvane::speech::testing {

inline constexpr std::int64_t kTinyCtcSpeechFrames = 200;
inline constexpr std::int64_t kTinyCtcSpeechVocabulary = 16;
inline constexpr std::int64_t kTinyCtcSpeechVoiceAToken = 1;
inline constexpr std::int64_t kTinyCtcSpeechVoiceBToken = 4;

// Both compiled folders, "vocab.json" and "tokenizer.json" (as given) in `folder`.
void writeTinyCtcSpeechFolder(const std::filesystem::path& folder,
                              const std::string& tokenizerJson);

}  // namespace korvane::speech::testing
