#include "assistant/prompts/prompt_size_estimate.h"

#include <unicode/utf8.h>

namespace korvane {
namespace {

// Every weight is a whole number of quarter tokens, so the sum is kept exactly in quarters and
// rounded up once at the end.
constexpr std::int64_t kQuarter = 1;
constexpr std::int64_t kHalf = 2;
constexpr std::int64_t kWhole = 4;
constexpr std::int64_t kOneAndAHalf = 6;

constexpr std::int64_t quartersOf(UChar32 scalar) {
    // The one-token ranges are tested first, so none of them falls to the half-token rest.
    if ((scalar >= 0x1100 && scalar <= 0x11FF) || (scalar >= 0x3000 && scalar <= 0x9FFF) ||
        (scalar >= 0xAC00 && scalar <= 0xD7AF) || (scalar >= 0xF900 && scalar <= 0xFAFF) ||
        (scalar >= 0xFF00 && scalar <= 0xFFEF))
        return kWhole;
    if (scalar <= 0x036F || (scalar >= 0x2000 && scalar <= 0x206F))
        return kQuarter;
    if (scalar < 0x10000)
        return kHalf;
    return kOneAndAHalf;
}

}  // namespace

std::int64_t estimatedTokenCount(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    std::int64_t quarters = 0;
    std::int64_t index = 0;
    while (index < length) {
        // ASCII needs no decoding.
        if (bytes[index] < 0x80) {
            quarters += kQuarter;
            ++index;
            continue;
        }
        UChar32 scalar = 0;
        U8_NEXT(bytes, index, length, scalar);
        quarters += quartersOf(scalar < 0 ? 0xFFFD : scalar);
    }
    return (quarters + 3) / 4;
}

std::int64_t estimatedTokenCount(std::span<const std::string> texts) {
    std::int64_t total = 0;
    for (const std::string& text : texts)
        total += estimatedTokenCount(text) + 8;
    return total;
}

}  // namespace korvane
