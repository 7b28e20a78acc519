#pragma once

// Lenient Base64 decoding of the standard alphabet (A-Z, a-z, 0-9, "+", "/"): characters outside
// it (line breaks, spaces, anything else) are skipped. What remains must be Base64: at most two
// "=" of padding and only at the end, no single leftover character (6 bits make no byte), and
// with padding a whole number of 4-character groups. Unpadded text is accepted. Pure; any thread.

#include <optional>
#include <string>
#include <string_view>

namespace korvane::speech::internal {

// The decoded bytes, or none for text that is not Base64 after skipping.
std::optional<std::string> decodeLenientBase64(std::string_view text);

}  // namespace korvane::speech::internal
