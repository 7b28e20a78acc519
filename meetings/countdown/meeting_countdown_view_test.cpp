#include "meetings/countdown/meeting_countdown_view.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

using State = MeetingCountdownView::State;
using Button = MeetingCountdownView::Button;
using Answer = MeetingCountdownAnswer;
using Reason = MeetingStopPolicy::Reason;
using Tint = MeetingCountdownView::Tint;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(MeetingCountdownViewTest, ClockRoundsToWholeSecondsAndReadsBadTimesAsZero) {
    const std::pair<double, const char*> cases[] = {
        {0.4, "0:00"},        {0.5, "0:01"},          {-3, "0:00"},   {5, "0:05"},
        {4.5, "0:05"},        {4.49, "0:04"},         {59.5, "1:00"}, {75, "1:15"},
        {3600, "60:00"},      {7322, "122:02"},       {kNaN, "0:00"}, {kInfinity, "0:00"},
        {-kInfinity, "0:00"}, {1e300, "53333333:20"},
    };
    for (const auto& [seconds, expected] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(MeetingCountdownView::clockText(seconds), expected);
    }
}

TEST(MeetingCountdownViewTest, RingShrinksFromFullToNothingWithinItsBounds) {
    struct Case {
        double remaining;
        double total;
        double expected;
    };
    const Case cases[] = {
        {60, 60, 1},   {30, 60, 0.5},      {0, 60, 0},    {-2, 60, 0},
        {90, 60, 1},   {0.3, 0.5, 0.3},    {2, 0, 1},     {0.25, 0, 0.25},
        {kNaN, 60, 0}, {kInfinity, 60, 0}, {30, kNaN, 1}, {30, kInfinity, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.remaining << " of " << c.total);
        EXPECT_DOUBLE_EQ(MeetingCountdownView::ringFraction(c.remaining, c.total), c.expected);
    }
}

TEST(MeetingCountdownViewTest, EveryStateHasItsHeadlineAndDetail) {
    struct Case {
        State state;
        const char* headline;
        const char* detail;
    };
    const Case cases[] = {
        {State::counting("Standup", 75, 120), "Standup",
         "Starting in 1:15 — say if you want this recorded"},
        {State::recording("Standup", true), "Recording — Standup",
         "Set to record automatically. You can change that in Settings."},
        {State::recording("Standup", false), "Recording — Standup", "Recording this meeting."},
        {State::stopping("Standup", 59.6, 60, Reason::meetingEnded), "Standup",
         "The meeting has ended. Stopping in 1:00"},
        {State::stopping("Recording", 3, 60, Reason::longSession), "Recording",
         "No meeting is scheduled. Stopping in 0:03"},
        {State::skipped("Standup"), "Standup", "Skipped — nothing was recorded."},
        {State::unanswered("Standup"), "Standup", "No answer, so nothing was recorded."},
        {State::kept("Standup"), "Recording — Standup",
         "Still recording. Korvane will ask again in an hour."},
        {State::stopped("Standup", true), "Stopped — Standup",
         "Stopped. Korvane will record this meeting by itself less often."},
        {State::stopped("Standup", false), "Stopped — Standup",
         "Recording stopped. Your notes are saved."},
        {State{}, "", ""},
        // A title is a value, never a format: its braces stay as they are.
        {State::kept("Plan {0} {}"), "Recording — Plan {0} {}",
         "Still recording. Korvane will ask again in an hour."},
        {State::counting("Sync", kNaN, 60), "Sync",
         "Starting in 0:00 — say if you want this recorded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headline);
        EXPECT_EQ(c.state.headline(), c.headline);
        EXPECT_EQ(c.state.detail(), c.detail);
    }
}

TEST(MeetingCountdownViewTest, EveryStateHasItsRingOrSymbolAndItsButtons) {
    const Button record{Answer::record, "Record now", true};
    const Button skip{Answer::skip, "Skip", false};
    const Button keep{Answer::keep, "Keep recording", true};
    const Button stop{Answer::stop, "Stop", false};
    const Button settings{Answer::openSettings, "Settings", false};
    struct Case {
        const char* name;
        State state;
        MeetingCountdownView::Look expected;
    };
    const Case cases[] = {
        {"counting",
         State::counting("A", 30, 60),
         {true, 0.5, "", 0, Tint::accent, {record, skip}}},
        {"stopping",
         State::stopping("A", 15, 60, Reason::longSession),
         {true, 0.25, "", 0, Tint::red, {keep, stop}}},
        {"recording, disclosed",
         State::recording("A", true),
         {false, 0, "record.circle.fill", 26, Tint::red, {settings, stop}}},
        {"recording",
         State::recording("A", false),
         {false, 0, "record.circle.fill", 26, Tint::red, {stop}}},
        {"skipped", State::skipped("A"), {false, 0, "calendar", 22, Tint::secondary, {}}},
        {"unanswered", State::unanswered("A"), {false, 0, "calendar", 22, Tint::secondary, {}}},
        {"kept", State::kept("A"), {false, 0, "record.circle.fill", 26, Tint::red, {}}},
        {"stopped",
         State::stopped("A", true),
         {false, 0, "stop.circle.fill", 26, Tint::secondary, {}}},
        {"idle", State{}, {false, 0, "calendar", 22, Tint::secondary, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MeetingCountdownView::look(c.state), c.expected);
    }
}

TEST(MeetingCountdownViewTest, StatesAreEqualByCaseAndTheirOwnPayload) {
    EXPECT_EQ(State::counting("A", 5, 10), State::counting("A", 5, 10));
    EXPECT_NE(State::counting("A", 5, 10), State::counting("A", 4.75, 10));
    EXPECT_NE(State::counting("A", 5, 10), State::counting("B", 5, 10));
    EXPECT_NE(State::counting("A", 5, 10), State::stopping("A", 5, 10, Reason::meetingEnded));
    EXPECT_NE(State::stopping("A", 5, 10, Reason::meetingEnded),
              State::stopping("A", 5, 10, Reason::longSession));
    EXPECT_NE(State::stopped("A", true), State::stopped("A", false));
    EXPECT_NE(State::recording("A", true), State::recording("A", false));
    EXPECT_NE(State::skipped("A"), State::unanswered("A"));
    EXPECT_EQ(State{}, State{});
    // Fields a case does not carry play no part.
    State kept = State::kept("A");
    kept.remaining = 12;
    EXPECT_EQ(kept, State::kept("A"));
}

}  // namespace
}  // namespace korvane
