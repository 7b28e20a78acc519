#pragma once

// The views of other parts of the program that the island's root view shows in its presentations
// (the compact strip, each peek kind's card, the dropped notice, the meeting prompt row), by
// their names in the island's QML module, with the symbol a stand-in shows where a view is not
// built; and the stored names of the presentations, strip contents, peek kinds and notice
// layouts as QML reads them. Pure values, any thread.

#include <string_view>

#include "island/notices/island_notice.h"
#include "island/strip/island_peek.h"
#include "island/strip/island_strip_content.h"

namespace korvane {

struct IslandRootView {
    std::string_view view;
    std::string_view symbol;
};

inline constexpr std::string_view kIslandNoticeView = "IslandNoticeView";
inline constexpr std::string_view kIslandMeetingPromptRowView = "IslandMeetingPromptRow";
inline constexpr std::string_view kIslandMeetingPromptRowSymbol = "person.2.fill";

// The compact strip of `content`: IslandAssistantStrip for the assistant,
// IslandDictationStripSlot for a dictation, IslandRecordingStripSlot for a recording,
// IslandScreenshotStripSlot for a screenshot countdown, IslandStopwatchStripSlot for the stopwatch,
// IslandKeyboardLockStripSlot for a locked keyboard, IslandMicrophoneStripSlot for a muted
// microphone, IslandCompactStrip for every other content.
IslandRootView islandStripView(IslandStripContent content);
// The card of each peek kind (IslandDictationPeek, IslandPeekCard for the song, ...).
IslandRootView islandPeekView(IslandPeek peek);

std::string_view islandStripContentName(IslandStripContent content);
std::string_view islandPeekName(IslandPeek peek);
std::string_view islandNoticeLayoutName(IslandNoticeSize::Kind kind);

}  // namespace korvane
