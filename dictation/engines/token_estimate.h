#pragma once

// A quick estimate of how many tokens a language model needs for a prompt, without its tokenizer:
// per Unicode scalar 1 for CJK, Hangul and full-width forms, 0.5 for other scalars from U+0370
// below U+10000 (general punctuation U+2000-U+206F excepted), 1.5 from U+10000 on, 0.25 for the
// rest; the total rounded up. Pure functions, safe from any thread.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace korvane {

std::int64_t estimatedTokenCount(std::string_view text);
// The texts' estimates added, plus 8 per text (a message's framing).
std::int64_t estimatedTokenCount(std::initializer_list<std::string_view> texts);

}  // namespace korvane
