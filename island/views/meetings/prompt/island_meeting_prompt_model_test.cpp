#include "island/views/meetings/prompt/island_meeting_prompt_model.h"

#include <gtest/gtest.h>

#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QSignalSpy>
#include <QVariantMap>
#include <cmath>
#include <limits>
#include <vector>

#include "core/localized.h"
#include "island/actions/island_page_actions.h"
#include "island/meetings/island_meeting_requests.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "meetings/testing/meeting_countdown_controller_sim.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace island_meeting_prompt_model_test {

using State = MeetingCountdownView::State;
using Reason = MeetingStopPolicy::Reason;
using Answer = MeetingCountdownAnswer;

class RecordedMeetingRequests final : public IslandMeetingRequests {
public:
    void meeting(const IslandMeetingAction& action) override { actions.push_back(action); }
    std::vector<IslandMeetingAction> actions;
};

IslandMeetingAction answered(Answer answer) {
    return {.kind = IslandMeetingAction::Kind::answer, .countdownAnswer = answer};
}

class IslandMeetingPromptModelTest : public ::testing::Test {
protected:
    QStringList labels() const {
        QStringList result;
        for (const IslandLabelButtonRow& button : model.buttons())
            result << button.label;
        return result;
    }

    testing::MeetingCountdownControllerSim countdown;
    RecordedMeetingRequests requests;
    IslandMeetingPromptModel model{countdown.state, &countdown, [this] { return &requests; }};
};

TEST_F(IslandMeetingPromptModelTest, ShowsEveryStateWithItsWordsIconAndButtons) {
    using Role = IslandMeetingColourRole::Role;
    struct Case {
        State state;
        const char* headline;
        const char* detail;
        const char* clock;
        bool ring;
        const char* symbol;
        Role iconColour;
        Role border;
        QStringList buttons;
    };
    const Case cases[] = {
        {State::counting("Design review", 75.4, 120),
         "Design review",
         "Starting in 1:15 — say if you want this recorded",
         "1:15",
         true,
         "",
         Role::MeetingBlue,
         Role::MeetingBlue,
         {"Record now", "Skip"}},
        {State::recording("Design review", true),
         "Recording — Design review",
         "Set to record automatically. You can change that in Settings.",
         "",
         false,
         "record.circle.fill",
         Role::RecordingRed,
         Role::RecordingRed,
         {"Settings", "Stop"}},
        {State::recording("Design review", false),
         "Recording — Design review",
         "Recording this meeting.",
         "",
         false,
         "record.circle.fill",
         Role::RecordingRed,
         Role::RecordingRed,
         {"Stop"}},
        {State::stopping("Design review", 5, 60, Reason::meetingEnded),
         "Design review",
         "The meeting has ended. Stopping in 0:05",
         "0:05",
         true,
         "",
         Role::RecordingRed,
         Role::RecordingRed,
         {"Keep recording", "Stop"}},
        {State::stopping("Design review", 3725, 4000, Reason::longSession),
         "Design review",
         "No meeting is scheduled. Stopping in 62:05",
         "62:05",
         true,
         "",
         Role::RecordingRed,
         Role::RecordingRed,
         {"Keep recording", "Stop"}},
        {State::skipped("Design review"),
         "Design review",
         "Skipped — nothing was recorded.",
         "",
         false,
         "calendar",
         Role::MeetingBlue,
         Role::MeetingBlue,
         {}},
        {State::unanswered("Design review"),
         "Design review",
         "No answer, so nothing was recorded.",
         "",
         false,
         "calendar",
         Role::MeetingBlue,
         Role::MeetingBlue,
         {}},
        {State::kept("Design review"),
         "Recording — Design review",
         "Still recording. Korvane will ask again in an hour.",
         "",
         false,
         "record.circle.fill",
         Role::RecordingRed,
         Role::RecordingRed,
         {}},
        {State::stopped("Design review", true),
         "Stopped — Design review",
         "Stopped. Korvane will record this meeting by itself less often.",
         "",
         false,
         "stop.circle.fill",
         Role::DimmedWhite,
         Role::MeetingBlue,
         {}},
        {State::stopped("Design review", false),
         "Stopped — Design review",
         "Recording stopped. Your notes are saved.",
         "",
         false,
         "stop.circle.fill",
         Role::DimmedWhite,
         Role::MeetingBlue,
         {}},
        {State{}, "", "", "", false, "calendar", Role::MeetingBlue, Role::MeetingBlue, {}},
    };
    for (const Case& c : cases) {
        countdown.state.set(c.state);
        SCOPED_TRACE(c.detail);
        EXPECT_EQ(model.headline(), QString::fromUtf8(c.headline));
        EXPECT_EQ(model.detail(), QString::fromUtf8(c.detail));
        EXPECT_EQ(model.clock(), QString::fromUtf8(c.clock));
        EXPECT_EQ(model.ring(), c.ring);
        EXPECT_EQ(model.symbol(), QString::fromUtf8(c.symbol));
        EXPECT_EQ(model.iconColour(), c.iconColour);
        EXPECT_EQ(model.borderColour(), c.border);
        EXPECT_EQ(labels(), c.buttons);
        EXPECT_FALSE(model.joinShown());
    }
}

TEST_F(IslandMeetingPromptModelTest, TimesThatAreNotNumbersShowZeroAndAnEmptyRing) {
    struct Case {
        double remaining;
        double total;
        const char* clock;
        double fraction;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {nan, 60, "0:00", 0},
        {infinity, 60, "0:00", 0},
        {-infinity, 60, "0:00", 0},
        {30, nan, "0:30", 1},
        {-3, 60, "0:00", 0},
        {0.5, 0, "0:01", 0.5},
        {59.5, 120, "1:00", 59.5 / 120},
        {59.4, 120, "0:59", 59.4 / 120},
    };
    for (const Case& c : cases) {
        countdown.state.set(State::counting("Standup", c.remaining, c.total));
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(model.clock(), QString::fromUtf8(c.clock));
        EXPECT_TRUE(model.detail().contains(QString::fromUtf8(c.clock)));
        EXPECT_DOUBLE_EQ(model.ringFraction(), c.fraction);
    }
}

TEST_F(IslandMeetingPromptModelTest, ButtonsSendTheirAnswersThroughTheMeetingRequests) {
    countdown.state.set(State::counting("Standup", 30, 60));
    model.press(0);
    model.press(1);
    model.press(2);
    model.press(-1);
    countdown.state.set(State::recording("Standup", true));
    model.press(0);
    model.press(1);
    countdown.state.set(State::stopping("Standup", 20, 60, Reason::longSession));
    model.press(0);
    model.press(1);
    countdown.state.set(State::kept("Standup"));
    model.press(0);
    EXPECT_EQ(requests.actions,
              (std::vector<IslandMeetingAction>{
                  answered(Answer::record), answered(Answer::skip), answered(Answer::openSettings),
                  answered(Answer::stop), answered(Answer::keep), answered(Answer::stop)}));
    EXPECT_TRUE(countdown.answers.empty());
}

TEST_F(IslandMeetingPromptModelTest, JoinIsOfferedWhileCountingWithALinkAndSendsThatLink) {
    countdown.state.set(State::counting("Standup", 30, 60));
    model.join();
    EXPECT_FALSE(model.joinShown());
    EXPECT_TRUE(requests.actions.empty());

    countdown.joinURL = "https://meet.example.com/standup";
    countdown.state.set(State::counting("Standup", 29.75, 60));
    EXPECT_TRUE(model.joinShown());
    model.join();
    EXPECT_EQ(requests.actions,
              (std::vector<IslandMeetingAction>{{.kind = IslandMeetingAction::Kind::join,
                                                 .url = "https://meet.example.com/standup"}}));

    // A link changed to another scheme before the next state is checked again at the press.
    countdown.joinURL = "javascript:alert(1)";
    model.join();
    EXPECT_EQ(requests.actions.size(), 1u);

    countdown.joinURL = "https://meet.example.com/standup";
    countdown.state.set(State::recording("Standup", false));
    EXPECT_FALSE(model.joinShown());
    model.join();
    EXPECT_EQ(requests.actions.size(), 1u);
}

TEST_F(IslandMeetingPromptModelTest, WithoutMeetingRequestsAPressDoesNothing) {
    IslandMeetingPromptModel alone(countdown.state, &countdown,
                                   [] { return static_cast<IslandMeetingRequests*>(nullptr); });
    countdown.joinURL = "https://meet.example.com/x";
    countdown.state.set(State::counting("Standup", 30, 60));
    alone.press(0);
    alone.join();
    EXPECT_TRUE(requests.actions.empty());
}

TEST_F(IslandMeetingPromptModelTest, ThePointerOverThePromptIsReportedToTheCountdown) {
    model.hover(true);
    model.hover(false);
    EXPECT_EQ(countdown.hovers, (std::vector<bool>{true, false}));
}

TEST_F(IslandMeetingPromptModelTest, ATickWithinTheShownSecondOnlyMovesTheRing) {
    countdown.state.set(State::counting("Standup", 30.2, 60));
    QSignalSpy words(&model, &IslandMeetingPromptModel::wordsChanged);
    QSignalSpy look(&model, &IslandMeetingPromptModel::lookChanged);
    QSignalSpy ring(&model, &IslandMeetingPromptModel::ringFractionChanged);

    countdown.state.set(State::counting("Standup", 29.95, 60));
    EXPECT_EQ(words.count(), 0);
    EXPECT_EQ(ring.count(), 1);
    EXPECT_EQ(model.clock(), "0:30");

    countdown.state.set(State::counting("Standup", 29.45, 60));
    EXPECT_EQ(words.count(), 1);
    EXPECT_EQ(look.count(), 0);
    EXPECT_EQ(model.clock(), "0:29");
    EXPECT_EQ(model.detail(), "Starting in 0:29 — say if you want this recorded");

    countdown.state.set(State::counting("Retro", 29.45, 60));
    EXPECT_EQ(model.headline(), "Retro");
    EXPECT_EQ(look.count(), 0);
}

TEST(IslandMeetingPromptModelWithoutCountdownTest, ShowsIdleAndAnswersNothing) {
    Observable<State> idle;
    IslandMeetingPromptModel model(idle, nullptr, nullptr);
    model.press(0);
    model.join();
    model.hover(true);
    EXPECT_EQ(model.symbol(), "calendar");
    EXPECT_EQ(model.headline(), "");
    EXPECT_TRUE(model.buttons().isEmpty());
}

// The visible item of `parent`'s tree whose `property` is `value`.
QObject* islandPromptItemWith(QQuickItem* parent, const char* property, const QString& value) {
    for (QQuickItem* child : parent->childItems()) {
        if (child->property(property).toString() == value && child->isVisible())
            return child;
        if (QObject* found = islandPromptItemWith(child, property, value))
            return found;
    }
    return nullptr;
}

TEST_F(IslandMeetingPromptModelTest, TheRowsButtonsSendTheirOwnAnswersAndJoinItsLink) {
    ui::testing::testApplication();
    countdown.joinURL = "https://meet.example.com/standup";
    countdown.state.set(State::counting("Standup", 30, 60));
    korvane::testing::QmlScene scene;
    const auto problem = scene.load(R"(
import QtQuick
import Korvane.Island
IslandMeetingPromptRow { width: 600; height: 60 }
)",
                                    {600, 60});
    ASSERT_TRUE(problem.empty()) << problem;
    // What the row reads of the island's view model.
    QQmlPropertyMap standIn;
    standIn.insert(QStringLiteral("meetingPrompt"), QVariant::fromValue(&model));
    scene.root->setProperty("viewModel", QVariant::fromValue(static_cast<QObject*>(&standIn)));

    QObject* skip = islandPromptItemWith(scene.root.get(), "title", QStringLiteral("Skip"));
    QObject* record = islandPromptItemWith(scene.root.get(), "title", QStringLiteral("Record now"));
    QObject* join = islandPromptItemWith(scene.root.get(), "help", QStringLiteral("Join"));
    ASSERT_NE(skip, nullptr);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(join, nullptr);
    QMetaObject::invokeMethod(skip, "clicked");
    QMetaObject::invokeMethod(record, "clicked");
    QMetaObject::invokeMethod(join, "clicked");
    EXPECT_EQ(requests.actions,
              (std::vector<IslandMeetingAction>{answered(Answer::skip),
                                                answered(Answer::record),
                                                {.kind = IslandMeetingAction::Kind::join,
                                                 .url = "https://meet.example.com/standup"}}));
}

}  // namespace island_meeting_prompt_model_test
}  // namespace korvane
