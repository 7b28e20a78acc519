#pragma once

// The peek card: which card the island's peek adds below its strip. Pure; any thread.

#include <optional>

#include "island/strip/island_peek.h"
#include "island/strip/island_strip_content.h"

namespace korvane {

struct IslandActivity;

// The meeting prompt, else a finished timer's alert; else the dictation when the strip shows it;
// else a pending capture result (recording, screenshot, colour); else the card of the assistant,
// muted-microphone or meeting-soon strip; the song card otherwise. `strip` is the strip content
// the island shows now (islandStripContentFor, none before start and at the free position).
// `meetingPromptActive`: the meeting prompt rides on the island.
IslandPeek islandPeekFor(bool meetingPromptActive, const IslandActivity& activity,
                         std::optional<IslandStripContent> strip);

}  // namespace korvane
