#pragma once

// The text of CTC token ids: each id looked up in the vocabulary (ids without an entry skipped),
// the pieces joined without a separator, every word mark U+2581 made a space, and horizontal
// white space trimmed at both ends. Horizontal white space is the tab and the Unicode space
// separators (the space, no-break space, ideographic space, ...); line breaks are kept. Pure
// functions, safe from any thread; they never fail.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "speech/asr/token_vocabulary.h"

namespace korvane::speech {

std::string ctcTokensToText(std::span<const std::int32_t> ids, const TokenVocabulary& vocabulary);

// `text` with every U+2581 replaced by a space.
std::string withWordMarksAsSpaces(std::string_view text);

// `text` without horizontal white space at either end (invalid UTF-8 is kept as it is).
std::string trimmedHorizontalWhitespace(std::string_view text);

}  // namespace korvane::speech
