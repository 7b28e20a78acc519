#pragma once

// Supertonic3UnicodeProcessor: the whole text front end of Supertonic 3, whose models read
// characters. Chunking cuts a text into chunks of at most a limit of characters (grapheme
// clusters) along paragraph, sentence (not after the usual abbreviations), comma and word
// boundaries, packing pieces greedily; a single word longer than the limit stays one chunk.
// Normalisation rewrites a chunk into a plain form (NFKD, no emoji, plain quotes and dashes,
// single blanks, a closing full stop) wrapped in language tags ("<en>Hello.</en>"). Encoding turns
// the tagged text into 128 character ids (the indexer's id for each scalar, -1 beyond it, 0 after
// the text; scalars past 128 dropped) and a 128-position mask.
//
// Failures: unsupportedLanguage for a code outside the 32, emptyText for a text that normalises
// to nothing. Chunking never fails. A plain value over the indexer; any thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

class Supertonic3UnicodeProcessor {
public:
    struct Encoded {
        // One row of 128 ids per text.
        std::vector<std::vector<std::int64_t>> ids;
        // One [1][128] mask per text.
        std::vector<std::vector<std::vector<float>>> masks;
    };

    explicit Supertonic3UnicodeProcessor(std::vector<std::int64_t> indexer)
        : indexer_(std::move(indexer)) {}

    static std::vector<std::string> chunk(std::string_view text, int maxLength);
    static std::vector<std::string> splitParagraphs(std::string_view text);
    static std::vector<std::string> splitSentences(std::string_view paragraph);
    static void packSentences(std::string_view paragraph, int maxLength,
                              std::vector<std::string>& into);
    static void packClauses(std::string_view sentence, int maxLength,
                            std::vector<std::string>& into);
    static void packWords(std::string_view clause, int maxLength, std::vector<std::string>& into);

    // Texts and languages pair up by position (extra entries of the longer list are ignored).
    Result<Encoded> encode(const std::vector<std::string>& texts,
                           const std::vector<std::string>& languages) const;
    // The tagged, normalised text.
    static std::string normalize(std::string_view text, std::string_view language);
    // The text before tagging (steps up to the closing full stop).
    static std::string normalizedBody(std::string_view text);
    static std::string removeEmoji(std::string_view text);
    static std::vector<std::vector<float>> lengthMask(const std::vector<std::int64_t>& lengths,
                                                      int maxLength);

    const std::vector<std::int64_t>& indexer() const { return indexer_; }

private:
    std::vector<std::int64_t> indexer_;
};

}  // namespace korvane::speech
