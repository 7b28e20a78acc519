#include "speech/tts/french/french_pipeline.h"

#include <array>
#include <map>
#include <set>

#include "core/text/text_normalize.h"
#include "core/text/unicode_text.h"
#include "speech/tts/french/french_phonology.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech::FrenchPhonology {

namespace text = synthesis_text;

namespace {

using WordSet = std::set<std::string, std::less<>>;
using WordMap = std::map<std::string, std::string, std::less<>>;

struct FrenchPhrase {
    std::vector<std::string_view> words;
    std::string_view phonemes;
};

const std::vector<FrenchPhrase>& frenchPhrases() {
    static const std::vector<FrenchPhrase> phrases{
        {{"tout", "le", "monde"}, "tulmˈɔ̃d"},
        {{"parce", "que"}, "paʁskˌə"},
        {{"est-ce", "que"}, "ɛs kə"},
        {{"c'est-à-dire"}, "sɛtadˈiʁ"},
        {{"etc"}, "ɛtseteʁˈa"},
    };
    return phrases;
}

const WordMap& frenchOverrides() {
    static const WordMap overrides{{"est", "ɛ"},   {"y", "i"},     {"eus", "y"},    {"plus", "ply"},
                                   {"os", "ɔs"},   {"eut", "y"},   {"tous", "tu"},  {"ai", "e"},
                                   {"août", "ut"}, {"un", "œ̃"},    {"es", "ɛ"},     {"ces", "se"},
                                   {"six", "sis"}, {"as", "a"},    {"pays", "pɛi"}, {"dix", "dis"},
                                   {"eu", "y"},    {"fils", "fis"}};
    return overrides;
}

const WordMap& frenchElisions() {
    static const WordMap elisions{{"jusqu", "ʒysk"},  {"lorsqu", "lɔʁsk"}, {"puisqu", "pɥisk"},
                                  {"quoiqu", "kwak"}, {"qu", "k"},         {"l", "l"},
                                  {"d", "d"},         {"j", "ʒ"},          {"m", "m"},
                                  {"n", "n"},         {"s", "s"},          {"t", "t"},
                                  {"c", "s"}};
    return elisions;
}

const WordMap& frenchEncliticPhonemes() {
    static const WordMap enclitics{{"je", "ʒ"}, {"ce", "s"}};
    return enclitics;
}

const WordSet& frenchFunctionWords() {
    static const WordSet words{
        "de",    "les",   "la",     "et",     "le",    "des",    "à",      "un",     "est",
        "du",    "en",    "une",    "que",    "qui",   "a",      "il",     "pour",   "dans",
        "plus",  "sur",   "au",     "ce",     "ou",    "se",     "qu",     "leur",   "aux",
        "par",   "comme", "mais",   "autres", "vous",  "ne",     "tout",   "y",      "ils",
        "on",    "leurs", "peu",    "tous",   "son",   "elle",   "cette",  "car",    "ces",
        "sa",    "autre", "elles",  "toute",  "ses",   "chaque", "sans",   "sous",   "nous",
        "entre", "très",  "nos",    "dont",   "où",    "vos",    "tel",    "quand",  "lors",
        "vers",  "eu",    "toutes", "tels",   "près",  "non",    "celles", "furent", "me",
        "ceux",  "notre", "quel",   "cet",    "telle", "quelle", "je",     "ni",     "mes",
        "chez",  "ça",    "quant",  "dès",    "votre", "faut",   "sommes", "l",      "d",
        "j",     "m",     "n",      "s",      "t",     "c",      "jusqu",  "lorsqu", "puisqu",
        "te",    "tu",    "mon",    "ma",     "ton",   "ta",     "pas",    "contre"};
    return words;
}

const WordSet& frenchSecondaryStressWords() {
    static const WordSet words{
        "avec",    "aussi",     "plusieurs", "cela",    "ainsi",     "beaucoup", "après",
        "plupart", "quelques",  "encore",    "soit",    "assez",     "parmi",    "toujours",
        "afin",    "presque",   "alors",     "avant",   "mieux",     "durant",   "tandis",
        "rien",    "depuis",    "comment",   "quelque", "néanmoins", "jamais",   "loin",
        "autour",  "toutefois", "lorsque",   "puisque", "lui"};
    return words;
}

const WordSet& frenchPhraseBreaks() {
    static const WordSet marks{",", ".", "!", "?", ";",  ":", "—", "…",
                               "(", ")", "«", "»", "\"", "“", "”"};
    return marks;
}

const WordSet& frenchEncliticPronouns() {
    static const WordSet words{"il", "ils", "on", "vous", "nous", "tu",  "le",
                               "la", "les", "en", "y",    "lui",  "leur"};
    return words;
}

struct FrenchItem {
    bool isWord = false;
    std::string phonemes;
    std::string word;
    bool hAspire = false;
    bool spaceBefore = false;
};

// The next word begins with a vowel or a glide and no aspirated h: liaison may link into it.
bool frenchLinks(std::string_view phonemes, bool hAspire) {
    if (hAspire)
        return false;
    const auto first = firstPhoneme(phonemes);
    return first && (isVowel(*first) || *first == U'w' || *first == U'j');
}

std::pair<std::string, std::string> frenchSplitFirst(const std::string& word, char separator) {
    const std::size_t at = word.find(separator);
    if (at == std::string::npos)
        return {word, std::string()};
    return {word.substr(0, at), word.substr(at + 1)};
}

std::optional<std::pair<std::size_t, std::string_view>> frenchMatchPhrase(
    const std::vector<Token>& tokens, std::size_t index) {
    for (const FrenchPhrase& phrase : frenchPhrases()) {
        const std::size_t n = phrase.words.size();
        if (index + n > tokens.size())
            continue;
        bool matched = true;
        for (std::size_t k = 0; k < n && matched; ++k) {
            const Token& token = tokens[index + k];
            matched = token.isWord && lowerCased(token.text) == phrase.words[k];
        }
        if (matched)
            return std::pair{n, phrase.phonemes};
    }
    return std::nullopt;
}

}  // namespace

bool isLettersOnly(std::string_view word) {
    for (const std::string_view character : text::characters(word)) {
        if (!text::isLetter(character))
            return false;
    }
    return true;
}

std::vector<Token> tokenize(std::string_view input) {
    const std::vector<std::string_view> characters = text::characters(input);
    std::vector<Token> tokens;
    bool space = false;
    std::size_t i = 0;
    const auto letterAt = [&](std::size_t k) {
        return k < characters.size() && text::isLetter(characters[k]);
    };
    while (i < characters.size()) {
        const std::string_view character = characters[i];
        if (isWhitespaceOrNewline(text::firstScalar(character))) {
            space = true;
            ++i;
        } else if (text::isLetter(character)) {
            std::string word;
            while (letterAt(i))
                word += characters[i++];
            while (i < characters.size() && (characters[i] == "'" || characters[i] == "-") &&
                   letterAt(i + 1)) {
                word += characters[i++];
                while (letterAt(i))
                    word += characters[i++];
            }
            if (i < characters.size() && characters[i] == "'")
                word += characters[i++];
            tokens.push_back({std::move(word), true, space});
            space = false;
        } else if (text::isNumber(character) || character == "_") {
            ++i;
        } else {
            tokens.push_back({std::string(character), false, space});
            space = false;
            ++i;
        }
    }
    return tokens;
}

std::optional<LookupAnswer> lookup(const std::string& word, const KokoroAneLexicon& lexicon) {
    if (const auto found = frenchOverrides().find(word); found != frenchOverrides().end())
        return LookupAnswer{LookupAnswer::Kind::raw, found->second, false};
    auto phonemes = lexicon.lookup(word);
    if (!phonemes)
        return std::nullopt;
    return LookupAnswer{LookupAnswer::Kind::lexicon, std::move(*phonemes),
                        lexicon.hAspireWords.contains(lowerCased(word))};
}

std::pair<std::string, bool> wordPhonemes(const std::string& word, int level,
                                          const Lookup& lookupWord) {
    const auto answer = lookupWord(word);
    if (!answer) {
        if (word.find_first_of("-'") == std::string::npos)
            return {std::string(), false};
        std::string joined;
        std::string piece;
        for (const char c : word + "-") {
            if (c == '-' || c == '\'') {
                if (!piece.empty())
                    joined += wordPhonemes(piece, 2, lookupWord).first;
                piece.clear();
            } else {
                piece += c;
            }
        }
        return {applyStress(joined, level), false};
    }
    if (answer->kind == LookupAnswer::Kind::raw) {
        const bool hAspire = answer->phonemes.starts_with("\u02BC");
        return {applyStress(adjust(answer->phonemes, word), level), hAspire};
    }
    if (level == 0 && answer->phonemes.find("\u02C8") != std::string::npos)
        return {answer->phonemes, answer->hAspire};
    return {applyStress(stripStress(answer->phonemes), level), answer->hAspire};
}

std::string join(const std::vector<OutputElement>& elements) {
    std::string result;
    bool previousWasWord = false;
    bool pendingSpace = false;
    for (const OutputElement& element : elements) {
        if (element.text.empty()) {
            pendingSpace = pendingSpace || element.spaceBefore;
            continue;
        }
        if (!result.empty() &&
            (element.spaceBefore || pendingSpace || (element.isWord && previousWasWord)))
            result += ' ';
        pendingSpace = false;
        result += element.text;
        previousWasWord = element.isWord;
    }
    return result;
}

std::string phonemize(std::string_view input, const KokoroAneLexicon& lexicon,
                      const Lookup& lookupWord) {
    std::string normalized = normalizeText(input, NormalizationForm::Nfc);
    normalized = text::replacedEvery(normalized, "\u2019", "'");
    normalized = text::replacedEvery(normalized, "\u00AB", "\u201C");
    normalized = text::replacedEvery(normalized, "\u00BB", "\u201D");
    const std::vector<Token> tokens = tokenize(normalized);

    std::vector<FrenchItem> items;
    std::size_t skip = 0;
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        if (skip > 0) {
            --skip;
            continue;
        }
        const Token& token = tokens[index];
        if (!token.isWord) {
            items.push_back({false, token.text, std::string(), false, token.spaceBefore});
            continue;
        }
        if (const auto phrase = frenchMatchPhrase(tokens, index)) {
            items.push_back({true, std::string(phrase->second),
                             lowerCased(tokens[index + phrase->first - 1].text), false,
                             token.spaceBefore});
            skip = phrase->first - 1;
            continue;
        }
        std::string lw = lowerCased(token.text);
        const bool endsWithApostrophe = lw.ends_with('\'');
        while (lw.ends_with('\''))
            lw.pop_back();
        if (isAcronym(token.text)) {
            items.push_back({true, spellOut(lw), lw, false, token.spaceBefore});
            continue;
        }

        // Elision: the elided form leans on the rest of the word.
        std::string prefix;
        std::string rest = lw;
        const WordMap& elisions = frenchElisions();
        if (endsWithApostrophe && elisions.contains(lw)) {
            prefix = elisions.find(lw)->second;
            rest.clear();
        } else if (lw.find('\'') != std::string::npos && !lexicon.lookup(lw)) {
            const auto [head, remainder] = frenchSplitFirst(lw, '\'');
            if (const auto found = elisions.find(head); found != elisions.end()) {
                prefix = found->second;
                rest = remainder;
            }
        }
        std::string deciding = rest;
        if (rest.find('\'') != std::string::npos) {
            const auto [head, remainder] = frenchSplitFirst(rest, '\'');
            if (elisions.contains(head))
                deciding = remainder;
        }

        int level = frenchFunctionWords().contains(deciding)          ? 2
                    : frenchSecondaryStressWords().contains(deciding) ? 1
                                                                      : 0;
        if (level != 0) {
            const std::string next = index + 1 < tokens.size() ? tokens[index + 1].text : ".";
            if (frenchPhraseBreaks().contains(next))
                level = 0;
        }

        std::string phonemes;
        bool hAspire = false;
        if (rest.find('-') != std::string::npos && level == 0) {
            std::vector<std::string> pieces;
            for (const std::string_view piece : text::splitDroppingEmpty(rest, '-'))
                pieces.emplace_back(piece);
            std::vector<std::pair<std::string, bool>> spoken;
            for (std::size_t j = 0; j < pieces.size(); ++j) {
                const std::string& piece = pieces[j];
                if (j == 0) {
                    spoken.push_back(wordPhonemes(
                        piece, frenchFunctionWords().contains(piece) ? 2 : 0, lookupWord));
                } else if (piece == "t") {
                    spoken.emplace_back("t", false);
                } else if (const auto enclitic = frenchEncliticPhonemes().find(piece);
                           enclitic != frenchEncliticPhonemes().end()) {
                    spoken.emplace_back(enclitic->second, false);
                } else if (frenchEncliticPronouns().contains(piece)) {
                    spoken.push_back(wordPhonemes(piece, 2, lookupWord));
                } else {
                    spoken.push_back(
                        wordPhonemes(piece, piece == "moi" || piece == "toi" ? 1 : 0, lookupWord));
                }
            }
            for (std::size_t j = 0; j < spoken.size(); ++j) {
                std::string piecePhonemes = spoken[j].first;
                if (j + 1 < spoken.size() && frenchLinks(spoken[j + 1].first, spoken[j + 1].second))
                    piecePhonemes = liaison(pieces[j], piecePhonemes);
                phonemes += piecePhonemes;
            }
            hAspire = !spoken.empty() && spoken.front().second;
        } else if (!rest.empty()) {
            std::tie(phonemes, hAspire) = wordPhonemes(rest, level, lookupWord);
        }
        if (!prefix.empty())
            phonemes = adjust(prefix, "") + phonemes;
        items.push_back({true, std::move(phonemes), deciding, hAspire, token.spaceBefore});
    }

    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        if (items[i].isWord && items[i + 1].isWord &&
            frenchLinks(items[i + 1].phonemes, items[i + 1].hAspire))
            items[i].phonemes = liaison(items[i].word, items[i].phonemes);
    }
    std::vector<OutputElement> elements;
    elements.reserve(items.size());
    for (FrenchItem& item : items)
        elements.push_back({item.isWord, std::move(item.phonemes), item.spaceBefore});
    return join(elements);
}

}  // namespace korvane::speech::FrenchPhonology
