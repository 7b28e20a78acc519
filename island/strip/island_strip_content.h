#pragma once

// IslandStripContent: what the island's compact strip shows while an activity runs, one case per
// kind of strip. The strip views read each activity's own state (the dictation phase, the
// recorder's or the screenshot tool's countdown, the timer's countdown) from its service.
// Plain value, any thread.

#include <optional>

#include "dictation/indicator/hud_style.h"

namespace korvane {

enum class IslandStripContent {
    dictation,
    recording,
    screenshot,
    keyboardLock,
    assistant,
    microphoneMuted,
    stopwatch,
    meetingSoon,
    timer,
    song,
    download,
};

// A dictation that edits or adds a reminder, or shows a label (a language or an instruction),
// needs room in the strip.
inline bool dictationNeedsRoom(const HUDStyle& dictation) {
    return dictation.editing || dictation.reminding || !dictation.label.empty();
}

// The dictation strip takes the wide size when its dictation needs room; every other strip keeps
// the compact size.
inline bool needsWideStrip(std::optional<IslandStripContent> content, const HUDStyle& dictation) {
    return content == IslandStripContent::dictation && dictationNeedsRoom(dictation);
}

}  // namespace korvane
