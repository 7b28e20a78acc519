#include "assistant/coordinator/coordinator_meeting_notes_recording.h"

#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/capture_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class CoordinatorMeetingNotesRecordingTest : public testing::CaptureFixture {};

TEST_F(CoordinatorMeetingNotesRecordingTest, StartsFilesAndStopsTheMeetingsCoordinatorsNotes) {
    auto meetings = makeCapturing(AssistantCoordinatorKind::meetings);
    CoordinatorMeetingNotesRecording recording(*meetings);
    EXPECT_FALSE(recording.isRecording());
    EXPECT_FALSE(recording.liveMeeting());

    CalendarEvent event;
    event.seriesID = "weekly";
    event.occurrenceID = "weekly-3";
    event.title = "Weekly sync";
    event.start = mainQueue.now() + 1min;
    event.end = event.start + 30min;
    recording.startMeeting(event);
    run();
    EXPECT_TRUE(recording.isRecording());
    EXPECT_TRUE(meetings->captureModes.get().contains(AssistantMode::meetingNotes));
    const auto live = recording.liveMeeting();
    ASSERT_TRUE(live);
    EXPECT_EQ(live->seriesID, "weekly");
    EXPECT_EQ(live->occurrenceStart, event.start);
    EXPECT_EQ(live->binding, CalendarBinding::started);
    EXPECT_FALSE(recording.hasTranscript()) << "nothing was said yet";

    recording.stop();
    run();
    EXPECT_FALSE(recording.isRecording());
    EXPECT_FALSE(recording.liveMeeting());
}

}  // namespace
}  // namespace korvane
