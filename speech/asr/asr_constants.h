#pragma once

// ASRConstants: fixed numbers and small tables shared by the speech recognisers: the input rate,
// the encoder's window and frame arithmetic, model widths, the subword word-start marker and the
// sentence-ending punctuation used to find punctuation tokens. Nothing here changes at run time;
// the functions are pure and safe from any thread.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace korvane::speech::ASRConstants {

inline constexpr int sampleRate = 16000;
// Longest audio one encoder window covers; longer input is split into chunks.
inline constexpr double maxChunkSeconds = 15.0;
inline constexpr int maxChunkSamples = static_cast<int>(maxChunkSeconds * sampleRate);
// Shortest input the batch recogniser accepts.
inline constexpr double minimumAudioSeconds = 0.3;
inline constexpr int melHopSamples = 160;
// Mel frames per encoder frame.
inline constexpr int encoderSubsampling = 8;
inline constexpr int encoderHiddenSize = 1024;
inline constexpr int decoderHiddenSize = 640;
inline constexpr int samplesPerEncoderFrame = melHopSamples * encoderSubsampling;
inline constexpr double secondsPerEncoderFrame =
    static_cast<double>(samplesPerEncoderFrame) / sampleRate;
// The subword vocabulary's word-start marker, U+2581.
inline constexpr std::string_view wordBoundary = "\u2581";
// Punctuation token ids assumed before a vocabulary is loaded.
inline constexpr std::array<int, 3> defaultPunctuationTokenIds{7883, 7956, 8020};
// Bounds a transcription's mean token confidence is clamped to.
inline constexpr float minimumConfidence = 0.1f;
inline constexpr float maximumConfidence = 1.0f;

// Sentence-ending marks, ASCII and full-width: ".", "?", "!", "。", "？", "！".
const std::set<std::string, std::less<>>& sentenceEndingPunctuation();

// ceil(sampleCount / samplesPerEncoderFrame): 0 for no samples.
std::int64_t encoderFrames(std::int64_t sampleCount);

// Whole samples in minimumAudioSeconds at the given rate, truncated (4800 at 16 kHz).
std::int64_t minimumSamples(int sampleRateHz);

// Ids whose piece, after dropping one leading word-start marker or else one leading blank, is a
// sentence-ending mark. Only one leading marker is dropped.
std::set<int> strippedPieces(const std::unordered_map<int, std::string>& vocabulary);

}  // namespace korvane::speech::ASRConstants
