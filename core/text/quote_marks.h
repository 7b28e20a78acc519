#pragma once

// The marks a writer, or a language model writing markdown, wraps a word or a line in. Pure,
// any thread.

namespace korvane {

// The emphasis marks "*" and "_", the straight and curly double quotes, the apostrophe and the
// back tick.
constexpr bool isQuoteOrEmphasisMark(char32_t character) {
    switch (character) {
        case U'*':
        case U'_':
        case U'"':
        case U'\u201C':
        case U'\u201D':
        case U'\'':
        case U'`':
            return true;
        default:
            return false;
    }
}

}  // namespace korvane
