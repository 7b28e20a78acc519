#include "speech/tts/styletts2/styletts2_phonemizer.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "core/text/unicode_text.h"
#include "speech/tts/frontend/english_text_normalizer.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/g2p/g2p_model.h"
#include "speech/tts/kokoro/normalized_lexicon_key.h"
#include "speech/tts/styletts2/styletts2_error.h"
#include "speech/tts/styletts2/styletts2_text_cleaner.h"

namespace korvane::speech {

namespace {

using synthesis_text::characters;

std::string joinedPhonemeSymbols(const std::vector<std::string>& symbols) {
    std::string out;
    for (const std::string& symbol : symbols)
        out += symbol;
    return out;
}

bool isStyleTts2PunctuationRun(std::string_view token) {
    const auto& marks = StyleTTS2TextCleaner::punctuation();
    for (const std::string_view character : characters(token)) {
        if (std::find(marks.begin(), marks.end(), character) == marks.end())
            return false;
    }
    return !token.empty();
}

bool isStyleTts2WhiteSpace(std::string_view character) {
    return u_hasBinaryProperty(static_cast<UChar32>(synthesis_text::firstScalar(character)),
                               UCHAR_WHITE_SPACE);
}

}  // namespace

StyleTTS2Phonemizer::StyleTTS2Phonemizer(PhonemeLexicon wordToPhonemes,
                                         PhonemeLexicon caseSensitiveWordToPhonemes)
    : StyleTTS2Phonemizer(std::move(wordToPhonemes), std::move(caseSensitiveWordToPhonemes),
                          G2PModel::shared()) {}

StyleTTS2Phonemizer::StyleTTS2Phonemizer(PhonemeLexicon wordToPhonemes,
                                         PhonemeLexicon caseSensitiveWordToPhonemes, G2PModel& g2p)
    : wordToPhonemes_(std::make_shared<const PhonemeLexicon>(std::move(wordToPhonemes))),
      caseSensitiveWordToPhonemes_(
          std::make_shared<const PhonemeLexicon>(std::move(caseSensitiveWordToPhonemes))),
      g2p_(&g2p) {}

std::vector<std::string> StyleTTS2Phonemizer::splitTokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty())
            tokens.push_back(std::move(word));
        word.clear();
    };
    for (const std::string_view character : characters(text)) {
        if (isStyleTts2WhiteSpace(character)) {
            endWord();
        } else if (synthesis_text::isLetter(character) || synthesis_text::isNumber(character) ||
                   character == "'" || character == "-") {
            word += character;
        } else {
            endWord();
            tokens.emplace_back(character);
        }
    }
    endWord();
    return tokens;
}

std::string StyleTTS2Phonemizer::expandDiphthongs(std::string_view pronunciation) {
    std::string out;
    out.reserve(pronunciation.size() + 8);
    for (const std::string_view character : characters(pronunciation)) {
        if (character == "A")
            out += "e\u026A";
        else if (character == "I")
            out += "a\u026A";
        else if (character == "O")
            out += "o\u028A";
        else if (character == "W")
            out += "a\u028A";
        else if (character == "Y")
            out += "\u0254\u026A";
        else
            out += character;
    }
    return out;
}

const std::vector<std::string>* StyleTTS2Phonemizer::lookup(std::string_view word) const {
    const auto entry = [](const PhonemeLexicon& table,
                          const std::string& key) -> const std::vector<std::string>* {
        const auto found = table.find(key);
        return found == table.end() ? nullptr : &found->second;
    };
    const auto nonEmpty = [](const std::vector<std::string>* found) {
        return found && !found->empty() ? found : nullptr;
    };
    if (!caseSensitiveWordToPhonemes_->empty()) {
        if (const auto* found = entry(*caseSensitiveWordToPhonemes_, std::string(word)))
            return nonEmpty(found);
    }
    const std::string key = normalizedLexiconKey(word);
    if (key.empty())
        return nullptr;
    if (const auto* found = entry(*caseSensitiveWordToPhonemes_, key))
        return nonEmpty(found);
    return nonEmpty(entry(*wordToPhonemes_, key));
}

std::optional<std::string> StyleTTS2Phonemizer::spellLetters(std::string_view word) const {
    std::string out;
    bool any = false;
    for (const std::string_view letter : characters(word)) {
        const auto found = caseSensitiveWordToPhonemes_->find(std::string(letter));
        if (found == caseSensitiveWordToPhonemes_->end() || found->second.empty())
            return std::nullopt;
        if (any)
            out += ' ';
        out += expandDiphthongs(joinedPhonemeSymbols(found->second));
        any = true;
    }
    if (!any)
        return std::nullopt;
    return out;
}

Result<std::string> StyleTTS2Phonemizer::phonemize(std::string_view text) const {
    const std::string trimmed = trimmedWhitespace(text);
    if (trimmed.empty())
        return std::string();
    const std::vector<std::string> tokens = splitTokens(EnglishTextNormalizer::normalize(trimmed));
    std::vector<std::string> pieces;
    pieces.reserve(tokens.size());
    int lexiconHits = 0;
    int modelHits = 0;
    bool resolved = false;
    for (const std::string& token : tokens) {
        if (isStyleTts2PunctuationRun(token)) {
            pieces.push_back(token);
            resolved = true;
            continue;
        }
        if (EnglishTextNormalizer::spelledAcronyms().contains(token)) {
            if (auto spelling = spellLetters(token)) {
                pieces.push_back(std::move(*spelling));
                ++lexiconHits;
                resolved = true;
                continue;
            }
            logger_.notice(
                "Letter-name override '{}' unspellable (missing per-letter lexicon entries); "
                "falling back to the bundled pronunciation",
                privateValue(token));
        }
        if (const auto* entry = lookup(token)) {
            pieces.push_back(expandDiphthongs(joinedPhonemeSymbols(*entry)));
            ++lexiconHits;
            resolved = true;
            continue;
        }
        if (EnglishTextNormalizer::isAcronym(token)) {
            if (auto spelling = spellLetters(token)) {
                pieces.push_back(std::move(*spelling));
                ++lexiconHits;
                resolved = true;
                continue;
            }
        }
        auto answer = g2p_->phonemize(token);
        if (!answer) {
            logger_.warning("G2P failed for '{}': {}; passing graphemes", privateValue(token),
                            privateValue(answer.error().message));
            pieces.push_back(token);
        } else if (!*answer || (*answer)->empty()) {
            logger_.notice("G2P returned nil for '{}'; passing graphemes", privateValue(token));
            pieces.push_back(token);
        } else {
            pieces.push_back(expandDiphthongs(joinedPhonemeSymbols(**answer)));
            ++modelHits;
            resolved = true;
        }
    }
    if (!wordToPhonemes_->empty()) {
        logger_.debug("Phonemized {} tokens \u2014 lexicon hits: {}, G2P fallback: {}",
                      tokens.size(), lexiconHits, modelHits);
    }
    if (!resolved) {
        return fail(
            StyleTTS2Error::phonemizationFailed("no words resolved by lexicon or G2P (input='" +
                                                prefixOfCharacters(text, 40) + "')")
                .toError());
    }
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            out += ' ';
        out += pieces[i];
    }
    return out;
}

Result<std::vector<std::int32_t>> StyleTTS2Phonemizer::tokenize(std::string_view text) const {
    auto phonemes = phonemize(text);
    if (!phonemes)
        return fail(phonemes.error());
    return StyleTTS2TextCleaner::encode(*phonemes, true);
}

}  // namespace korvane::speech
