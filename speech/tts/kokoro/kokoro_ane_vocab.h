#pragma once

// KokoroAneVocab: the phoneme-symbol-to-token table of the Kokoro stage models, read from the
// "vocab.json" beside them, and the encoding of a phoneme string into the ids the first stage
// reads. The file is one JSON object; a member whose name is one user-perceived character and
// whose value is a number with an exact 32-bit integer value is an entry, every other member is
// left out quietly. Encoding looks each Unicode scalar up on its own (a symbol of several scalars
// in the file is kept but never matched), skips unknown scalars, and puts the boundary id 0 at
// both ends; a string of more than 510 scalars is refused, skipped scalars counted. Plain value.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

class KokoroAneVocab {
public:
    // Far above the published table; a larger file is refused unread.
    static constexpr std::uintmax_t kMaximumFileBytes = 4u << 20;

    KokoroAneVocab() = default;
    explicit KokoroAneVocab(std::unordered_map<std::string, std::int32_t> map)
        : map_(std::move(map)) {}

    // vocabMissing without a file; vocabParseFailed when the top level is no object; a file that
    // is not JSON or cannot be read gives the reader's error.
    static Result<KokoroAneVocab> load(const std::filesystem::path& file);
    static Result<KokoroAneVocab> parse(std::string_view text, const std::filesystem::path& file);

    // [0, ids..., 0]; phonemeSequenceTooLong past 510 scalars.
    Result<std::vector<std::int32_t>> encode(std::string_view phonemes) const;

    const std::unordered_map<std::string, std::int32_t>& map() const { return map_; }

private:
    std::unordered_map<std::string, std::int32_t> map_;
};

}  // namespace korvane::speech
