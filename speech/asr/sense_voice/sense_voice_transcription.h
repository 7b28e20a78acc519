#pragma once

// SenseVoiceTranscription: what one SenseVoice pass recognised: the text without the model's
// markers ("<|...|>", no bar inside), trimmed of horizontal white space; the detected language
// (the first marker that is "zh", "en", "yue", "ja", "ko" or "nospeech", else the first marker,
// else none); and every marker's inner text in order. Plain value.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::speech {

struct SenseVoiceTranscription {
    std::string text;
    std::optional<std::string> language;
    std::vector<std::string> tags;

    // Splits the decoded text, markers included, into the three fields.
    static SenseVoiceTranscription fromDecodedText(std::string_view decoded);

    bool operator==(const SenseVoiceTranscription&) const = default;
};

}  // namespace korvane::speech
