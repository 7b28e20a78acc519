#pragma once

// LexiconAssetCache: the English word-to-phonemes lexicon of a synthesis back end, read from
// "us_lexicon_cache.json" in a model folder and trimmed to the phoneme symbols the back end's
// model knows. The file is one JSON object with two required members, "lower" and
// "caseSensitive", each an object from a word to an array of phoneme-symbol texts; it is read
// whole, up to kMaximumFileBytes.
//
// A cache is a serial executor: its calls run one at a time (a lock), from any thread. It starts
// empty; a successful load fills both tables once, and a later load returns at once while the
// case-sensitive table holds entries, whatever folder or symbols it is given. A file that cannot
// be read or decoded empties the cache; one that leaves no lower-case entry leaves it as it was.
// Failures are TTSError::processingFailed. Logs under "LexiconAssetCache".

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

// A word (as the file spells it) to its phoneme symbols, one text per symbol.
using PhonemeLexicon = std::unordered_map<std::string, std::vector<std::string>>;

struct Lexicons {
    PhonemeLexicon wordToPhonemes;
    PhonemeLexicon caseSensitiveWordToPhonemes;
};

class LexiconAssetCache {
public:
    static constexpr std::string_view fileName = "us_lexicon_cache.json";
    // Far above the published lexicon's size; a larger file is refused unread.
    static constexpr std::size_t kMaximumFileBytes = 256u << 20;

    LexiconAssetCache() = default;

    // Reads <folder>/us_lexicon_cache.json and keeps, for every word, the symbols that are in
    // `allowedTokens`, in the file's order (a word whose symbols all go stays, with none).
    // Errors (processingFailed): "Missing lexicon cache (expected us_lexicon_cache.json)",
    // "us_lexicon_cache.json had no entries within the allowed token set", "Failed to load
    // lexicon cache: <why>".
    Result<void> load(const std::filesystem::path& folder,
                      const std::set<std::string, std::less<>>& allowedTokens);

    // Both tables as they stand (empty before a successful load).
    Lexicons lexicons() const;
    bool isLoaded() const;

private:
    mutable std::mutex executor_;
    PhonemeLexicon wordToPhonemes_;
    PhonemeLexicon caseSensitiveWordToPhonemes_;
    bool isLoaded_ = false;
};

}  // namespace korvane::speech
