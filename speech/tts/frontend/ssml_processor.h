#pragma once

// SSMLProcessor: synthesis input with SSML phoneme, sub and say-as elements to plain text and the
// per-word pronunciations it asks for. Elements are replaced from the last to the first: a
// phoneme element by its content (noting its phonemes as an override of the word at its place),
// a sub element by its alias, a say-as element by SayAsInterpreter's reading of its content.
// Every other markup (a speak root, break, unknown or stray tags) and every character entity
// stays as written; text without "<" comes back unchanged. Nothing fails. Pure; any thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::speech {

struct TtsPhoneticOverride {
    // The words before the element (wordCount), counted in the input as written: an earlier
    // element's markup counts as words of its own.
    std::size_t wordIndex = 0;
    // The phoneme string trimmed of blanks and tabs, split at blanks (empty pieces dropped), or
    // the whole of it when it holds no blank.
    std::vector<std::string> tokens;
    // One text per Unicode scalar of the phoneme string as written, blanks included.
    std::vector<std::string> scalarTokens;
    std::string raw;
    // The element's content trimmed of blanks and tabs.
    std::string word;

    bool operator==(const TtsPhoneticOverride&) const = default;
};

struct SSMLProcessingResult {
    std::string text;
    // By wordIndex; overrides of one index keep the later element first.
    std::vector<TtsPhoneticOverride> phoneticOverrides;

    bool operator==(const SSMLProcessingResult&) const = default;
};

namespace SSMLProcessor {

SSMLProcessingResult process(std::string_view text);

// The words that end before byte `position` of `text`: runs of letters, numbers,
// apostrophe-like marks (' ʼ ‛ ‵ ′) and emoji, each counted when a character that is none of
// these follows it before the position. "Say hello" up to its end counts 1; with a blank after
// it, 2.
std::size_t wordCount(std::size_t position, std::string_view text);

}  // namespace SSMLProcessor

}  // namespace korvane::speech
