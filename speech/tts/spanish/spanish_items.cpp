// The text side of the Spanish front end: clean-up, tokens, items with their stress class, the
// acronym test and the folding of a word's letters to Spanish ones.

#include <unicode/uchar.h>

#include <string>

#include "core/text/text_normalize.h"
#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/spanish/internal/spanish_tables.h"
#include "speech/tts/spanish/spanish_g2p.h"

namespace korvane::speech::SpanishG2P {

namespace {

std::string replacedAll(std::string text, std::string_view find, std::string_view replacement) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find, from)) {
        out.append(text, from, at - from);
        out.append(replacement);
        from = at + find.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace

std::string stripDiacritics(std::string_view text) {
    std::string out;
    for (const char32_t scalar : synthesis_text::scalars(text)) {
        if (!u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_DIACRITIC))
            out += synthesis_text::utf8(scalar);
    }
    return out;
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::string word;
    for (const std::string_view character : synthesis_text::characters(text)) {
        if (synthesis_text::isLetter(character)) {
            word += character;
            continue;
        }
        if (!word.empty()) {
            tokens.push_back({std::move(word), true});
            word.clear();
        }
        const char32_t first = synthesis_text::firstScalar(character);
        if (!isWhitespaceOrNewline(first) && !synthesis_text::isNumber(character) &&
            character != "_")
            tokens.push_back({std::string(character), false});
    }
    if (!word.empty())
        tokens.push_back({std::move(word), true});
    return tokens;
}

bool isAcronym(std::string_view word) {
    const std::string lower = lowerCased(word);
    if (upperCased(word) != word || lower == word)
        return false;
    const auto characters = synthesis_text::characters(lower);
    for (const std::string_view character : characters) {
        if (!tables::letterNames().contains(character))
            return false;
    }
    if (characters.size() == 1)
        return std::string_view("aeiouy").find(characters.front()) == std::string_view::npos ||
               characters.front().size() != 1;
    if (characters.size() <= 5) {
        for (const std::string_view character : characters) {
            if (tables::vowelLetters().contains(character) || character == "y")
                return false;
        }
        return true;
    }
    return false;
}

std::vector<Item> items(std::string_view text) {
    std::string cleaned = normalizeText(text, NormalizationForm::Nfc);
    cleaned = replacedAll(std::move(cleaned), "\u00AB", "\u201C");
    cleaned = replacedAll(std::move(cleaned), "\u00BB", "\u201D");
    cleaned = replacedAll(std::move(cleaned), "'", " ");
    const std::vector<Token> tokens = tokenize(cleaned);
    std::vector<Item> result;
    result.reserve(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (!token.isWord) {
            result.push_back({ItemKind::punctuation, token.text, Stress::primary});
            continue;
        }
        std::string lower = lowerCased(token.text);
        Stress stress = Stress::primary;
        if (tables::unstressedWords().contains(lower))
            stress = Stress::none;
        else if (tables::secondaryStressWords().contains(lower))
            stress = Stress::secondary;
        const std::string_view next = i + 1 < tokens.size() ? std::string_view(tokens[i + 1].text)
                                                            : std::string_view(".");
        if (stress != Stress::primary && tables::pausePunctuation().contains(next))
            stress = Stress::primary;
        const ItemKind kind = isAcronym(token.text) ? ItemKind::acronym : ItemKind::word;
        result.push_back({kind, std::move(lower), kind == ItemKind::acronym ? Stress::primary : stress});
    }
    return result;
}

std::string normalizeLetters(std::string_view word) {
    std::string letters;
    for (const std::string_view character : synthesis_text::characters(word)) {
        if (tables::spanishLetters().contains(character)) {
            letters += character;
            continue;
        }
        const std::string folded =
            stripDiacritics(normalizeText(character, NormalizationForm::Nfd));
        if (folded.empty())
            continue;
        bool allSpanish = true;
        for (const std::string_view piece : synthesis_text::characters(folded))
            allSpanish = allSpanish && tables::spanishLetters().contains(piece);
        if (allSpanish)
            letters += folded;
    }
    return letters;
}

}  // namespace korvane::speech::SpanishG2P
