#pragma once

// A tiny NeuTTS repository for tests and benchmarks: the three models as programs the real
// runtime executes, at the back end's real tensor sizes (a 768-id prefill, 28 layers of
// 1,048,576 cached values, a stateful decode over 56 half-precision buffers), a byte-level
// tokenizer.json and the four speaker references.
//
// The vocabulary: ids 0-255 the byte characters, 256-265 the special tokens and emotion
// markers, 266 "<|speech_0|>" and 64 speech codes after it (330 scores). The prefill fills every
// key with the prompt length P and every value with P + 1; each decode step reads layer 0's first
// key and layer 27's first value back from its state and scores the end token far below the
// speech codes until 56 positions after the prompt and far above them from then on, so a call
// whose caches arrived intact draws exactly 58 tokens. Speech codes score (c mod 7) / 2; the
// codec holds code c / 64 - 0.5 for 480 samples. Options break them the ways tests need.
// Test code only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace korvane::speech::testing {

class LoopbackHub;

struct TinyNeuTtsOptions {
    // Caches of 27 layers only.
    bool shortCaches = false;
    // Caches in half precision.
    bool halfCaches = false;
    // Decode scores all NaN.
    bool nanScores = false;
    // Prefill scores in double precision.
    bool doubleScores = false;
    // The decode model answers no "logits".
    bool noDecodeLogits = false;
    // Every step scores the end token low: generation runs to the end of the cache.
    bool neverEnd = false;
};

inline constexpr std::int64_t kTinyNeuTtsEndToken = 259;
inline constexpr std::int64_t kTinyNeuTtsSpeechZero = 266;
inline constexpr int kTinyNeuTtsSpeechCodes = 64;
// Tokens a call draws when its caches arrived intact.
inline constexpr std::int64_t kTinyNeuTtsTokens = 58;

// The tokenizer file: every byte a token, the specials as added tokens, two merges ("h e",
// "he l") and the default pattern.
std::string tinyNeuTtsTokenizerJson();

// Relative paths and contents of the repository's files (bundles' inner files included).
std::vector<std::pair<std::string, std::string>> tinyNeuTtsFiles(
    const TinyNeuTtsOptions& options = {});

void writeTinyNeuTtsRepository(const std::filesystem::path& repoFolder,
                               const TinyNeuTtsOptions& options = {});

// Puts the files on the hub under "Tamberforge/neutts-2e-coreml".
void publishTinyNeuTts(LoopbackHub& hub, const TinyNeuTtsOptions& options = {});

}  // namespace korvane::speech::testing
