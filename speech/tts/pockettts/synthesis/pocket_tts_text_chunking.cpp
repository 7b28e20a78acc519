#include "speech/tts/pockettts/synthesis/pocket_tts_text_chunking.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"
#include "core/text/utf8_sequence.h"
#include "speech/app_logger.h"

namespace korvane::speech::PocketTtsSynthesizer {

namespace {

constexpr int kChunkCacheCapacity = 512;
constexpr std::string_view kWordMark = "\u2581";

const AppLogger& chunkingLogger() {
    static const AppLogger logger("com.tamberlune.tts", "PocketTtsSynthesizer");
    return logger;
}

const std::set<std::string, std::less<>>& englishAbbreviations() {
    static const std::set<std::string, std::less<>> set{
        "dr",  "mr",   "mrs",  "ms",   "prof", "sr",     "jr",   "st",  "vs",  "etc", "inc", "ltd",
        "co",  "corp", "dept", "univ", "govt", "approx", "avg",  "est", "gen", "gov", "hon", "sgt",
        "cpl", "pvt",  "capt", "lt",   "col",  "maj",    "cmdr", "adm", "rev", "sen", "rep"};
    return set;
}

const std::set<std::string, std::less<>>& frenchAbbreviations() {
    static const std::set<std::string, std::less<>> set{
        "m",    "mm",  "mme", "mmes", "mlle", "mlles", "mtre", "mtres", "dr",   "drs",
        "pr",   "prs", "me",  "mes",  "st",   "ste",   "sts",  "stes",  "etc",  "cf",
        "ibid", "op",  "cit", "ndlr", "nb",   "p",     "pp",   "vol",   "chap", "tome",
        "fig",  "av",  "bd",  "bld",  "rte",  "no",    "nos"};
    return set;
}

// The code point at byte `at` and its length; an invalid byte reads as U+FFFD.
std::pair<char32_t, std::size_t> chunkCodePoint(std::string_view text, std::size_t at) {
    const auto [length, valid] = utf8SequenceAt(text, at);
    if (!valid)
        return {U'\uFFFD', length};
    UChar32 point = 0;
    std::size_t index = at;
    U8_NEXT_UNSAFE(reinterpret_cast<const std::uint8_t*>(text.data()), index, point);
    return {static_cast<char32_t>(point), length};
}

bool chunkIsNumber(char32_t point) {
    return u_getIntPropertyValue(static_cast<UChar32>(point), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool chunkIsWhiteSpace(char32_t point) {
    return isInClass(point, CharacterClass::WhiteSpace);
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The pieces between single spaces, empty ones dropped.
std::vector<std::string_view> spaceWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string joinWords(std::span<const std::string_view> words) {
    std::string joined;
    for (std::string_view word : words) {
        if (!joined.empty())
            joined += ' ';
        joined += word;
    }
    return joined;
}

std::string trimmedBlanks(std::string_view text) {
    return trimmed(text, CharacterClass::Blanks);
}

// The last user-perceived character of a text ("" for an empty one).
std::string_view lastCharacter(std::string_view text) {
    if (text.empty())
        return {};
    // Grapheme clusters are short: look at the tail only.
    const std::size_t from = text.size() > 64 ? utf8PrefixLength(text, text.size() - 64) : 0;
    const std::string_view tail = text.substr(from);
    const auto bounds = characterBoundaries(tail);
    return tail.substr(bounds[bounds.size() - 2]);
}

bool isAbbreviationOrInitial(std::string_view buffer, PocketTtsLanguage language) {
    std::string body = trimmedBlanks(buffer);
    if (!body.empty() && body.back() == '.')
        body.pop_back();
    const auto space = body.rfind(' ');
    const std::string_view word = space == std::string::npos
                                      ? std::string_view(body)
                                      : std::string_view(body).substr(space + 1);
    const auto& abbreviations =
        language == PocketTtsLanguage::french24L ? frenchAbbreviations() : englishAbbreviations();
    if (abbreviations.contains(lowerCased(word)))
        return true;
    if (characterCount(word) != 1)
        return false;
    const char32_t point = chunkCodePoint(word, 0).first;
    return u_isUUppercase(static_cast<UChar32>(point)) != 0;
}

// Walks the text, ending a piece after each separator for which `ends` holds.
template <class Ends>
std::vector<std::string> splitAt(std::string_view text, Ends&& ends) {
    std::vector<std::string> pieces;
    std::string buffer;
    const auto flush = [&] {
        std::string piece = trimmedBlanks(buffer);
        if (!piece.empty())
            pieces.push_back(std::move(piece));
        buffer.clear();
    };
    for (std::size_t at = 0; at < text.size();) {
        const auto [point, length] = chunkCodePoint(text, at);
        buffer.append(text.substr(at, length));
        const std::size_t next = at + length;
        if (ends(point, buffer, at, next))
            flush();
        at = next;
    }
    flush();
    return pieces;
}

}  // namespace

std::string normalizeText(std::string_view text, PocketTtsLanguage language) {
    std::string value = trimmed(text, CharacterClass::WhiteSpace);
    replaceAll(value, "\u2018", "'");
    replaceAll(value, "\u2019", "'");
    replaceAll(value, "\u201C", "\"");
    replaceAll(value, "\u201D", "\"");
    if (language == PocketTtsLanguage::french24L) {
        replaceAll(value, "\u00AB", "\"");
        replaceAll(value, "\u00BB", "\"");
        replaceAll(value, "\u00A0", " ");
        replaceAll(value, "\u202F", " ");
    }
    std::string collapsed;
    collapsed.reserve(value.size());
    bool inSpace = false;
    for (std::size_t at = 0; at < value.size();) {
        const auto [point, length] = chunkCodePoint(value, at);
        if (chunkIsWhiteSpace(point)) {
            if (!inSpace)
                collapsed += ' ';
            inSpace = true;
        } else {
            collapsed.append(value, at, length);
            inSpace = false;
        }
        at += length;
    }
    return collapsed;
}

PreparedText prepareText(std::string_view text, bool isMidSentence, PocketTtsLanguage language) {
    std::string value = normalizeText(text, language);
    if (isMidSentence)
        return {std::move(value), 1};
    while (!value.empty() && (value.back() == ',' || value.back() == ';' || value.back() == ':'))
        value.pop_back();
    value = trimmedBlanks(value);
    if (!value.empty()) {
        const auto bounds = characterBoundaries(value, 1);
        const std::string_view first = std::string_view(value).substr(0, bounds[1]);
        const char32_t point = chunkCodePoint(first, 0).first;
        if ((U_GET_GC_MASK(static_cast<UChar32>(point)) & U_GC_L_MASK) != 0)
            value = upperCased(first) + value.substr(first.size());
        const std::string_view last = lastCharacter(value);
        if (last != "." && last != "!" && last != "?")
            value += '.';
    }
    if (spaceWords(value).size() <= 4)
        return {std::string(8, ' ') + value, 3};
    return {std::move(value), 1};
}

std::vector<int> modelTokens(std::string_view preparedText,
                             const SentencePieceTokenizer& tokenizer) {
    if (preparedText.empty())
        return {};
    std::string marked(kWordMark);
    marked.reserve(preparedText.size() * 2);
    for (char c : preparedText) {
        if (c == ' ')
            marked += kWordMark;
        else
            marked += c;
    }
    return tokenizer.encode(marked);
}

std::vector<std::span<const float>> embedTokens(const std::vector<int>& ids,
                                                std::span<const float> table) {
    constexpr std::size_t width = 1024;
    const auto rows = static_cast<std::int64_t>(table.size() / width);
    std::vector<std::span<const float>> vectors;
    if (rows == 0)
        return vectors;
    vectors.reserve(ids.size());
    for (int id : ids) {
        std::int64_t row = id;
        if (row < 0 || row >= rows) {
            chunkingLogger().warning("Token ID {} out of range [0, {}), clamping", id, rows);
            row = std::clamp<std::int64_t>(row, 0, rows - 1);
        }
        vectors.push_back(table.subspan(static_cast<std::size_t>(row) * width, width));
    }
    return vectors;
}

int estimatedFrames(std::string_view preparedText) {
    std::size_t words = 0;
    bool inWord = false;
    for (std::size_t at = 0; at < preparedText.size();) {
        const auto [point, length] = chunkCodePoint(preparedText, at);
        const bool space = chunkIsWhiteSpace(point);
        words += !space && !inWord;
        inWord = !space;
        at += length;
    }
    const double frames = std::ceil((static_cast<double>(words) * 0.5 + 2.0) * 12.5);
    return std::max(1, static_cast<int>(frames));
}

int maxGenerationFrames(std::string_view chunkText) {
    const auto words = static_cast<double>(spaceWords(chunkText).size());
    return static_cast<int>((words + 2.0) * 12.5);
}

bool fits(std::string_view candidate, bool isMidSentence, const ChunkLimits& limits) {
    const PreparedText prepared = prepareText(candidate, isMidSentence, limits.language);
    const auto tokens = static_cast<int>(modelTokens(prepared.text, limits.tokenizer).size());
    return tokens <= limits.maxTokens &&
           tokens + limits.reservedPositions + estimatedFrames(prepared.text) <=
               kChunkCacheCapacity;
}

std::vector<std::string> splitSentences(std::string_view text, PocketTtsLanguage language) {
    return splitAt(
        text, [&](char32_t point, const std::string& buffer, std::size_t, std::size_t next) {
            if (point == U'!' || point == U'?')
                return true;
            if (point != U'.')
                return false;
            if (isAbbreviationOrInitial(buffer, language))
                return false;
            return !(next < text.size() && chunkIsNumber(chunkCodePoint(text, next).first));
        });
}

std::vector<std::string> splitClauses(std::string_view sentence) {
    char32_t previous = 0;
    return splitAt(
        sentence, [&](char32_t point, const std::string&, std::size_t at, std::size_t next) {
            const char32_t before = previous;
            previous = point;
            (void)at;
            if (point == U';' || point == U':')
                return true;
            if (point != U',')
                return false;
            if (next >= sentence.size())
                return true;
            return !(chunkIsNumber(before) && chunkIsNumber(chunkCodePoint(sentence, next).first));
        });
}

std::vector<std::string> packWords(std::string_view clause, const ChunkLimits& limits) {
    const auto words = spaceWords(clause);
    if (words.size() < 2)
        return {std::string(clause)};
    std::vector<std::string> pieces;
    std::vector<std::string_view> current;
    for (std::string_view word : words) {
        current.push_back(word);
        if (current.size() == 1 || fits(joinWords(current), false, limits))
            continue;
        current.pop_back();
        pieces.push_back(joinWords(current));
        current.assign(1, word);
    }
    if (!current.empty())
        pieces.push_back(joinWords(current));
    if (pieces.size() >= 2 && spaceWords(pieces.back()).size() == 1) {
        auto previousWords = spaceWords(pieces[pieces.size() - 2]);
        if (previousWords.size() >= 2) {
            const std::string moved = std::string(previousWords.back()) + " " + pieces.back();
            previousWords.pop_back();
            const std::string kept = joinWords(previousWords);
            if (fits(kept, false, limits) && fits(moved, false, limits)) {
                pieces[pieces.size() - 2] = kept;
                pieces.back() = moved;
            }
        }
    }
    return pieces;
}

std::vector<std::string> packClauses(std::string_view sentence, const ChunkLimits& limits) {
    std::vector<std::string> pieces;
    std::string current;
    for (const std::string& clause : splitClauses(sentence)) {
        std::string candidate = current.empty() ? clause : current + " " + clause;
        if (fits(candidate, false, limits)) {
            current = std::move(candidate);
            continue;
        }
        if (!current.empty())
            pieces.push_back(std::move(current));
        current.clear();
        if (fits(clause, false, limits)) {
            current = clause;
        } else {
            for (std::string& piece : packWords(clause, limits))
                pieces.push_back(std::move(piece));
        }
    }
    if (!current.empty())
        pieces.push_back(std::move(current));
    if (pieces.empty())
        pieces.emplace_back(sentence);
    return pieces;
}

std::vector<TextChunk> chunkText(std::string_view text, const SentencePieceTokenizer& tokenizer,
                                 int maxTokensPerChunk, int reservedPositions,
                                 PocketTtsLanguage language) {
    const ChunkLimits limits{tokenizer, maxTokensPerChunk, reservedPositions, language};
    const std::string normalized = normalizeText(text, language);
    const int mergeTarget = std::min(maxTokensPerChunk, 50);
    const auto tokenCount = [&](std::string_view candidate) {
        return static_cast<int>(modelTokens(candidate, tokenizer).size());
    };
    if (tokenCount(normalized) <= mergeTarget && fits(normalized, false, limits))
        return {{normalized, false}};
    std::vector<TextChunk> pieces;
    for (const std::string& sentence : splitSentences(normalized, language)) {
        if (fits(sentence, false, limits)) {
            pieces.push_back({sentence, false});
            continue;
        }
        bool first = true;
        for (std::string& piece : packClauses(sentence, limits)) {
            pieces.push_back({std::move(piece), !first});
            first = false;
        }
    }
    if (pieces.empty())
        return {{normalized, false}};
    std::vector<TextChunk> merged;
    TextChunk current = std::move(pieces.front());
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        TextChunk& next = pieces[i];
        if (next.isMidSentence == current.isMidSentence) {
            std::string candidate = current.text + " " + next.text;
            if (tokenCount(candidate) <= mergeTarget &&
                fits(candidate, current.isMidSentence, limits)) {
                current.text = std::move(candidate);
                continue;
            }
        }
        merged.push_back(std::move(current));
        current = std::move(next);
    }
    merged.push_back(std::move(current));
    return merged;
}

}  // namespace korvane::speech::PocketTtsSynthesizer
