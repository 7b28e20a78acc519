#pragma once

// MandarinPinyinDict: the readings the Mandarin pipeline reads Chinese text through: whole
// phrases (phrase text to one tone-marked syllable per character, matched longest first) and
// single characters (code point to readings, the first the default; more than one makes the
// character polyphonic). Parsed from the two asset payloads "pinyin_single.bin" (code point u32,
// count u8, readings) and "pinyin_phrases.bin" (phrase length u16, phrase, count u8, readings),
// each reading a length byte and UTF-8 text, little-endian, no header. Parse faults are
// LoadError::truncated naming the part that ran short or did not decode; nothing of a faulty
// payload is kept. Immutable value; any thread.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

struct MandarinPinyinDict {
    struct LoadError {
        std::string name;
        // "Mandarin G2P dict <name> is truncated".
        std::string description() const;
        Error toError() const;
    };

    using Phrases = std::unordered_map<std::string, std::vector<std::string>>;
    using Singles = std::unordered_map<std::uint32_t, std::vector<std::string>>;

    Phrases phrases;
    Singles singles;
    // Characters of the longest phrase, at least 1.
    std::size_t maxPhraseCharCount = 1;

    MandarinPinyinDict() = default;
    MandarinPinyinDict(Phrases phrases, Singles singles);

    static Result<Singles> parseSingles(std::string_view payload);
    static Result<Phrases> parsePhrases(std::string_view payload);
    // Reads and parses the singles file, then the phrases file.
    static Result<MandarinPinyinDict> load(const std::filesystem::path& singlesFile,
                                           const std::filesystem::path& phrasesFile);
};

}  // namespace korvane::speech
