#include "island/meetings/prompt/island_meeting_prompt_look.h"

#include "core/localized.h"

namespace korvane {
namespace {

using Kind = MeetingCountdownView::State::Kind;
using Style = IslandMeetingPromptButton::Style;
using Answer = MeetingCountdownAnswer;

}  // namespace

IslandMeetingPromptLook islandMeetingPromptLook(const MeetingCountdownView::State& state,
                                                bool hasJoinLink) {
    IslandMeetingPromptLook look;
    switch (state.kind) {
        case Kind::counting:
            look.ring = true;
            look.buttons = {
                {Style::prominent, localizable("IslandMeetingPrompt", "Record now"),
                 "record.circle", Answer::record},
                {Style::capsule, localizable("IslandMeetingPrompt", "Skip"), "", Answer::skip}};
            look.join = hasJoinLink;
            break;
        case Kind::recording:
            look.symbol = "record.circle.fill";
            look.iconColour = IslandMeetingColour::recordingRed;
            if (state.disclose)
                look.buttons.push_back({Style::capsule,
                                        localizable("IslandMeetingPrompt", "Settings"), "",
                                        Answer::openSettings});
            look.buttons.push_back({Style::capsule, localizable("IslandMeetingPrompt", "Stop"),
                                    "stop.fill", Answer::stop});
            look.border = IslandMeetingColour::recordingRed;
            break;
        case Kind::stopping:
            look.ring = true;
            look.iconColour = IslandMeetingColour::recordingRed;
            look.buttons = {
                {Style::prominent, localizable("IslandMeetingPrompt", "Keep recording"), "",
                 Answer::keep},
                {Style::capsule, localizable("IslandMeetingPrompt", "Stop"), "", Answer::stop}};
            look.border = IslandMeetingColour::recordingRed;
            break;
        case Kind::kept:
            look.symbol = "record.circle.fill";
            look.iconColour = IslandMeetingColour::recordingRed;
            look.border = IslandMeetingColour::recordingRed;
            break;
        case Kind::stopped:
            look.symbol = "stop.circle.fill";
            look.iconColour = IslandMeetingColour::dimmedWhite;
            break;
        case Kind::skipped:
        case Kind::unanswered:
        case Kind::idle:
            look.symbol = "calendar";
            break;
    }
    return look;
}

}  // namespace korvane
