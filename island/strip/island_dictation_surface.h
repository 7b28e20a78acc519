#pragma once

// What the island's dictation surfaces show for a dictation phase and style: the Dictate
// button's face, help and accessibility value, the compact strip's leading mark and right column
// with their sizes, the badge's parts, and the peek's status title (dictationTitle, which the
// dictation home widget shows too). The surfaces only observe; they never change dictation
// state. Sizes that the strip derives from its height never drop below 0, however low the strip.
// Plain functions without state, any thread.

#include <optional>
#include <string>

#include "dictation/indicator/dictation_indicator.h"
#include "dictation/indicator/hud_style.h"

namespace korvane {

using DictationPhase = DictationIndicator::Phase;

// The localised status title of the peek: "Listening", "Done", else by the style "Editing…",
// "Adding Reminder…", "Translating…" or "Transcribing…".
std::string dictationTitle(const DictationPhase& phase, const HUDStyle& style);

// The muted microphone shows only while recording.
bool dictationShowsMuted(const DictationPhase& phase, bool microphoneMuted);

// The Dictate button.
struct IslandDictateButtonFace {
    enum class Mark { bars, dots, checkmark, waveform };
    enum class Fill { clear, white, tint };

    Mark mark = Mark::waveform;
    Fill fill = Fill::clear;
    // The symbol is black on a filled disc, else white at 0.88.
    bool blackSymbol = false;
    // The Quick Controls page is open with no dictation.
    bool selected = false;
    std::string help;
    std::string accessibilityValue;

    bool operator==(const IslandDictateButtonFace&) const = default;
};
IslandDictateButtonFace islandDictateButtonFace(const DictationPhase& phase,
                                                bool quickControlsShown);

// The compact strip's main row at `height`.
struct IslandDictationStripFace {
    enum class Leading { none, mutedMicrophone, bars, dots, checkmark };
    enum class Trailing { none, elapsed, globe, sparkles };

    Leading leading = Leading::none;
    // The size of the leading symbol (muted microphone, checkmark) or the bars' tallest.
    double leadingSize = 0;
    Trailing trailing = Trailing::none;
    // The size of the right column's symbol.
    double trailingSize = 0;
    // The badge sits in the main row (when the strip lets it).
    bool badgeInRow = false;

    bool operator==(const IslandDictationStripFace&) const = default;
};
IslandDictationStripFace islandDictationStripFace(const DictationPhase& phase,
                                                  const HUDStyle& style, bool muted, double height);

// The badge: what kind of dictation runs. Texts are localised; `label` and `sourceLabel` are the
// style's as they stand.
struct IslandDictationBadgeFace {
    enum class Kind { muted, reminder, editing, plain };

    Kind kind = Kind::plain;
    // The leading symbol ("mic.slash.fill", "checklist", "pencil", "sparkles"), empty for none.
    std::string symbol;
    // The source language before the arrow (plain only).
    std::optional<std::string> source;
    // The main text, empty for none; an edit's label comes wrapped in typographic quotes.
    std::string text;

    bool operator==(const IslandDictationBadgeFace&) const = default;
};
IslandDictationBadgeFace islandDictationBadgeFace(const HUDStyle& style, bool mutedMicrophone);

}  // namespace korvane
