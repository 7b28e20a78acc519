#pragma once

// LyricLine: one line of synced lyrics (its time from the start of the song and its text; an empty
// text marks a pause in the singing), the reader of the LRC lyric format, and the line to
// highlight at a playback position. Pure functions, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct LyricLine {
    double time = 0;  // seconds, never negative after parsing
    std::string text;

    // LRC text to lines sorted by time (lines of equal time in the order they stood). A line's
    // leading time tags each give a line with its text; other tags are skipped, an "offset:" tag
    // (milliseconds) moves every line; lines without a time tag give nothing. Malformed text gives
    // what reads of it, never a failure.
    static std::vector<LyricLine> parse(std::string_view text);

    // The inside of one bracketed tag ("01:02.50") to seconds; none when it is no time tag.
    static std::optional<double> parseTimeTag(std::string_view tag);

    // The last line whose time is at or before `position` in lines sorted by time (the last of
    // equal times); none before the first line, in no lines, or at a position that is no number.
    static std::optional<std::size_t> currentIndex(const std::vector<LyricLine>& lines,
                                                   double position);

    bool operator==(const LyricLine&) const = default;
};

}  // namespace korvane
