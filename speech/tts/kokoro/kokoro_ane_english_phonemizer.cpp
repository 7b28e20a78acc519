#include "speech/tts/kokoro/kokoro_ane_english_phonemizer.h"

#include <array>

#include "core/text/unicode_text.h"
#include "speech/app_logger.h"
#include "speech/tts/frontend/english_text_normalizer.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/g2p/g2p_model.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/kokoro/normalized_lexicon_key.h"

namespace korvane::speech {

namespace text = synthesis_text;

namespace {

const AppLogger& kokoroEnglishLogger() {
    static const AppLogger shared("KokoroAneEnglishPhonemizer");
    return shared;
}

constexpr std::array<std::string_view, 6> kLeadingContractions{"'cause", "'em",   "'til",
                                                               "'tis",   "'twas", "'twere"};

std::string kokoroEnglishJoined(const std::vector<std::string>& pieces,
                                std::string_view separator = "") {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i)
            out += separator;
        out += pieces[i];
    }
    return out;
}

bool kokoroEnglishIsWhitespace(std::string_view character) {
    return isWhitespaceOrNewline(text::firstScalar(character));
}

bool kokoroEnglishIsLetterOrNumber(std::string_view character) {
    return text::isLetter(character) || text::isNumber(character);
}

// The run of letters after the apostrophe at `index`, lower-cased and with the apostrophe, is
// one of the leading contractions ("'twas").
bool kokoroEnglishIsLeadingContraction(const std::vector<std::string_view>& characters,
                                       std::size_t index) {
    std::string run;
    for (std::size_t i = index + 1; i < characters.size() && text::isLetter(characters[i]); ++i)
        run += characters[i];
    if (run.empty())
        return false;
    const std::string candidate = "'" + lowerCased(run);
    for (const std::string_view contraction : kLeadingContractions) {
        if (candidate == contraction)
            return true;
    }
    return false;
}

std::string kokoroEnglishLastScalar(std::string_view phonemes) {
    const std::vector<char32_t> scalars = text::scalars(phonemes);
    return scalars.empty() ? std::string() : text::utf8(scalars.back());
}

}  // namespace

KokoroAneEnglishPhonemizer::KokoroAneEnglishPhonemizer(PhonemeLexicon wordToPhonemes,
                                                       PhonemeLexicon caseSensitiveWordToPhonemes,
                                                       CustomLexicon customLexicon,
                                                       Punctuation allowedPunctuation,
                                                       G2PModel* g2p)
    : wordToPhonemes_(std::move(wordToPhonemes)),
      caseSensitiveWordToPhonemes_(std::move(caseSensitiveWordToPhonemes)),
      customLexicon_(std::move(customLexicon)),
      allowedPunctuation_(std::move(allowedPunctuation)),
      g2p_(g2p) {}

std::string KokoroAneEnglishPhonemizer::normalizeApostrophes(std::string_view input) {
    std::string out = text::replacedEvery(input, "\u2019", "'");
    out = text::replacedEvery(out, "\u2018", "'");
    return text::replacedEvery(out, "\u02BC", "'");
}

std::vector<std::string> KokoroAneEnglishPhonemizer::tokenize(std::string_view input) {
    const std::vector<std::string_view> characters = text::characters(input);
    std::vector<std::string> tokens;
    std::string current;
    const auto endWord = [&] {
        if (!current.empty())
            tokens.push_back(std::move(current));
        current.clear();
    };
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view character = characters[i];
        if (kokoroEnglishIsWhitespace(character)) {
            endWord();
        } else if (character == "'") {
            if (!current.empty()) {
                if (i + 1 < characters.size() && kokoroEnglishIsLetterOrNumber(characters[i + 1])) {
                    current += "'";
                } else {
                    endWord();
                    tokens.emplace_back("'");
                }
            } else if (kokoroEnglishIsLeadingContraction(characters, i)) {
                current = "'";
            } else {
                tokens.emplace_back("'");
            }
        } else if (kokoroEnglishIsLetterOrNumber(character) || character == "-") {
            current += character;
        } else {
            endWord();
            tokens.emplace_back(character);
        }
    }
    endWord();
    return tokens;
}

std::string_view KokoroAneEnglishPhonemizer::possessiveEnding(std::string_view stemPhonemes) {
    const std::string last = kokoroEnglishLastScalar(stemPhonemes);
    for (const std::string_view voiceless : {"p", "t", "k", "f", "\u03B8"}) {
        if (last == voiceless)
            return "s";
    }
    for (const std::string_view sibilant : {"s", "z", "\u0283", "\u0292", "\u02A7", "\u02A4"}) {
        if (last == sibilant)
            return "\u1D7Bz";
    }
    return "z";
}

std::optional<std::string> KokoroAneEnglishPhonemizer::spellLetters(std::string_view word) const {
    const std::vector<std::string_view> letters = text::characters(word);
    if (letters.empty())
        return std::nullopt;
    std::vector<std::string> spelled;
    for (const std::string_view letter : letters) {
        const auto found = caseSensitiveWordToPhonemes_.find(std::string(letter));
        if (found == caseSensitiveWordToPhonemes_.end() || found->second.empty())
            return std::nullopt;
        spelled.push_back(kokoroEnglishJoined(found->second));
    }
    return kokoroEnglishJoined(spelled, " ");
}

std::optional<std::string> KokoroAneEnglishPhonemizer::lexiconLookup(std::string_view word) const {
    const std::string lower = lowerCased(word);
    const std::string key = normalizedLexiconKey(word);
    const PhonemeLexicon* found = nullptr;
    PhonemeLexicon::const_iterator position;
    const auto tryKey = [&](const PhonemeLexicon& lexicon, const std::string& name) {
        if (found)
            return;
        if (const auto at = lexicon.find(name); at != lexicon.end()) {
            found = &lexicon;
            position = at;
        }
    };
    if (!caseSensitiveWordToPhonemes_.empty()) {
        tryKey(caseSensitiveWordToPhonemes_, std::string(word));
        tryKey(caseSensitiveWordToPhonemes_, key);
    }
    tryKey(wordToPhonemes_, lower);
    tryKey(wordToPhonemes_, key);
    // An entry without symbols answers nothing, and the later keys are not tried.
    if (!found || position->second.empty())
        return std::nullopt;
    return kokoroEnglishJoined(position->second);
}

std::optional<std::string> KokoroAneEnglishPhonemizer::hyphenatedPossessiveLookup(
    std::string_view word, std::string_view lowercased) const {
    if (word.find('-') == std::string_view::npos || !lowercased.ends_with("'s"))
        return std::nullopt;
    const std::string_view stem = word.substr(0, word.size() - 2);
    if (stem.empty() || stem.ends_with('\''))
        return std::nullopt;
    std::optional<std::string> phonemes;
    if (const auto custom = customLexicon_.find(std::string(stem)); custom != customLexicon_.end())
        phonemes = custom->second;
    else if (const auto keyed = customLexicon_.find(normalizedLexiconKey(stem));
             keyed != customLexicon_.end())
        phonemes = keyed->second;
    else
        phonemes = lexiconLookup(stem);
    if (!phonemes || phonemes->empty())
        return std::nullopt;
    return *phonemes + std::string(possessiveEnding(*phonemes));
}

Result<std::optional<std::string>> KokoroAneEnglishPhonemizer::phonemizeWord(
    std::string_view word, bool allowModelFallback) const {
    using Answer = std::optional<std::string>;
    const std::string lower = lowerCased(word);
    const std::string key = normalizedLexiconKey(word);

    if (!customLexicon_.empty()) {
        if (const auto found = customLexicon_.find(std::string(word));
            found != customLexicon_.end())
            return Answer(found->second);
        if (const auto found = customLexicon_.find(key); found != customLexicon_.end())
            return Answer(found->second);
    }
    if (EnglishTextNormalizer::spelledAcronyms().contains(word)) {
        if (auto spelled = spellLetters(word))
            return Answer(std::move(spelled));
        kokoroEnglishLogger().warning(
            "Letter-name override '{}' unspellable (missing per-letter lexicon entries); "
            "falling back to the bundled pronunciation",
            word);
    }
    if (auto found = lexiconLookup(word))
        return Answer(std::move(found));
    if (EnglishTextNormalizer::isAcronym(word)) {
        if (auto spelled = spellLetters(word))
            return Answer(std::move(spelled));
    }
    if (auto possessive = hyphenatedPossessiveLookup(word, lower))
        return Answer(std::move(possessive));
    if (word.find('-') != std::string_view::npos) {
        const auto parts = text::splitDroppingEmpty(word, '-');
        if (parts.size() >= 2) {
            std::vector<std::string> phonemes;
            bool complete = true;
            for (const std::string_view part : parts) {
                auto piece = phonemizeWord(part, allowModelFallback);
                if (!piece)
                    return fail(piece.error());
                if (!*piece || (*piece)->empty()) {
                    complete = false;
                    break;
                }
                phonemes.push_back(std::move(**piece));
            }
            if (complete)
                return Answer(kokoroEnglishJoined(phonemes, " "));
        }
    }
    if (text::characters(lower).size() > 2 && lower.ends_with("'s")) {
        const std::string_view stem = word.substr(0, word.size() - 2);
        if (!stem.empty() && !stem.ends_with('\'')) {
            auto stemPhonemes = phonemizeWord(stem, false);
            if (!stemPhonemes)
                return fail(stemPhonemes.error());
            if (*stemPhonemes && !(*stemPhonemes)->empty())
                return Answer(**stemPhonemes + std::string(possessiveEnding(**stemPhonemes)));
        }
    }
    if (allowModelFallback && !key.empty() && g2p_) {
        auto answer = g2p_->phonemize(key);
        if (!answer) {
            kokoroEnglishLogger().warning("G2P failed on word '{}': {}", privateValue(key),
                                          answer.error().message);
            return fail(answer.error());
        }
        if (!*answer || (*answer)->empty()) {
            kokoroEnglishLogger().warning("G2P returned nil for word '{}' \u2014 skipping",
                                          privateValue(key));
            return Answer();
        }
        return Answer(kokoroEnglishJoined(**answer));
    }
    return Answer();
}

Result<std::string> KokoroAneEnglishPhonemizer::phonemize(std::string_view input) const {
    const std::string trimmed = trimmedWhitespace(input);
    if (trimmed.empty())
        return fail(KokoroAneError::inputProcessingFailed("(empty input)").toError());
    std::vector<std::string> pieces;
    for (const std::string& token : tokenize(normalizeApostrophes(trimmed))) {
        if (token.empty())
            continue;
        const std::vector<std::string_view> characters = text::characters(token);
        const bool isWord = characters.size() >= 2 || kokoroEnglishIsLetterOrNumber(token);
        if (isWord) {
            auto phonemes = phonemizeWord(token, true);
            if (!phonemes)
                return fail(phonemes.error());
            if (*phonemes)
                pieces.push_back(std::move(**phonemes));
        } else if (allowedPunctuation_.contains(token)) {
            if (pieces.empty())
                pieces.push_back(token);
            else
                pieces.back() += token;
        }
    }
    std::string out = kokoroEnglishJoined(pieces, " ");
    if (out.empty()) {
        return fail(KokoroAneError::inputProcessingFailed("produced no phonemes for input '" +
                                                          trimmed + "'")
                        .toError());
    }
    return out;
}

}  // namespace korvane::speech
