#include "island/meetings/prompt/island_meeting_prompt_look.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace island_meeting_prompt_look_test {

using State = MeetingCountdownView::State;
using Reason = MeetingStopPolicy::Reason;
using Colour = IslandMeetingColour;
using Style = IslandMeetingPromptButton::Style;
using Answer = MeetingCountdownAnswer;

struct LookCase {
    const char* name;
    State state;
    bool hasJoinLink;
    IslandMeetingPromptLook look;
};

const IslandMeetingPromptButton kRecordNow{Style::prominent, "Record now", "record.circle",
                                           Answer::record};
const IslandMeetingPromptButton kSkip{Style::capsule, "Skip", "", Answer::skip};
const IslandMeetingPromptButton kSettings{Style::capsule, "Settings", "", Answer::openSettings};
const IslandMeetingPromptButton kStopWithSymbol{Style::capsule, "Stop", "stop.fill", Answer::stop};
const IslandMeetingPromptButton kKeep{Style::prominent, "Keep recording", "", Answer::keep};
const IslandMeetingPromptButton kStop{Style::capsule, "Stop", "", Answer::stop};

class IslandMeetingPromptLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(IslandMeetingPromptLookTest, EachStateHasItsIconButtonsAndBorder) {
    const LookCase& c = GetParam();
    EXPECT_EQ(islandMeetingPromptLook(c.state, c.hasJoinLink), c.look);
}

INSTANTIATE_TEST_SUITE_P(
    States, IslandMeetingPromptLookTest,
    ::testing::Values(
        LookCase{"CountingWithoutLink",
                 State::counting("Standup", 30, 60),
                 false,
                 {true, "", Colour::meetingBlue, {kRecordNow, kSkip}, false, Colour::meetingBlue}},
        LookCase{"CountingWithLinkAddsJoin",
                 State::counting("Standup", 30, 60),
                 true,
                 {true, "", Colour::meetingBlue, {kRecordNow, kSkip}, true, Colour::meetingBlue}},
        LookCase{"RecordingOffersOnlyStop",
                 State::recording("Standup", false),
                 true,
                 {false,
                  "record.circle.fill",
                  Colour::recordingRed,
                  {kStopWithSymbol},
                  false,
                  Colour::recordingRed}},
        LookCase{"RecordingDisclosedOffersSettingsFirst",
                 State::recording("Standup", true),
                 false,
                 {false,
                  "record.circle.fill",
                  Colour::recordingRed,
                  {kSettings, kStopWithSymbol},
                  false,
                  Colour::recordingRed}},
        LookCase{"StoppingRingIsRedAndStopHasNoSymbol",
                 State::stopping("Standup", 10, 60, Reason::meetingEnded),
                 true,
                 {true, "", Colour::recordingRed, {kKeep, kStop}, false, Colour::recordingRed}},
        LookCase{"Skipped",
                 State::skipped("Standup"),
                 true,
                 {false, "calendar", Colour::meetingBlue, {}, false, Colour::meetingBlue}},
        LookCase{"Unanswered",
                 State::unanswered("Standup"),
                 false,
                 {false, "calendar", Colour::meetingBlue, {}, false, Colour::meetingBlue}},
        LookCase{
            "Kept",
            State::kept("Standup"),
            false,
            {false, "record.circle.fill", Colour::recordingRed, {}, false, Colour::recordingRed}},
        LookCase{"StoppedIsDimmedWithABlueBorder",
                 State::stopped("Standup", true),
                 false,
                 {false, "stop.circle.fill", Colour::dimmedWhite, {}, false, Colour::meetingBlue}},
        LookCase{"Idle",
                 State{},
                 true,
                 {false, "calendar", Colour::meetingBlue, {}, false, Colour::meetingBlue}}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return info.param.name; });

}  // namespace island_meeting_prompt_look_test
}  // namespace korvane
