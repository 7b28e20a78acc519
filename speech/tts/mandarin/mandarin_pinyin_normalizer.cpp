#include "speech/tts/mandarin/mandarin_pinyin_normalizer.h"

#include <map>

#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech::MandarinPinyinNormalizer {

namespace {

struct ToneMark {
    char letter;
    int tone;
};

const std::map<std::string, ToneMark, std::less<>>& toneMarks() {
    static const std::map<std::string, ToneMark, std::less<>> marks{
        {"\u0101", {'a', 1}}, {"\u00E1", {'a', 2}}, {"\u01CE", {'a', 3}}, {"\u00E0", {'a', 4}},
        {"\u0113", {'e', 1}}, {"\u00E9", {'e', 2}}, {"\u011B", {'e', 3}}, {"\u00E8", {'e', 4}},
        {"\u012B", {'i', 1}}, {"\u00ED", {'i', 2}}, {"\u01D0", {'i', 3}}, {"\u00EC", {'i', 4}},
        {"\u014D", {'o', 1}}, {"\u00F3", {'o', 2}}, {"\u01D2", {'o', 3}}, {"\u00F2", {'o', 4}},
        {"\u016B", {'u', 1}}, {"\u00FA", {'u', 2}}, {"\u01D4", {'u', 3}}, {"\u00F9", {'u', 4}},
        {"\u01D6", {'v', 1}}, {"\u01D8", {'v', 2}}, {"\u01DA", {'v', 3}}, {"\u01DC", {'v', 4}},
        {"\u0144", {'n', 2}}, {"\u0148", {'n', 3}}, {"\u01F9", {'n', 4}}, {"\u1E3F", {'m', 2}},
        {"\u00FC", {'v', 0}}};
    return marks;
}

}  // namespace

Syllable parseToneMarked(std::string_view syllable) {
    Syllable parsed;
    for (const std::string_view character : synthesis_text::characters(syllable)) {
        const auto found = toneMarks().find(character);
        if (found == toneMarks().end()) {
            parsed.base += character;
            continue;
        }
        parsed.base += found->second.letter;
        if (found->second.tone != 0)
            parsed.tone = found->second.tone;
    }
    return parsed;
}

std::optional<Syllable> parseNumbered(std::string_view syllable) {
    const auto characters = synthesis_text::characters(syllable);
    if (characters.empty())
        return std::nullopt;
    const std::string_view last = characters.back();
    if (last.size() != 1 || last[0] < '1' || last[0] > '5')
        return std::nullopt;
    const std::string base = lowerCased(syllable.substr(0, syllable.size() - 1));
    if (base.empty())
        return std::nullopt;
    Syllable parsed;
    parsed.tone = last[0] - '0';
    for (const std::string_view character : synthesis_text::characters(base)) {
        if (character.size() == 1 && character[0] >= 'a' && character[0] <= 'z')
            parsed.base += character;
        else if (character == "\u00FC")
            parsed.base += 'v';
        else
            return std::nullopt;
    }
    return parsed;
}

}  // namespace korvane::speech::MandarinPinyinNormalizer
