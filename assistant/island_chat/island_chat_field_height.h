#pragma once

// IslandChatFieldHeight: how tall the island chat's text field stands for a text at a width. The
// text is laid out as the field wraps it (at word boundaries, a word wider than the field broken
// anywhere, a line break starting a new line) with widths from a TextMeasurer of the field's
// font; the field is at least one line high and at most six, past which it scrolls. The last
// answer is kept by text and width, so a repeated question measures nothing. It tells when the
// content has just grown past the limit, so the field can flash its scrollers once per crossing.
// Main thread (the measurer's).

#include <string>
#include <string_view>

namespace korvane {

class TextMeasurer;

class IslandChatFieldHeight {
public:
    static constexpr int kMaximumLines = 6;

    struct Answer {
        // Rounded up to a whole point.
        double height = 0;
        // The content is taller than six lines (by more than half a point).
        bool overflows = false;
        // It overflows now and did not at the measurement before: the scrollers flash.
        bool crossedLimit = false;
    };

    // `measurer` outlives this; `lineHeight` is the font's line height in points.
    IslandChatFieldHeight(const TextMeasurer& measurer, double lineHeight);

    // The height of `text` (UTF-8) at `width` (below 1 point measured at 1).
    Answer height(std::string_view text, double width);

    // How many texts have been laid out, for the cache's tests and benchmark.
    int measurementsForTest() const { return measurements_; }

private:
    // The number of lines `text` takes at `width`.
    int lineCount(std::string_view text, double width) const;

    const TextMeasurer& measurer_;
    double lineHeight_;
    bool cached_ = false;
    std::string cachedText_;
    double cachedWidth_ = 0;
    Answer cachedAnswer_;
    bool overflows_ = false;
    int measurements_ = 0;
};

}  // namespace korvane
