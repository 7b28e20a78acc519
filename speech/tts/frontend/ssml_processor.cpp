#include "speech/tts/frontend/ssml_processor.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <variant>

#include "core/overloaded.h"
#include "speech/tts/frontend/say_as_interpreter.h"
#include "speech/tts/frontend/ssml_tag_parser.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech::SSMLProcessor {

namespace {

bool isEmojiScalar(char32_t scalar) {
    return u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_EMOJI) ||
           u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_EMOJI_PRESENTATION);
}

bool isWordCharacter(std::string_view character) {
    if (synthesis_text::isLetter(character) || synthesis_text::isNumber(character))
        return true;
    if (character == "'" || character == "\u02BC" || character == "\u201B" ||
        character == "\u2035" || character == "\u2032")
        return true;
    const auto scalars = synthesis_text::scalars(character);
    return std::any_of(scalars.begin(), scalars.end(), isEmojiScalar);
}

std::vector<std::string> phonemeTokens(const std::string& phonemes) {
    const std::string trimmed = synthesis_text::trimmedBlanks(phonemes);
    if (trimmed.find(' ') == std::string::npos)
        return {trimmed};
    std::vector<std::string> tokens;
    for (const std::string_view piece : synthesis_text::splitDroppingEmpty(trimmed, ' '))
        tokens.emplace_back(piece);
    return tokens;
}

std::vector<std::string> scalarTokens(const std::string& phonemes) {
    std::vector<std::string> tokens;
    for (const char32_t scalar : synthesis_text::scalars(phonemes))
        tokens.push_back(synthesis_text::utf8(scalar));
    return tokens;
}

// The words closed before each character boundary of a text, counted in one pass, so that
// every element's count is one look-up however many elements the text holds.
class WordCounts {
public:
    explicit WordCounts(std::string_view text) {
        std::size_t count = 0;
        bool inWord = false;
        std::size_t offset = 0;
        for (const std::string_view character : synthesis_text::characters(text)) {
            offsets_.push_back(offset);
            counts_.push_back(count);
            offset += character.size();
            if (isWordCharacter(character)) {
                inWord = true;
            } else if (inWord) {
                ++count;
                inWord = false;
            }
        }
        offsets_.push_back(offset);
        counts_.push_back(count);
    }

    // The count once every character that starts before `position` is walked.
    std::size_t before(std::size_t position) const {
        const auto after = std::upper_bound(offsets_.begin(), offsets_.end(), position);
        // The last boundary at or before the position; one inside a character counts it too.
        auto at = after - 1;
        if (*at < position && after != offsets_.end())
            at = after;
        return counts_[static_cast<std::size_t>(at - offsets_.begin())];
    }

private:
    std::vector<std::size_t> offsets_;
    std::vector<std::size_t> counts_;
};

}  // namespace

std::size_t wordCount(std::size_t position, std::string_view text) {
    return WordCounts(text).before(position);
}

SSMLProcessingResult process(std::string_view input) {
    SSMLProcessingResult result{std::string(input), {}};
    if (input.find('<') == std::string_view::npos)
        return result;
    std::string& working = result.text;
    // Elements are replaced from the last to the first, so the text before each one is still the
    // input's: its word counts are the input's.
    const WordCounts counts(input);
    for (const SSMLParsedTag& tag : SSMLTagParser::parse(input)) {
        std::visit(
            Overloaded{
                [&](const SSMLParsedTag::Phoneme& phoneme) {
                    const std::size_t index = counts.before(tag.range.offset);
                    working.replace(tag.range.offset, tag.range.length, phoneme.content);
                    result.phoneticOverrides.push_back(
                        {index, phonemeTokens(phoneme.phonemes), scalarTokens(phoneme.phonemes),
                         phoneme.phonemes, synthesis_text::trimmedBlanks(phoneme.content)});
                },
                [&](const SSMLParsedTag::Sub& sub) {
                    working.replace(tag.range.offset, tag.range.length, sub.alias);
                },
                [&](const SSMLParsedTag::SayAs& sayAs) {
                    working.replace(
                        tag.range.offset, tag.range.length,
                        SayAsInterpreter::interpret(
                            sayAs.content, sayAs.interpretAs,
                            sayAs.format ? std::optional<std::string_view>(*sayAs.format)
                                         : std::nullopt));
                },
            },
            tag.type);
    }
    std::stable_sort(result.phoneticOverrides.begin(), result.phoneticOverrides.end(),
                     [](const TtsPhoneticOverride& a, const TtsPhoneticOverride& b) {
                         return a.wordIndex < b.wordIndex;
                     });
    return result;
}

}  // namespace korvane::speech::SSMLProcessor
