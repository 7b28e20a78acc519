#include "tools/emoji/emoji_search.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "core/text/text_characters.h"
#include "core/text/text_search.h"
#include "tools/apps/app_search.h"

namespace korvane {

namespace {

constexpr SearchOptions kEmojiFolding{
    .caseInsensitive = true, .diacriticInsensitive = true, .widthInsensitive = true};

constexpr int kExactEmojiScore = 1000;

// Calls `visit(codePoint, start, end)` for each code point of `text`.
template <typename Visit>
void forEachCodePoint(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    while (offset < length) {
        const std::int32_t start = offset;
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        visit(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c), static_cast<std::size_t>(start),
              static_cast<std::size_t>(offset));
    }
}

bool isWordCharacter(char32_t c) {
    return c == U'+' || (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

bool isQueryTrimmed(char32_t c) {
    return c == U':' || isInClass(c, CharacterClass::Blanks);
}

bool isBlank(char32_t c) {
    return isInClass(c, CharacterClass::Blanks);
}

// Splits at the characters for which `separates` holds, dropping empty pieces.
template <typename Separates>
std::vector<std::string> splitWhere(std::string_view text, Separates separates) {
    std::vector<std::string> pieces;
    std::size_t pieceStart = 0;
    forEachCodePoint(text, [&](char32_t c, std::size_t start, std::size_t end) {
        if (!separates(c))
            return;
        if (start > pieceStart)
            pieces.emplace_back(text.substr(pieceStart, start - pieceStart));
        pieceStart = end;
    });
    if (text.size() > pieceStart)
        pieces.emplace_back(text.substr(pieceStart));
    return pieces;
}

// Whether `word` begins with the whole characters of `prefix`: the prefix does not end inside a
// character, before a mark or joiner that belongs to its last one.
bool beginsWith(std::string_view word, std::string_view prefix) {
    if (word.size() < prefix.size() || word.compare(0, prefix.size(), prefix) != 0)
        return false;
    if (word.size() == prefix.size())
        return true;
    const char32_t next = codePointAt(word, prefix.size());
    const auto breakClass = static_cast<UGraphemeClusterBreak>(
        u_getIntPropertyValue(static_cast<UChar32>(next), UCHAR_GRAPHEME_CLUSTER_BREAK));
    return breakClass != U_GCB_EXTEND && breakClass != U_GCB_ZWJ &&
           breakClass != U_GCB_SPACING_MARK;
}

struct QueryWord {
    std::string text;
    bool searchesInside = false;  // three characters or more, or Chinese, Japanese or Korean
};

int factor(const EmojiSearch::Entry::Term& term, const QueryWord& word) {
    // Every rule needs the word somewhere in the term: one plain search rules most terms out.
    const std::size_t found = term.text.find(word.text);
    if (found == std::string::npos)
        return 0;
    if (term.text == word.text)
        return 12;
    if (std::find(term.words.begin(), term.words.end(), word.text) != term.words.end())
        return 8;
    for (const std::string& termWord : term.words)
        if (beginsWith(termWord, word.text))
            return 6;
    if (word.searchesInside)
        return 3;
    return 0;
}

struct Candidate {
    std::size_t index = 0;
    int score = 0;
    double usage = 0;
    std::size_t nameLength = 0;
};

}  // namespace

std::string emojiSearchFolded(std::string_view text) {
    return foldForSearch(text, kEmojiFolding);
}

EmojiSearch::Entry::Entry(std::string name, const std::vector<EmojiWords>& words)
    : name(std::move(name)), nameCharacters(characterCount(this->name)) {
    for (std::size_t position = 0; position < words.size(); ++position) {
        const bool first = position == 0;
        std::string folded = emojiSearchFolded(words[position].name);
        std::vector<std::string> split = termWords(folded);
        terms.push_back({std::move(folded), std::move(split), first ? 10 : 6});
        for (const std::string& keyword : words[position].keywords) {
            std::string foldedKeyword = emojiSearchFolded(keyword);
            std::vector<std::string> keywordWords = termWords(foldedKeyword);
            terms.push_back({std::move(foldedKeyword), std::move(keywordWords), first ? 7 : 4});
        }
    }
}

std::vector<std::string> EmojiSearch::termWords(std::string_view folded) {
    return splitWhere(folded, [](char32_t c) { return !isWordCharacter(c); });
}

std::optional<std::vector<std::string>> EmojiSearch::queryWords(std::string_view query) {
    std::string spaced(query);
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    const std::string folded = emojiSearchFolded(trimmedWhere(spaced, isQueryTrimmed));
    std::vector<std::string> words =
        splitWhere(folded, [](char32_t c) { return isInClass(c, CharacterClass::WhiteSpace); });
    if (words.empty())
        return std::nullopt;
    return words;
}

std::vector<Emoji> EmojiSearch::results(std::string_view query, const std::vector<Emoji>& emoji,
                                        const std::vector<Entry>& entries,
                                        const std::map<std::string, double>& scores) {
    const auto words = queryWords(query);
    if (!words)
        return {};
    const std::string_view raw = trimmedWhere(query, isBlank);
    std::string phrase;
    std::vector<QueryWord> queryWords;
    for (const std::string& word : *words) {
        if (!phrase.empty())
            phrase += ' ';
        phrase += word;
        queryWords.push_back({word, characterCount(word) >= 3 || containsCJK(word)});
    }

    std::vector<Candidate> candidates;
    const std::size_t count = std::min(emoji.size(), entries.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries[i];
        if (entry.terms.empty())
            continue;
        const Emoji& item = emoji[i];
        int score = 0;
        const bool exact = item.character == raw ||
                           (item.tones && std::find(item.tones->begin(), item.tones->end(), raw) !=
                                              item.tones->end());
        if (exact) {
            score = kExactEmojiScore;
        } else {
            bool everyWordMatches = true;
            for (const QueryWord& word : queryWords) {
                int best = 0;
                int primary = 0;
                for (std::size_t t = 0; t < entry.terms.size(); ++t) {
                    const int termScore = factor(entry.terms[t], word) * entry.terms[t].weight;
                    best = std::max(best, termScore);
                    if (t == 0)
                        primary = termScore;
                }
                if (best == 0) {
                    everyWordMatches = false;
                    break;
                }
                if (primary > 0 && primary < best)
                    best += 5;
                score += best;
            }
            if (!everyWordMatches)
                continue;
            const std::string& primaryText = entry.terms.front().text;
            if (primaryText == phrase)
                score += 60;
            else if (queryWords.size() >= 2 && beginsWith(primaryText, phrase))
                score += 30;
        }
        const auto usage = scores.find(item.character);
        candidates.push_back(
            {i, score, usage == scores.end() ? 0.0 : usage->second, characterCount(entry.name)});
    }

    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.usage != b.usage)
            return a.usage > b.usage;
        if (a.nameLength != b.nameLength)
            return a.nameLength < b.nameLength;
        return a.index < b.index;
    });
    std::vector<Emoji> found;
    found.reserve(candidates.size());
    for (const Candidate& candidate : candidates)
        found.push_back(emoji[candidate.index]);
    return found;
}

}  // namespace korvane
