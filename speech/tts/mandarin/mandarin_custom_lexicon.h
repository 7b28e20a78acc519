#pragma once

// MandarinCustomLexicon: a user's pronunciations of Mandarin words the dictionary reads wrongly,
// each word with numbered pinyin syllables ("chong2 qing4") or raw Kokoro symbols ("@ㄏㄚ1").
// The pipeline takes the longest word that matches at each Chinese character before its
// dictionary. Parsed from a text of one word and its tokens per line ("#" comment lines, no
// trailing comments); every token is checked (pinyin that parses and encodes, raw symbols of the
// vocabulary) and faults are KokoroAneError::inputProcessingFailed naming the line, word or
// token; nothing is kept of a faulty text. Immutable value; any thread.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/result.h"
#include "speech/tts/mandarin/mandarin_pinyin_normalizer.h"

namespace korvane::speech {

class MandarinCustomLexicon {
public:
    // A syllable of the pipeline, or raw symbols passed to the output unchanged.
    struct Token {
        std::variant<MandarinPinyinNormalizer::Syllable, std::string> value;

        bool isSyllable() const { return value.index() == 0; }
        bool operator==(const Token&) const = default;
    };
    using Entries = std::map<std::string, std::vector<Token>, std::less<>>;

    // Files larger than this are refused unread.
    static constexpr std::size_t kMaximumFileBytes = 16u << 20;

    MandarinCustomLexicon() = default;
    explicit MandarinCustomLexicon(Entries entries);

    static const MandarinCustomLexicon& empty();
    static Result<MandarinCustomLexicon> fromRawEntries(
        const std::map<std::string, std::vector<std::string>, std::less<>>& rawEntries);
    static Result<MandarinCustomLexicon> parse(std::string_view text);
    static Result<MandarinCustomLexicon> load(const std::filesystem::path& file);

    // The receiver's entries with `other`'s added; `other` wins for a word in both.
    MandarinCustomLexicon merging(const MandarinCustomLexicon& other) const;

    // The longest word at `start`: its character count and tokens.
    std::optional<std::pair<std::size_t, const std::vector<Token>*>> longestMatch(
        const std::vector<std::string_view>& characters, std::size_t start) const;

    bool isEmpty() const { return entries_.empty(); }
    const Entries& entries() const { return entries_; }
    std::size_t maxKeyCharCount() const { return maxKeyCharCount_; }

    bool operator==(const MandarinCustomLexicon&) const = default;

private:
    Entries entries_;
    std::size_t maxKeyCharCount_ = 0;
};

}  // namespace korvane::speech
