#pragma once

// Scripted stand-ins for the CTC keyword-spotting models, and the folders that name them, for
// tests. Nothing here claims a real model ran: the programs are registered test programs
// (platform/ml/testing/test_model_backend.h) with the bundle's exact tensor names, whose tokens
// follow the audio by position:
// - the mel model ("audio" [1, 240000], "audio_length" [1]) gives "melspectrogram_features"
//   [1, 1, F] with frame f = the mean of the samples i with i * F / 240000 == f, and
//   "mel_length" [1] = F;
// - the encoder gives "ctc_head_raw_output" [1, F, V]: a frame whose level is k / 1000 (k >= 1)
//   scores token k - 1 at 10, a silent frame scores the blank (V - 1) at 10, all else 0.
// tinyCtcAudio() writes the samples that make a window's frames say the given tokens. The
// registry is process-wide; test code only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace korvane::speech::testing {

inline constexpr std::int64_t kTinyCtcFrames = 188;
inline constexpr std::int64_t kTinyCtcVocabulary = 1025;
inline constexpr std::int64_t kTinyCtcWindow = 240000;

// Registers "tiny_ctc_mel" and "tiny_ctc_encoder".
void registerTinyCtcPrograms();
void unregisterTinyCtcPrograms();
// Model calls since the last clear.
int tinyCtcMelCalls();
void clearTinyCtcCalls();

// `sampleCount` samples in which window frame f says tokens[f] (-1 or past the list: silence).
std::vector<float> tinyCtcAudio(const std::vector<std::int64_t>& tokens, std::size_t sampleCount);

// A "tokenizer.json" whose merges build "▁" + word for each word, with the ids given.
std::string tinyCtcTokenizerJson(const std::map<std::string, std::int64_t>& words);

// MelSpectrogram.mlmodelc and AudioEncoder.mlmodelc naming the programs, "vocab.json" and
// "tokenizer.json" in `folder`.
void writeTinyCtcFolder(const std::filesystem::path& folder, const std::string& tokenizerJson);

}  // namespace korvane::speech::testing
