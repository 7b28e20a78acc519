#pragma once

// The compact strip's content: of the activities under way, the one the strip shows. Pure; any
// thread.

#include <optional>

#include "island/strip/island_strip_content.h"
#include "tools/timer/countdown.h"

namespace korvane {

struct IslandActivity;

// The first activity that applies, in this order: dictation (only while the island carries it),
// recording, keyboard lock, finished timer, screenshot countdown, song recognition, assistant,
// muted microphone, running stopwatch, meeting soon, song, running timer, download on the ridud,
// paused timer, stopped stopwatch with time on it; none otherwise.
std::optional<IslandStripContent> islandStripContentFor(const IslandActivity& activity);

// The strip answers a click or an opening with its activity's peek, grown out of the strip:
// dictation, recording, assistant, muted microphone, meeting soon, song, and a finished timer.
bool islandStripAnswersWithPeek(std::optional<IslandStripContent> strip, TimerStanding timer);

}  // namespace korvane
