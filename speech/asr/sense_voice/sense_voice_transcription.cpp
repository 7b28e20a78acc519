#include "speech/asr/sense_voice/sense_voice_transcription.h"

#include <algorithm>
#include <array>

#include "speech/asr/single_shot/ctc_tokens_to_text.h"

namespace korvane::speech {

namespace {

constexpr std::array<std::string_view, 6> kLanguageTags{"zh", "en", "yue", "ja", "ko", "nospeech"};

}  // namespace

SenseVoiceTranscription SenseVoiceTranscription::fromDecodedText(std::string_view decoded) {
    // A marker is "<|", text without a bar, then "|>": after "<|" the first bar must be followed
    // by ">", else no marker starts there.
    SenseVoiceTranscription result;
    std::string remaining;
    std::size_t position = 0;
    while (position < decoded.size()) {
        const std::size_t open = decoded.find("<|", position);
        if (open == std::string_view::npos) {
            remaining.append(decoded.substr(position));
            break;
        }
        const std::size_t bar = decoded.find('|', open + 2);
        if (bar == std::string_view::npos || bar + 1 >= decoded.size() || decoded[bar + 1] != '>') {
            remaining.append(decoded.substr(position, open + 1 - position));
            position = open + 1;
            continue;
        }
        remaining.append(decoded.substr(position, open - position));
        result.tags.emplace_back(decoded.substr(open + 2, bar - open - 2));
        position = bar + 2;
    }
    result.text = trimmedHorizontalWhitespace(remaining);
    const auto known = std::find_if(result.tags.begin(), result.tags.end(), [](const auto& tag) {
        return std::find(kLanguageTags.begin(), kLanguageTags.end(), tag) != kLanguageTags.end();
    });
    if (known != result.tags.end())
        result.language = *known;
    else if (!result.tags.empty())
        result.language = result.tags.front();
    return result;
}

}  // namespace korvane::speech
