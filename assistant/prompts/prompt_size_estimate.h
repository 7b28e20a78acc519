#pragma once

// The prompt-size estimate: how many tokens a text costs a language model, without running the
// model's tokenizer. Each Unicode scalar value weighs by its script: Latin, IPA, combining marks
// and general punctuation a quarter token; Hangul, CJK, kana and fullwidth forms one token; the
// rest of the basic plane half a token; supplementary-plane characters (emoji) a token and a half.
// A character made of several scalars counts each of them. Every prompt budget of the assistant is
// counted with it. Bytes that are not valid UTF-8 count as U+FFFD. Pure functions, any thread; the
// text form walks the bytes once and allocates nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The estimate of one text is the engines' own, so that a budget and an engine's refusal agree:
// estimatedTokenCount(text), its weights added up and rounded up; 0 for an empty text.
#include "dictation/engines/token_estimate.h"

namespace korvane {

// The estimated tokens of one request's messages: each text estimated and rounded on its own,
// plus 8 for every text in the list; 0 for an empty list.
std::int64_t estimatedTokenCount(std::span<const std::string> texts);

}  // namespace korvane
