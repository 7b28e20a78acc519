#pragma once

// IslandMeetingPromptLook: how the island's meeting prompt (its peek under the island and its row
// in the open island) shows one countdown state: the icon (a countdown ring or a symbol, and its
// colour), the answer buttons in order and whether a Join button follows them, and the colour of
// the row's border. The words come from MeetingCountdownView::State::headline() and detail(), the
// clock from MeetingCountdownView::clockText(). Labels are the English keys, localized where they
// are shown. Pure; any thread.

#include <string_view>
#include <vector>

#include "meetings/countdown/meeting_countdown_view.h"

namespace korvane {

// The colours of the meeting views.
enum class IslandMeetingColour { meetingBlue, recordingRed, dimmedWhite };

struct IslandMeetingPromptButton {
    enum class Style { prominent, capsule };

    Style style = Style::capsule;
    std::string_view label;
    std::string_view symbol;  // empty: none
    MeetingCountdownAnswer answer = MeetingCountdownAnswer::stop;

    bool operator==(const IslandMeetingPromptButton&) const = default;
};

struct IslandMeetingPromptLook {
    // A countdown ring with the clock in it, or `symbol`.
    bool ring = false;
    std::string_view symbol;
    IslandMeetingColour iconColour = IslandMeetingColour::meetingBlue;
    std::vector<IslandMeetingPromptButton> buttons;
    // A round Join button ("video.fill", in meeting blue) after the answers.
    bool join = false;
    IslandMeetingColour border = IslandMeetingColour::meetingBlue;

    bool operator==(const IslandMeetingPromptLook&) const = default;
};

// The symbol of the round Join button and its help text.
inline constexpr std::string_view kIslandMeetingJoinSymbol = "video.fill";
inline constexpr std::string_view kIslandMeetingJoinHelp = "Join";

// `hasJoinLink`: the meeting being prompted has a conference link (a counting prompt offers Join
// only then).
IslandMeetingPromptLook islandMeetingPromptLook(const MeetingCountdownView::State& state,
                                                bool hasJoinLink);

}  // namespace korvane
