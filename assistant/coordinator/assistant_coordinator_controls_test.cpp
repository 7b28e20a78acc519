#include "assistant/coordinator/assistant_coordinator_controls.h"

#include <gtest/gtest.h>

#include "assistant/testing/assistant_coordinator_sim.h"

namespace korvane {
namespace {

TEST(IslandAssistantGlanceTest, LeadingModePrefersMeetingNotesThenLiveAnswers) {
    using enum AssistantMode;
    struct Case {
        std::set<AssistantMode> listening;
        std::optional<AssistantMode> leading;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{chat}, chat},
        {{chat, liveAnswers}, liveAnswers},
        {{chat, liveAnswers, meetingNotes}, meetingNotes},
        {{meetingNotes, chat}, meetingNotes},
    };
    testing::IslandAssistantGlanceSim glance;
    for (const Case& c : cases) {
        glance.modes.set(c.listening);
        EXPECT_EQ(glance.leadingMode(), c.leading) << c.listening.size() << " modes";
    }
}

TEST(AssistantCoordinatorControlsTest, SimKeepsCapturingModesAndAnnouncesEveryWriteUp) {
    testing::AssistantCoordinatorSim meetings;
    std::vector<AssistantCoordinatorControls::MeetingWriteUp> announced;
    Subscription following = meetings.meetingWrittenUp.subscribe([&](const auto& writeUp) {
        if (writeUp) announced.push_back(*writeUp);
    });

    meetings.startMeetingCapture();
    EXPECT_EQ(meetings.captureModes.get(), std::set{AssistantMode::meetingNotes});
    meetings.stopCapture(AssistantMode::meetingNotes);
    EXPECT_TRUE(meetings.captureModes.get().empty());
    meetings.switchMode(AssistantMode::chat);
    meetings.startCapture();
    EXPECT_TRUE(meetings.captureModes.get().empty()) << "chat does not listen";

    const AssistantCoordinatorControls::MeetingWriteUp notes{Uuid::random(), AssistantMeetingOutput::notes};
    meetings.writeUp(notes);
    meetings.writeUp(notes);
    EXPECT_EQ(announced.size(), 2u) << "the same write-up finished twice is announced twice";
    EXPECT_EQ(meetings.calls, (std::vector<std::string>{"startMeetingCapture",
                                                       "stopCapture meetingNotes",
                                                       "switchMode chat", "startCapture"}));
}

}  // namespace
}  // namespace korvane
