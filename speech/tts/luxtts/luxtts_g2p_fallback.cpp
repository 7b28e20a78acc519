// LuxTtsG2p's readings of words outside the lexicon, letter spelling and the small phoneme
// steps the pronunciation choice shares.

#include <unicode/uchar.h>

#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/luxtts/luxtts_g2p.h"
#include "speech/tts/luxtts/luxtts_phonemes.h"

namespace korvane::speech {

namespace {

namespace phonemes = luxtts_phonemes;
using synthesis_text::scalars;
using synthesis_text::utf8;

bool isUpper(char32_t c) {
    return u_isupper(static_cast<UChar32>(c));
}

bool isLower(char32_t c) {
    return u_islower(static_cast<UChar32>(c));
}

bool isLetterScalar(char32_t c) {
    return u_isalpha(static_cast<UChar32>(c));
}

std::string withApostrophes(std::string_view text) {
    return synthesis_text::replacedEvery(text, "\u2019", "'");
}

std::string utf8Of(const std::u32string& text) {
    std::string out;
    for (const char32_t c : text)
        out += utf8(c);
    return out;
}

}  // namespace

std::string LuxTtsG2p::placeStress(std::string_view pronunciation, char32_t mark) {
    std::u32string bare;
    for (const char32_t c : scalars(pronunciation)) {
        if (!phonemes::isStressMark(c))
            bare += c;
    }
    std::size_t at = 0;
    while (at < bare.size() && !phonemes::isVowel(bare[at]))
        ++at;
    if (at == bare.size())
        at = 0;
    bare.insert(bare.begin() + static_cast<std::ptrdiff_t>(at), mark);
    return utf8Of(bare);
}

std::string LuxTtsG2p::spellLetters(std::string_view word) const {
    std::vector<char32_t> kept;
    for (const char32_t c : scalars(lowerCased(word))) {
        if (isLetterScalar(c))
            kept.push_back(c);
    }
    std::string out;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const auto name = letters.find(utf8(kept[k]));
        const std::string_view pronunciation =
            name == letters.end() ? std::string_view() : std::string_view(name->second);
        out += placeStress(pronunciation, k + 1 < kept.size() ? phonemes::secondaryStress
                                                              : phonemes::primaryStress);
    }
    return out;
}

bool LuxTtsG2p::isSpelledAcronym(std::string_view word) const {
    const auto characters = scalars(word);
    if (characters.size() < 2 || upperCased(word) != word)
        return false;
    for (const char32_t c : characters) {
        if (!isLetterScalar(c))
            return false;
    }
    return !allcapsWords.contains(lowerCased(word));
}

std::string LuxTtsG2p::addPluralSuffix(std::string_view pronunciation) {
    if (pronunciation.empty())
        return std::string(pronunciation);
    const char32_t last = scalars(pronunciation).back();
    if (phonemes::isSibilant(last))
        return std::string(pronunciation) + "\u026Az";
    if (phonemes::isVoiceless(last))
        return std::string(pronunciation) + "s";
    return std::string(pronunciation) + "z";
}

std::optional<char32_t> LuxTtsG2p::firstPhoneme(std::string_view pronunciation) {
    for (const char32_t c : scalars(pronunciation)) {
        if (!phonemes::isStressMark(c))
            return c;
    }
    return std::nullopt;
}

std::vector<std::string> LuxTtsG2p::splitCase(std::string_view word) {
    const auto characters = scalars(word);
    const std::size_t n = characters.size();
    const auto lowerOrApostrophe = [&](std::size_t at) {
        return isLower(characters[at]) || characters[at] == U'\'';
    };
    std::vector<std::u32string> parts;
    std::u32string pending;
    std::size_t i = 0;
    while (i < n) {
        if (isUpper(characters[i])) {
            std::size_t runEnd = i;
            while (runEnd < n && isUpper(characters[runEnd]))
                ++runEnd;
            const std::u32string run(characters.begin() + static_cast<std::ptrdiff_t>(i),
                                     characters.begin() + static_cast<std::ptrdiff_t>(runEnd));
            if (runEnd == n) {
                parts.push_back(run);
                break;
            }
            if (lowerOrApostrophe(runEnd)) {
                if (run.size() >= 2)
                    parts.push_back(run.substr(0, run.size() - 1));
                pending = run.substr(run.size() - 1);
            } else {
                parts.push_back(run);
                pending.clear();
            }
            i = runEnd;
            continue;
        }
        pending += characters[i++];
        while (i < n && lowerOrApostrophe(i))
            pending += characters[i++];
        parts.push_back(pending);
        pending.clear();
    }
    std::vector<std::string> out;
    for (const auto& part : parts) {
        if (!part.empty())
            out.push_back(utf8Of(part));
    }
    return out;
}

std::string LuxTtsG2p::fallbackWord(std::string_view word) const {
    const std::string v = lowerCased(withApostrophes(word));
    for (const std::string_view ending : {std::string_view("'s"), std::string_view("s'")}) {
        if (v.ends_with(ending)) {
            if (const Row* stem = lookupRow(std::string_view(v).substr(0, v.size() - 2)))
                return addPluralSuffix(stem->mid);
        }
    }
    if (v.ends_with('s')) {
        if (const Row* stem = lookupRow(std::string_view(v).substr(0, v.size() - 1)))
            return addPluralSuffix(stem->mid);
    }
    if (scalars(word).size() > 1 && upperCased(word) == word && word.find('\'') == word.npos)
        return spellLetters(word);
    const auto parts = splitCase(word);
    if (parts.size() < 2)
        return spellLetters(word);
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty())
            out += ' ';
        const auto partScalars = scalars(part);
        if (partScalars.size() == 1 && isLetterScalar(partScalars[0])) {
            const auto name = letters.find(lowerCased(part));
            out += placeStress(name == letters.end() ? std::string_view() : name->second,
                               phonemes::primaryStress);
        } else if (const Row* row = lookupRow(part)) {
            out += row->mid;
        } else {
            out += fallbackWord(part);
        }
    }
    return out;
}

}  // namespace korvane::speech
