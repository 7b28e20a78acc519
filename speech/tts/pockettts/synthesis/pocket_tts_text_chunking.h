#pragma once

// How PocketTTS cuts a text into chunks its 512-position attention cache can hold, and how it
// prepares one chunk for the model. Every chunk is conditioned afresh after the voice, then
// takes one position per text token and one per generated frame, so a chunk fits when its
// tokens, the voice's positions and the frames estimated for it stay within 512. A text is kept
// whole when it is short; otherwise it is split into sentences (abbreviations, initials and
// decimal points do not end one), a sentence that does not fit into clauses and a clause into
// word runs, and neighbouring chunks are merged again up to 50 tokens. Preparation gives a
// chunk a capital, a closing mark and, for four words or fewer, eight lead-in spaces.
//
// French rules (its abbreviations, guillemets and no-break spaces) apply to the French pack
// only. Pure functions; any thread. The only message is the warning of a clamped token id.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "speech/tts/frontend/sentence_piece_tokenizer.h"
#include "speech/tts/pockettts/pocket_tts_configuration.h"

namespace korvane::speech::PocketTtsSynthesizer {

struct TextChunk {
    // The normalised text, not yet prepared.
    std::string text;
    // A later piece of a split sentence: its ends are left as they are.
    bool isMidSentence = false;
    bool operator==(const TextChunk&) const = default;
};

struct PreparedText {
    std::string text;
    // Frames decoded after the end of speech besides the two every chunk gets: 1, or 3 for a
    // very short text.
    int extraFrames = 1;
};

// Trimmed, curly quotes straightened (and for French guillemets and no-break spaces), every run
// of white space one space.
std::string normalizeText(std::string_view text, PocketTtsLanguage language);
PreparedText prepareText(std::string_view text, bool isMidSentence, PocketTtsLanguage language);
// The ids of the text in word-boundary form ("▁" + the text with each space as "▁").
std::vector<int> modelTokens(std::string_view preparedText,
                             const SentencePieceTokenizer& tokenizer);
// Row id of the table (1024 values per row) for each id, an id outside it clamped to the nearest
// row with a warning. The views point into `table`.
std::vector<std::span<const float>> embedTokens(const std::vector<int>& ids,
                                                std::span<const float> table);
// max(1, ceil((words / 2 + 2) x 12.5)) for the text's white-space separated words.
int estimatedFrames(std::string_view preparedText);
// (words + 2) x 12.5, truncated, for the chunk text's space-separated words.
int maxGenerationFrames(std::string_view chunkText);

struct ChunkLimits {
    const SentencePieceTokenizer& tokenizer;
    int maxTokens;
    // Cache positions the voice takes before the text.
    int reservedPositions;
    PocketTtsLanguage language;
};

// Never empty: an empty text gives one empty chunk.
std::vector<TextChunk> chunkText(std::string_view text, const SentencePieceTokenizer& tokenizer,
                                 int maxTokensPerChunk, int reservedPositions,
                                 PocketTtsLanguage language);
std::vector<std::string> splitSentences(std::string_view text, PocketTtsLanguage language);
std::vector<std::string> splitClauses(std::string_view sentence);
std::vector<std::string> packClauses(std::string_view sentence, const ChunkLimits& limits);
std::vector<std::string> packWords(std::string_view clause, const ChunkLimits& limits);
// Whether the text, prepared, fits the token limit and the cache.
bool fits(std::string_view candidate, bool isMidSentence, const ChunkLimits& limits);

}  // namespace korvane::speech::PocketTtsSynthesizer
