#pragma once

// cohereDetokenize: the Cohere recogniser's token ids to text. Ids 0 to 4, ids without a piece,
// empty pieces and control pieces ("<|...") are skipped; byte pieces ("<0xE2>") gather into
// bytes that are read as UTF-8 (U+FFFD for a bad sequence) before the next ordinary piece and at
// the end; the word-start mark U+2581 becomes a space; blanks are trimmed at both ends, line
// breaks kept. Pure, any thread.

#include <cstdint>
#include <span>
#include <string>

#include "speech/asr/cohere/cohere_models.h"

namespace korvane::speech {

std::string cohereDetokenize(std::span<const std::int64_t> ids, const CohereVocabulary& vocabulary);

}  // namespace korvane::speech
