#pragma once

// NeuTtsPrompt: the token prompt that leads the NeuTTS language model into speech in a built-in
// speaker's voice: the text part (the reference transcript and the text to speak, with an
// emotion marker between them for any emotion but "neutral"), then the speech part opened by the
// reference recording's speech tokens. Also the speaker reference record (its JSON file
// "samples/<speaker>.json": `codes` and `text`) and the way back from generated tokens to codec
// codes. Both texts are normalised first: curly quotes straightened, then NFKC.
//
// Failures are NeuTtsError values (unknownEmotion, missingSpecialToken, promptTooLong,
// invalidSpeakerReference); a prompt over the window is never cut. Pure functions; any thread.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

class NeuTtsBpeTokenizer;

namespace NeuTtsPrompt {

inline constexpr std::string_view textPromptStart = "<|TEXT_PROMPT_START|>";
inline constexpr std::string_view textPromptEnd = "<|TEXT_PROMPT_END|>";
inline constexpr std::string_view speechGenerationStart = "<|SPEECH_GENERATION_START|>";
inline constexpr std::string_view speechGenerationEnd = "<|SPEECH_GENERATION_END|>";
// Speech code c is this token's id plus c.
inline constexpr std::string_view speechZero = "<|speech_0|>";

struct SpeakerReference {
    // Codec codes of the reference recording, in time order.
    std::vector<std::int64_t> codes;
    // Its transcript.
    std::string text;
    bool operator==(const SpeakerReference&) const = default;
};

// A reference file's contents: an object with an integer array `codes` and a string `text`
// (other members ignored); JSON errors pass through, a wrong shape is invalidSpeakerReference.
Result<SpeakerReference> parseReference(std::string_view json);
Result<SpeakerReference> loadReference(const std::filesystem::path& file);
// The file form, `codes` before `text`.
std::string referenceJson(const SpeakerReference& reference);

// Curly single and double quotes made straight, then NFKC.
std::string normalize(std::string_view text);
// "<|HAPPY|>" for "happy".
std::string emotionMarker(std::string_view emotion);

Result<std::vector<std::int64_t>> build(const NeuTtsBpeTokenizer& tokenizer, std::string_view text,
                                        const SpeakerReference& reference,
                                        std::string_view emotion);
Result<std::int64_t> requireTokenID(std::string_view token, const NeuTtsBpeTokenizer& tokenizer);
// The generated tokens that are speech tokens, as codes 0 ... 65535, in order.
Result<std::vector<std::int64_t>> speechCodes(std::span<const std::int64_t> generated,
                                              const NeuTtsBpeTokenizer& tokenizer);

}  // namespace NeuTtsPrompt

}  // namespace korvane::speech
