#pragma once

// Wrapping a text a person reads into lines of a width, for layouts computed in plain C++: lines
// break where Unicode's line-breaking rules allow (between words, after a hyphen, between CJK
// characters, at a line feed), never inside a word unless the word alone is wider than a line,
// when it breaks between user-perceived characters. Past the last line allowed, the text is
// shortened at a break with "…". Widths come from a TextMeasurer. Pure; safe from any thread
// that may use the measurer.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class TextMeasurer;

struct WrappedText {
    // The lines, without the spaces they broke at.
    std::vector<std::string> lines;
    // The widest line's width.
    double width = 0;
    // Part of the text did not fit in the lines allowed; the last line ends with "…".
    bool shortened = false;

    // The lines joined by line feeds.
    std::string joined() const;
};

// `text` (UTF-8) in lines no wider than `maxWidth`, at most `maxLines` of them (at least one).
WrappedText wrapText(std::string_view text, const TextMeasurer& measurer, double maxWidth,
                     std::size_t maxLines);

}  // namespace korvane
