// The meeting countdown's view model, shared by its own panel and the island's prompt: it follows
// the countdown's state, and its buttons and hover reach the countdown.

#include "island/views/meetings/prompt/meeting_countdown_view_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/meetings/prompt/island_meeting_prompt_model.h"
#include "island/views/shell/island_view_model.h"
#include "meetings/testing/meeting_countdown_controller_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using State = MeetingCountdownView::State;
using Answer = MeetingCountdownAnswer;

class MeetingCountdownViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
};

TEST_F(MeetingCountdownViewModelTest, FollowsTheStateAndAnswersWithThePressedButton) {
    Observable<State> state{State::counting("Standup", 42, 60)};
    std::vector<Answer> answers;
    std::vector<bool> hovers;
    MeetingCountdownViewModel viewModel(
        state, [&](Answer answer) { answers.push_back(answer); },
        [&](bool inside) { hovers.push_back(inside); });
    EXPECT_EQ(viewModel.headline(), "Standup");
    EXPECT_EQ(viewModel.clock(), "0:42");
    EXPECT_TRUE(viewModel.ring());
    EXPECT_DOUBLE_EQ(viewModel.ringFraction(), 0.7);
    EXPECT_EQ(viewModel.tint(), MeetingCountdownViewModel::Tint::Accent);
    ASSERT_EQ(viewModel.buttons().size(), 2);

    // A tick changes the clock and the ring, not the buttons.
    QSignalSpy changed(&viewModel, &MeetingCountdownViewModel::changed);
    QSignalSpy buttonsChanged(&viewModel, &MeetingCountdownViewModel::buttonsChanged);
    state.update([](State& shown) { shown.remaining = 41.4; });
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(buttonsChanged.count(), 0);
    EXPECT_EQ(viewModel.clock(), "0:41");

    viewModel.press(0);
    viewModel.press(1);
    viewModel.press(2);   // no such button
    viewModel.press(-1);  // nor this
    EXPECT_EQ(answers, (std::vector<Answer>{Answer::record, Answer::skip}));

    state.set(State::recording("Standup", false));
    EXPECT_EQ(buttonsChanged.count(), 1);
    EXPECT_FALSE(viewModel.ring());
    EXPECT_EQ(viewModel.symbol(), "record.circle.fill");
    viewModel.press(0);
    EXPECT_EQ(answers.back(), Answer::stop) << "recording offers Stop alone";

    viewModel.hover(true);
    viewModel.hover(false);
    EXPECT_EQ(hovers, (std::vector<bool>{true, false}));
}

TEST_F(MeetingCountdownViewModelTest, TheIslandsPromptAnswersThroughTheIslandsMeetingActions) {
    ManualScheduler scheduler;
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    IslandModel model(IslandMetrics::make(display, IslandShapeStyle::pill, 0, 0, true), scheduler);
    testing::MeetingCountdownControllerSim countdown;
    testing::IslandRequestsFake requests;
    IslandViewModel island(model, IslandViewParts{.meetingCountdown = &countdown});
    island.setActions(requests.record());

    countdown.joinURL = "https://meet.example.com/abc-defg";
    countdown.startCountdown(MeetingCountdownController::Countdown::start("Standup"), {}, 60);
    IslandMeetingPromptModel& prompt = *island.meetingPrompt();
    EXPECT_EQ(prompt.detail(), "Starting in 1:00 — say if you want this recorded");
    EXPECT_TRUE(prompt.joinShown());
    prompt.press(1);
    prompt.join();
    prompt.hover(true);
    using Kind = IslandMeetingAction::Kind;
    ASSERT_EQ(requests.assistant.meetings.size(), 2u);
    EXPECT_EQ(requests.assistant.meetings[0].kind, Kind::answer);
    EXPECT_EQ(requests.assistant.meetings[0].countdownAnswer, Answer::skip);
    EXPECT_EQ(requests.assistant.meetings[1].kind, Kind::join);
    EXPECT_EQ(requests.assistant.meetings[1].url, "https://meet.example.com/abc-defg");
    EXPECT_EQ(countdown.hovers, std::vector<bool>{true});

    // Only web links are offered: another scheme could start another program.
    double seconds = 60;
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "zoommtg://x/join",
                             "not a link", "https://"}) {
        SCOPED_TRACE(link);
        countdown.joinURL = link;
        // A new time left each round, so that the countdown publishes a new state.
        seconds -= 1;
        countdown.startCountdown(MeetingCountdownController::Countdown::start("Standup"), {},
                                 seconds);
        EXPECT_FALSE(prompt.joinShown());
        prompt.join();
    }
    countdown.joinURL.reset();
    countdown.showKept("Standup");
    EXPECT_FALSE(prompt.joinShown());
    EXPECT_EQ(requests.assistant.meetings.size(), 2u);

    // Without a countdown the prompt is idle and answers nothing.
    IslandViewModel bare(model);
    EXPECT_EQ(bare.meetingPrompt()->headline(), "");
    EXPECT_TRUE(bare.meetingPrompt()->buttons().isEmpty());
    bare.meetingPrompt()->press(0);
}

}  // namespace
}  // namespace korvane
