#include "speech/tts/mandarin/mandarin_custom_lexicon.h"

#include <fmt/core.h>
#include <unicode/uchar.h>

#include <set>

#include "core/files/atomic_file.h"
#include "core/text/unicode_text.h"
#include "core/text/utf8_sequence.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/mandarin/mandarin_bopomofo_map.h"

namespace korvane::speech {

namespace {

Error lexiconFault(const std::string& message) {
    return KokoroAneError::inputProcessingFailed("MandarinCustomLexicon: " + message).toError();
}

// The characters a raw token may hold: every initial and final symbol, the tone digits and the
// pass-through punctuation.
const std::set<std::string, std::less<>>& lexiconVocabCharacters() {
    static const std::set<std::string, std::less<>> characters = [] {
        std::set<std::string, std::less<>> set;
        const char* initials[] = {"b", "p", "m", "f",  "d",  "t",  "n", "l", "g", "k", "h",
                                  "j", "q", "x", "zh", "ch", "sh", "r", "z", "c", "s"};
        const char* finals[] = {"a",   "o",    "e",    "ie",  "ai",  "ei",   "ao",  "ou",  "an",
                                "en",  "ang",  "eng",  "er",  "i",   "u",    "v",   "ve",  "ia",
                                "ian", "iang", "iao",  "in",  "ing", "iong", "iou", "ong", "ua",
                                "uai", "uan",  "uang", "uei", "uen", "ueng", "uo",  "van", "vn"};
        const auto addSymbols = [&set](const std::string& text) {
            for (const std::string_view character : synthesis_text::characters(text))
                set.emplace(character);
        };
        // An initial's symbol is what encode() writes before the final "a"; finals after "b"
        // are not all valid, so each final is encoded alone (a syllable without an initial).
        for (const char* initial : initials) {
            if (auto encoded = MandarinBopomofoMap::encode(std::string(initial) + "a", 0, false))
                addSymbols(encoded->substr(0, encoded->size() - std::string("\u311A").size()));
        }
        for (const char* final : finals) {
            if (auto encoded = MandarinBopomofoMap::encode(final, 0, false))
                addSymbols(*encoded);
        }
        for (const char* apical : {"zi", "zhi"}) {
            if (auto encoded = MandarinBopomofoMap::encode(apical, 0, false))
                addSymbols(*encoded);
        }
        for (char digit = '1'; digit <= '5'; ++digit)
            set.emplace(1, digit);
        for (const auto& mark : MandarinBopomofoMap::punctuation())
            set.insert(mark);
        return set;
    }();
    return characters;
}

bool isLexiconBlank(char32_t scalar) {
    return scalar == U'\t' || u_charType(static_cast<UChar32>(scalar)) == U_SPACE_SEPARATOR;
}

std::string lexiconTrimmed(std::string_view line) {
    const auto characters = synthesis_text::characters(line);
    std::size_t first = 0;
    std::size_t last = characters.size();
    while (first < last && isLexiconBlank(synthesis_text::firstScalar(characters[first])))
        ++first;
    while (last > first && isLexiconBlank(synthesis_text::firstScalar(characters[last - 1])))
        --last;
    std::string out;
    for (std::size_t i = first; i < last; ++i)
        out += characters[i];
    return out;
}

std::vector<std::string> lexiconFields(std::string_view line) {
    std::vector<std::string> fields;
    std::string field;
    for (const std::string_view character : synthesis_text::characters(line)) {
        if (isWhitespaceOrNewline(synthesis_text::firstScalar(character))) {
            if (!field.empty())
                fields.push_back(std::move(field));
            field.clear();
        } else {
            field += character;
        }
    }
    if (!field.empty())
        fields.push_back(std::move(field));
    return fields;
}

Result<MandarinCustomLexicon::Token> parseLexiconToken(std::string_view token,
                                                       std::string_view word) {
    if (token.empty())
        return fail(lexiconFault(fmt::format("'{}' has an empty token", word)));
    if (token.front() == '@') {
        const std::string_view rest = token.substr(1);
        if (rest.empty())
            return fail(lexiconFault(fmt::format("'{}' has a bare '@' token", word)));
        for (const std::string_view character : synthesis_text::characters(rest)) {
            if (!lexiconVocabCharacters().contains(character))
                return fail(lexiconFault(fmt::format(
                    "'{}' bopomofo token contains char '{}' that is not in the v1.1-zh vocab", word,
                    character)));
        }
        return MandarinCustomLexicon::Token{std::string(rest)};
    }
    const auto syllable = MandarinPinyinNormalizer::parseNumbered(token);
    if (!syllable)
        return fail(lexiconFault(
            fmt::format("'{}' has invalid pinyin token '{}' (expected base+tone-digit, e.g. 'zi4')",
                        word, token)));
    if (!MandarinBopomofoMap::encode(syllable->base, syllable->tone, false))
        return fail(lexiconFault(fmt::format(
            "'{}' token '{}' parsed but MandarinBopomofoMap can't encode it", word, token)));
    return MandarinCustomLexicon::Token{*syllable};
}

}  // namespace

MandarinCustomLexicon::MandarinCustomLexicon(Entries entries) : entries_(std::move(entries)) {
    for (const auto& [word, tokens] : entries_)
        maxKeyCharCount_ = std::max(maxKeyCharCount_, synthesis_text::characters(word).size());
}

const MandarinCustomLexicon& MandarinCustomLexicon::empty() {
    static const MandarinCustomLexicon lexicon;
    return lexicon;
}

Result<MandarinCustomLexicon> MandarinCustomLexicon::fromRawEntries(
    const std::map<std::string, std::vector<std::string>, std::less<>>& rawEntries) {
    Entries entries;
    for (const auto& [word, rawTokens] : rawEntries) {
        if (word.empty())
            return fail(lexiconFault("empty word"));
        if (rawTokens.empty())
            return fail(lexiconFault(fmt::format("'{}' has no tokens", word)));
        std::vector<Token> tokens;
        for (const std::string& raw : rawTokens) {
            auto token = parseLexiconToken(raw, word);
            if (!token)
                return fail(token.error());
            tokens.push_back(std::move(*token));
        }
        entries.emplace(word, std::move(tokens));
    }
    return MandarinCustomLexicon(std::move(entries));
}

Result<MandarinCustomLexicon> MandarinCustomLexicon::parse(std::string_view text) {
    std::map<std::string, std::vector<std::string>, std::less<>> raw;
    std::size_t number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++number;
        const std::string line = lexiconTrimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> fields = lexiconFields(line);
        if (fields.size() < 2)
            return fail(lexiconFault(fmt::format("line {} has no tokens: '{}'", number, line)));
        if (raw.contains(fields.front()))
            return fail(lexiconFault(
                fmt::format("duplicate word '{}' on line {}", fields.front(), number)));
        std::string word = std::move(fields.front());
        fields.erase(fields.begin());
        raw.emplace(std::move(word), std::move(fields));
    }
    return fromRawEntries(raw);
}

Result<MandarinCustomLexicon> MandarinCustomLexicon::load(const std::filesystem::path& file) {
    auto bytes = readFile(file, kMaximumFileBytes);
    if (!bytes)
        return fail(bytes.error());
    if (!isValidUtf8(*bytes))
        return fail(lexiconFault("file is not valid UTF-8 at " + file.string()));
    return parse(*bytes);
}

MandarinCustomLexicon MandarinCustomLexicon::merging(const MandarinCustomLexicon& other) const {
    Entries merged = entries_;
    for (const auto& [word, tokens] : other.entries_)
        merged[word] = tokens;
    return MandarinCustomLexicon(std::move(merged));
}

std::optional<std::pair<std::size_t, const std::vector<MandarinCustomLexicon::Token>*>>
MandarinCustomLexicon::longestMatch(const std::vector<std::string_view>& characters,
                                    std::size_t start) const {
    if (entries_.empty() || start >= characters.size())
        return std::nullopt;
    std::string key;
    for (std::size_t n = std::min(characters.size() - start, maxKeyCharCount_); n >= 1; --n) {
        key.clear();
        for (std::size_t i = start; i < start + n; ++i)
            key += characters[i];
        if (const auto found = entries_.find(key); found != entries_.end())
            return std::pair{n, &found->second};
    }
    return std::nullopt;
}

}  // namespace korvane::speech
