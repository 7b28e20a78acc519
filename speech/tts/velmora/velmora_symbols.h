#pragma once

// The Velmora phoneme alphabet: 178 Unicode scalars (the blank "_" first, punctuation and space,
// the Latin letters, then the IPA letters, stress and length marks, modifiers and tone arrows)
// and the id of each. The index is built once on walking the table upward, a later position
// winning, so the apostrophe (at 174 and 176) maps to 176. Read-only after first use; any thread.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace korvane::speech {

// The blank id interleaved between tokens (also the id of "_").
inline constexpr std::int32_t kVelmoraBlankId = 0;

std::span<const char32_t> velmoraSymbols();

// The ids of the text's scalars that are in the alphabet, in order; others are dropped (bytes
// that are not UTF-8 read as U+FFFD, which is not in it).
std::vector<std::int32_t> velmoraTokenIds(std::string_view text);
// 0, x1, 0, x2, ..., 0, xn, 0.
std::vector<std::int32_t> velmoraIntersperseBlank(std::span<const std::int32_t> ids);

}  // namespace korvane::speech
