#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;
using enum AssistantNotesFormat;

// Meeting coordinators whose classification the test answers when it wants to.
class NotesFormatChoiceTest : public testing::AssistantCoordinatorFixture {
protected:
    std::unique_ptr<AssistantCoordinator> makeMeetings() {
        AssistantCoordinatorEnvironment env = environment();
        env.classifyNotesFormat = [this](std::string excerpt,
                                         std::function<void(AssistantNotesFormat)> done) {
            excerpts.push_back(std::move(excerpt));
            pending = std::move(done);
        };
        return std::make_unique<AssistantCoordinator>(Kind::meetings, std::move(env));
    }
    // A saved meeting with one line, shown.
    AssistantConversation showMeeting(AssistantCoordinator& meetings,
                                      std::optional<AssistantMeetingSetup> setup) {
        AssistantConversation shown = meetings.currentConversation();
        shown.utterances.push_back(AssistantUtterance::spoken(
            AssistantUtteranceSpeaker::them, "Welcome to the lecture", mainQueue.now()));
        shown.meetingSetup = std::move(setup);
        meetings.showConversation(shown);
        meetings.saveConversation(here);
        return meetings.currentConversation();
    }
    std::optional<AssistantNotesFormat> resolve(AssistantCoordinator& meetings,
                                                const AssistantWorkspace& place) {
        std::optional<AssistantNotesFormat> result;
        meetings.resolveNotesFormat(place, [&](AssistantNotesFormat format) { result = format; });
        return result;
    }

    const AssistantWorkspace here = AssistantWorkspace::shown(AssistantMode::meetingNotes);
    std::vector<std::string> excerpts;
    std::function<void(AssistantNotesFormat)> pending;
};

TEST_F(NotesFormatChoiceTest, AChosenFormatIsUsedWithoutAskingTheEngine) {
    const auto meetings = makeMeetings();
    showMeeting(*meetings, AssistantMeetingSetup{.notesFormat = meeting});
    EXPECT_EQ(meetings->notesFormat(here), meeting);
    EXPECT_EQ(resolve(*meetings, here), meeting);
    EXPECT_TRUE(excerpts.empty());
}

TEST_F(NotesFormatChoiceTest, AutomaticIsDetectedOnceAndRememberedEverywhere) {
    const auto meetings = makeMeetings();
    settings.assistantNotesFormat.set(automatic);
    const AssistantConversation shown = showMeeting(*meetings, std::nullopt);
    EXPECT_EQ(meetings->notesFormat(here), meeting) << "nothing detected yet reads as meeting";

    AssistantConversation withoutSetup = meetings->currentConversation();
    withoutSetup.meetingSetup.reset();
    meetings->store(withoutSetup, here);
    std::optional<AssistantNotesFormat> result;
    meetings->resolveNotesFormat(here, [&](AssistantNotesFormat format) { result = format; });
    ASSERT_EQ(excerpts.size(), 1u);
    EXPECT_NE(excerpts[0].find("Welcome to the lecture"), std::string::npos);
    EXPECT_EQ(meetings->statusMessage.get(), "Working out what kind of session this is…");
    pending(lecture);
    EXPECT_EQ(result, lecture);

    ASSERT_TRUE(meetings->meetingSetup.get().has_value());
    EXPECT_EQ(meetings->meetingSetup.get()->detectedFormat, lecture);
    const auto saved = sessions->session(*shown.sessionID);
    ASSERT_TRUE(saved && saved->meetingSetup);
    EXPECT_EQ(saved->meetingSetup->detectedFormat, lecture);

    EXPECT_EQ(resolve(*meetings, here), lecture);
    EXPECT_EQ(excerpts.size(), 1u) << "a second run asks the engine nothing";
}

TEST_F(NotesFormatChoiceTest, TheResultFollowsItsConversationAndIsDroppedWhenItIsGone) {
    const auto meetings = makeMeetings();
    const AssistantConversation first =
        showMeeting(*meetings, AssistantMeetingSetup{.notesFormat = automatic});
    std::optional<AssistantNotesFormat> result;
    meetings->resolveNotesFormat(here, [&](AssistantNotesFormat format) { result = format; });

    // Another conversation is shown while the engine thinks; the first one has gone.
    meetings->showConversation(AssistantConversation{});
    pending(interview);
    EXPECT_EQ(result, interview) << "the running notes carry the result on";
    EXPECT_FALSE(meetings->meetingSetup.get().has_value())
        << "the conversation now on screen is not the one classified";
    const auto saved = sessions->session(*first.sessionID);
    ASSERT_TRUE(saved && saved->meetingSetup);
    EXPECT_FALSE(saved->meetingSetup->detectedFormat.has_value());
}

TEST_F(NotesFormatChoiceTest, AStashedConversationIsClassifiedWithoutTouchingTheShownSetup) {
    const auto meetings = makeMeetings();
    AssistantConversation stashed;
    stashed.utterances.push_back(AssistantUtterance::spoken(
        AssistantUtteranceSpeaker::you, "Tell me about yourself", mainQueue.now()));
    stashed.meetingSetup = AssistantMeetingSetup{.notesFormat = automatic};
    const AssistantWorkspace there = AssistantWorkspace::shown(AssistantMode::liveAnswers);
    meetings->store(stashed, there);
    meetings->saveConversation(there);
    const std::optional<AssistantMeetingSetup> shownSetup = meetings->meetingSetup.get();

    std::optional<AssistantNotesFormat> result;
    meetings->resolveNotesFormat(there, [&](AssistantNotesFormat format) { result = format; });
    pending(interview);
    EXPECT_EQ(result, interview);
    EXPECT_EQ(meetings->meetingSetup.get(), shownSetup);
    EXPECT_EQ(meetings->conversation(there).meetingSetup->detectedFormat, interview);
    const auto saved = sessions->session(*meetings->conversation(there).sessionID);
    ASSERT_TRUE(saved && saved->meetingSetup);
    EXPECT_EQ(saved->meetingSetup->detectedFormat, interview);
}

}  // namespace
}  // namespace korvane
