#pragma once

// JapaneseMecabDictionary: the four files of a MeCab binary dictionary ("sys.dic" known words,
// "unk.dic" unknown-word entries by character category, "char.bin" character classes,
// "matrix.bin" connection costs), mapped read-only, checked once and then read in place: nothing
// is parsed into tables. It answers which words start at a byte position (a common-prefix search
// of the double-array trie), which class a character has, and what joining two words costs.
//
// Every read stays inside its file, whatever the bytes say: the section sizes are summed in 64
// bits before they are compared with the file size, the trie walk stops as soon as a node leaves
// the array, and token and feature offsets are checked against their sections. Check failures are
// KokoroAneError::modelNotLoaded with the reason; unreadable files fail with the file system's
// error. Immutable once loaded; any thread.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

class MappedDictionaryFile;

class JapaneseMecabDictionary {
public:
    struct Entry {
        // UTF-8 bytes of the matched surface.
        std::int64_t byteLength = 0;
        std::int64_t leftID = 0;
        std::int64_t rightID = 0;
        std::int64_t cost = 0;
        std::int64_t featureOffset = 0;
        bool operator==(const Entry&) const = default;
    };

    struct CharInfo {
        // Bit k set: the character belongs to category k.
        std::uint32_t type = 0;
        std::uint32_t defaultType = 0;
        std::uint32_t length = 0;
        bool group = false;
        bool invoke = false;
        bool operator==(const CharInfo&) const = default;
    };

    // One dictionary file ("sys.dic" or "unk.dic").
    class Lexicon {
    public:
        // Every entry whose surface is a prefix of bytes[start...], shortest surface first, then
        // in token order.
        std::vector<Entry> lookup(std::span<const std::uint8_t> bytes, std::size_t start) const;
        // The entries whose surface is the whole key.
        std::vector<Entry> exactLookup(std::string_view key) const;
        // Fields 0, 1 and 2 of the feature string at `offset` ("*" and missing fields empty).
        std::array<std::string, 3> features(std::int64_t offset) const;

        std::uint32_t leftSize() const { return leftSize_; }
        std::uint32_t rightSize() const { return rightSize_; }
        std::size_t tokenCount() const { return tokenCount_; }

    private:
        friend class JapaneseMecabDictionary;
        struct Match {
            std::uint32_t value;
            std::size_t length;
        };
        std::vector<Match> commonPrefixSearch(std::span<const std::uint8_t> bytes,
                                              std::size_t start) const;
        std::int32_t base(std::size_t unit) const;
        std::uint32_t check(std::size_t unit) const;

        std::shared_ptr<const MappedDictionaryFile> file_;
        std::span<const std::uint8_t> data_;
        std::size_t dartsUnits_ = 0;
        std::size_t tokensOffset_ = 0;
        std::size_t tokenCount_ = 0;
        std::size_t featuresOffset_ = 0;
        std::size_t featuresLength_ = 0;
        std::uint32_t leftSize_ = 0;
        std::uint32_t rightSize_ = 0;
    };

    static constexpr std::uint32_t kDictionaryVersion = 102;
    static constexpr std::size_t kHeaderBytes = 72;
    // Class words for code points 0 to 0xFFFE.
    static constexpr std::size_t kCharMapEntries = 65535;

    // Loads and checks sys.dic, unk.dic, char.bin and matrix.bin of `directory`, in that order.
    static Result<std::shared_ptr<const JapaneseMecabDictionary>> load(
        const std::filesystem::path& directory);
    // The check of one Japanese asset, chosen by its file name: the dictionary checks for
    // "sys.dic" and "unk.dic", their own for "char.bin" and "matrix.bin", and for any other name
    // only that the file is not empty.
    static Result<void> validateAsset(std::string_view name, const std::filesystem::path& file);

    const Lexicon& system() const { return system_; }
    const Lexicon& unknown() const { return unknown_; }
    const std::vector<std::string>& categoryNames() const { return categoryNames_; }
    // The class of a scalar (beyond U+FFFE: that of code point 0).
    CharInfo charInfo(char32_t scalar) const;
    // The cost of a word with right context `left` followed by one with left context `right`;
    // none outside the matrix.
    std::optional<std::int16_t> connectionCost(std::int64_t left, std::int64_t right) const;
    std::uint32_t leftSize() const { return leftSize_; }
    std::uint32_t rightSize() const { return rightSize_; }

private:
    Lexicon system_;
    Lexicon unknown_;
    std::shared_ptr<const MappedDictionaryFile> charFile_;
    std::vector<std::string> categoryNames_;
    std::size_t charMapOffset_ = 0;
    std::shared_ptr<const MappedDictionaryFile> matrixFile_;
    std::uint32_t leftSize_ = 0;
    std::uint32_t rightSize_ = 0;
};

}  // namespace korvane::speech
