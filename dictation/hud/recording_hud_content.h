#pragma once

// RecordingHUDContent: what the recording HUD shows for a mode and a style, decided once here so
// that its view only lays it out: the header (a glyph or a chip saying what kind of dictation
// this is), the main indicator and its width, the quoted instruction of a voice edit, and the
// tint everything is drawn in. Pure; safe from any thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "dictation/hud/recording_hud_mode.h"
#include "dictation/indicator/hud_style.h"

namespace korvane {

class TextMeasurer;
struct WrappedText;

struct RecordingHUDContent {
    enum class Header { none, glyph, chip };

    Header header = Header::none;
    // The symbol of a glyph header, or the one leading a chip ("" for none): symbol-map names.
    std::string symbol;
    // The chip's source-language name before an arrow, and its text.
    std::optional<std::string> chipSource;
    std::string chipText;
    // The main indicator's box width in pixels: wide for a message, narrow for bars and dots.
    int indicatorWidth = 200;
    // The spoken instruction of a voice edit in typographic quotes; empty for none.
    std::string instruction;
    HudColor tint;

    bool operator==(const RecordingHUDContent&) const = default;

    static RecordingHUDContent of(const RecordingHUDMode& mode, const HUDStyle& style);

    // A message's lines as its capsule shows them, sized to the text: wrapped between words to at
    // most kMessageLines lines of kMessageTextWidth pixels, shortened at a word with "…" past
    // them. `measurer` measures in the message's font.
    static constexpr double kMessageTextWidth = 360;
    static constexpr std::size_t kMessageLines = 3;
    static WrappedText messageLines(std::string_view message, const TextMeasurer& measurer);
};

}  // namespace korvane
