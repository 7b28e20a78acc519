#pragma once

// TextRange: a span of UTF-8 text given in bytes, as the text helpers (regex, search) report it.
// `text.substr(range.offset, range.length)` is the spanned text.

#include <cstddef>

namespace korvane {

struct TextRange {
    std::size_t offset = 0;
    std::size_t length = 0;

    std::size_t end() const { return offset + length; }
    bool operator==(const TextRange&) const = default;
};

}  // namespace korvane
