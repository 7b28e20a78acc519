#pragma once

// IslandPeek: the kinds of compact card the island's peek adds to its strip while a tool is at
// work or an event is due. Plain values, any thread.

#include <array>

namespace korvane {

enum class IslandPeek {
    meetingPrompt,
    timerAlert,
    dictation,
    recording,
    screenshot,
    color,
    assistant,
    microphone,
    meetingSoon,
    song,
};

// Every peek kind, in declaration order.
inline constexpr std::array<IslandPeek, 10> kAllIslandPeeks = {
    IslandPeek::meetingPrompt, IslandPeek::timerAlert, IslandPeek::dictation,
    IslandPeek::recording,     IslandPeek::screenshot, IslandPeek::color,
    IslandPeek::assistant,     IslandPeek::microphone, IslandPeek::meetingSoon,
    IslandPeek::song};

}  // namespace korvane
