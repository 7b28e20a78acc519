#pragma once

// KokoroAneLexicon: the word-to-phonemes lexicon of the French and Spanish front ends, read from
// their lexicon cache ("fr_lexicon_cache.json", "es_lexicon_cache.json"): one JSON object with
// "lower" (lower-case word -> phoneme symbols, required), "caseSensitive" (exact-case word ->
// symbols) and "hAspire" (words that begin with an aspirated h). Each word's symbols are joined
// into one phoneme string; keys are taken as they stand. A lookup tries the exact-case table,
// then the lower-cased word in "lower". Load failures are inputProcessingFailed("Failed to load
// lexicon cache <file name>: <why>"). Immutable value; any thread.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/result.h"

namespace korvane::speech {

struct KokoroAneLexicon {
    // Far above the published caches; a larger file is refused unread.
    static constexpr std::size_t kMaximumFileBytes = 256u << 20;

    std::unordered_map<std::string, std::string> lower;
    std::unordered_map<std::string, std::string> caseSensitive;
    std::set<std::string, std::less<>> hAspireWords;

    static const KokoroAneLexicon& empty();
    static Result<KokoroAneLexicon> load(const std::filesystem::path& file);
    static Result<KokoroAneLexicon> parse(std::string_view text, std::string_view fileName);

    std::optional<std::string> lookup(std::string_view word) const;
};

}  // namespace korvane::speech
