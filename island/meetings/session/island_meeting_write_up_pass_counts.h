#pragma once

// IslandMeetingWriteUpPassCounts: the number of engine passes each write-up kind would take for
// the meetings coordinator's shown meeting, remembered between redraws of the write-up chooser.
// Counting cuts the whole transcript into parts, so a two-hour meeting would cost a full cut per
// row on every redraw; here each kind is counted once, and counted again only after something it
// depends on changed: the lines, the meeting setup, the meeting engine, the remote engines, the
// speech language or the meeting settings that stand in for a missing setup. Main thread; the
// coordinator and the settings outlive it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "settings/meetings/assistant_meeting_output.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;

class IslandMeetingWriteUpPassCounts {
public:
    IslandMeetingWriteUpPassCounts(AssistantCoordinator& coordinator, AppSettings& settings);

    // `AssistantCoordinator::passCount` of the kind, counted at most once per change.
    std::int64_t passes(AssistantMeetingOutput output);

    // Called after the remembered counts were dropped, so that a view can redraw its badges.
    std::function<void()> onChange;

    std::size_t countsMadeForTest() const { return countsMade_; }

private:
    void forget();

    const AssistantCoordinator& coordinator_;
    std::array<std::optional<std::int64_t>, allAssistantMeetingOutputs.size()> counted_{};
    std::size_t countsMade_ = 0;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
