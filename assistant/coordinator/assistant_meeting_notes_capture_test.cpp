// AssistantMeetingNotesCapture over a real meetings coordinator capturing over the audio sims:
// what the meeting nudge and stop services start, read and stop of the capture.

#include "assistant/coordinator/assistant_meeting_notes_capture.h"

#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/capture_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class AssistantMeetingNotesCaptureTest : public testing::CaptureFixture {};

TEST_F(AssistantMeetingNotesCaptureTest, ReadsTheMeetingNotesCaptureAndStopsIt) {
    auto coordinator = makeCapturing(Kind::meetings);
    AssistantMeetingNotesCapture capture([&]() -> AssistantCoordinator& { return *coordinator; });
    int changes = 0;
    Subscription observed = capture.observeStarts([&] { ++changes; });
    EXPECT_FALSE(capture.isCapturing());
    EXPECT_FALSE(capture.startedAt()) << "nothing is captured yet";
    EXPECT_FALSE(capture.calendarEvent());

    CalendarEvent standUp;
    standUp.seriesID = "series-1";
    standUp.title = "Stand-up";
    standUp.start = mainQueue.now() - 5min;
    standUp.end = mainQueue.now() + 25min;
    coordinator->attachCalendarEvent(standUp, CalendarBinding::started);
    coordinator->startCapture();
    run();
    ASSERT_TRUE(coordinator->captureModes.get().contains(AssistantMode::meetingNotes));
    EXPECT_TRUE(capture.isCapturing());
    EXPECT_EQ(capture.startedAt(),
              coordinator->captureStartedAt.get().at(AssistantMode::meetingNotes));
    EXPECT_GE(changes, 1);
    ASSERT_TRUE(capture.calendarEvent());
    EXPECT_EQ(capture.calendarEvent()->title, "Stand-up");
    EXPECT_EQ(capture.calendarEvent()->seriesID, "series-1");

    const int before = changes;
    capture.stop();
    run();
    EXPECT_FALSE(coordinator->captureModes.get().contains(AssistantMode::meetingNotes));
    EXPECT_FALSE(capture.isCapturing());
    EXPECT_FALSE(capture.startedAt());
    EXPECT_GT(changes, before) << "the stop is heard, so the stop service closes its proposal";
    capture.stop();  // nothing runs: nothing happens
    stop(*coordinator);
}

TEST_F(AssistantMeetingNotesCaptureTest, StartsAMeetingFiledUnderItsEventAndStopsIt) {
    auto meetings = makeCapturing(Kind::meetings);
    AssistantMeetingNotesCapture capture([&]() -> AssistantCoordinator& { return *meetings; });

    CalendarEvent event;
    event.seriesID = "weekly";
    event.occurrenceID = "weekly-3";
    event.title = "Weekly sync";
    event.start = mainQueue.now() + 1min;
    event.end = event.start + 30min;
    capture.startMeeting(event);
    run();
    EXPECT_TRUE(capture.isCapturing());
    EXPECT_TRUE(meetings->captureModes.get().contains(AssistantMode::meetingNotes));
    EXPECT_TRUE(capture.startedAt());
    const auto live = capture.calendarEvent();
    ASSERT_TRUE(live);
    EXPECT_EQ(live->seriesID, "weekly");
    EXPECT_EQ(live->occurrenceStart, event.start);
    EXPECT_EQ(live->binding, CalendarBinding::started);
    EXPECT_FALSE(capture.hasTranscript()) << "nothing was said yet";

    capture.stop();
    run();
    EXPECT_FALSE(capture.isCapturing());
    EXPECT_FALSE(capture.calendarEvent());
}

}  // namespace
}  // namespace korvane
