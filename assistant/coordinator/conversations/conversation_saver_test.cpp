#include "assistant/coordinator/conversations/conversation_saver.h"

#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

class ConversationSavingTest : public testing::AssistantCoordinatorFixture {
protected:
    AssistantAnswer answerAt(WallTime date, std::string text = "Answer") {
        AssistantAnswer answer;
        answer.text = std::move(text);
        answer.model = "Engine";
        answer.date = date;
        return answer;
    }
    // Counts the store's revisions, i.e. its writes.
    int writes() const { return static_cast<int>(sessions->revision()); }
};

TEST_F(ConversationSavingTest, EndDatesFollowTheLastLineExceptInChat) {
    const WallTime t0 = mainQueue.now();
    const std::vector<AssistantUtterance> lines = {
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "Hi", t0)};
    const std::vector<AssistantAnswer> later = {answerAt(t0 + 60s)};
    EXPECT_EQ(sessionEndDate(lines, later, AssistantMode::liveAnswers), t0);
    EXPECT_EQ(sessionEndDate(lines, later, AssistantMode::meetingNotes), t0);
    EXPECT_EQ(sessionEndDate(lines, later, AssistantMode::chat), t0 + 60s);
    EXPECT_EQ(sessionEndDate({}, later, AssistantMode::liveAnswers), t0 + 60s);
    EXPECT_FALSE(sessionEndDate({}, {}, AssistantMode::chat).has_value());
}

TEST_F(ConversationSavingTest, AnAnswerOnlyConversationIsStoredFromItsAnswer) {
    const auto panel = make(Kind::panel);
    EXPECT_FALSE(panel->activeSessionID.get().has_value());
    panel->saveConversation(AssistantWorkspace::shown(AssistantMode::liveAnswers));
    EXPECT_FALSE(panel->activeSessionID.get().has_value()) << "nothing to save, no id";

    const WallTime answered = mainQueue.now() + 5s;
    AssistantConversation shown = panel->currentConversation();
    shown.answers.push_back(answerAt(answered));
    panel->showConversation(shown);
    panel->saveConversation(AssistantWorkspace::shown(AssistantMode::liveAnswers));

    ASSERT_TRUE(panel->activeSessionID.get().has_value());
    const auto stored = sessions->session(*panel->activeSessionID.get());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->startedAt, answered);
    EXPECT_EQ(stored->endedAt, answered);
    EXPECT_EQ(stored->mode, AssistantMode::liveAnswers);
    ASSERT_EQ(stored->answers.size(), 1u);
    EXPECT_EQ(stored->answers[0].answerID, shown.answers[0].id);
}

TEST_F(ConversationSavingTest, UnchangedContentIsWrittenOnceAndLabelsAloneDoNotRewrite) {
    const auto meetings = make(Kind::meetings);
    AssistantConversation shown = meetings->currentConversation();
    shown.utterances.push_back(
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "Agenda", mainQueue.now()));
    meetings->showConversation(shown);
    const AssistantWorkspace place = AssistantWorkspace::shown(AssistantMode::meetingNotes);

    meetings->saveConversation(place);
    const int afterFirst = writes();
    meetings->saveConversation(place);
    EXPECT_EQ(writes(), afterFirst);
    EXPECT_TRUE(meetings->meetingSetup.get().has_value()) << "meeting notes get the default setup";

    AssistantConversation relabelled = meetings->currentConversation();
    relabelled.sessionLabels = {"Board"};
    meetings->store(relabelled, place);
    meetings->saveConversation(place);
    EXPECT_EQ(writes(), afterFirst);
}

TEST_F(ConversationSavingTest, PicturesAndRewritesAreSavedAsTheirIdsAndTitles) {
    const auto panel = make(Kind::panel);
    const Uuid oldPicture = Uuid::random();
    AssistantSessionLine savedLine{AssistantSessionLine::Kind::screenshot, "", mainQueue.now(),
                                   oldPicture};
    AssistantScreenshot added;
    added.id = Uuid::random();
    added.archiveData = "png bytes";

    AssistantConversation shown = panel->currentConversation();
    shown.utterances.push_back(AssistantUtterance::restored(savedLine));
    shown.utterances.push_back(AssistantUtterance::picture(added, mainQueue.now()));
    AssistantAnswer rewrite = answerAt(mainQueue.now());
    rewrite.origin = AssistantRefinement::shorter;
    shown.answers.push_back(rewrite);
    panel->showConversation(shown);
    panel->saveConversation(AssistantWorkspace::shown(AssistantMode::liveAnswers));

    const auto stored = sessions->session(*panel->activeSessionID.get());
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->lines.size(), 2u);
    EXPECT_EQ(stored->lines[0].kind, AssistantSessionLine::Kind::screenshot);
    EXPECT_EQ(stored->lines[0].screenshotID, oldPicture);
    EXPECT_EQ(stored->lines[1].screenshotID, added.id);
    EXPECT_EQ(stored->answers[0].origin, title(AssistantRefinement::shorter));
    EXPECT_EQ(storedPictures(), std::set<Uuid>{added.id})
        << "only the picture with an image is written";
}

TEST_F(ConversationSavingTest, WithHistoryOffTheFirstSaveAssignsAnIdButStoresNothing) {
    settings.assistantSessionHistoryEnabled.set(false);
    const auto chat = make(Kind::chat);
    AssistantConversation shown = chat->currentConversation();
    shown.answers.push_back(answerAt(mainQueue.now()));
    chat->showConversation(shown);
    chat->saveConversation(AssistantWorkspace::shown(AssistantMode::chat));
    ASSERT_TRUE(chat->activeSessionID.get().has_value());
    EXPECT_FALSE(sessions->session(*chat->activeSessionID.get()).has_value());
    EXPECT_TRUE(sessions->sessions.get().empty());
}

TEST_F(ConversationSavingTest, AParkedLiveAnswersConversationSavesWithItsOwnSetup) {
    const auto panel = make(Kind::panel);
    panel->sessionSetup.set(AssistantSessionSetup{.scenario = AssistantScenario::exam});
    const auto meetingPlace = AssistantWorkspace::shown(AssistantMode::meetingNotes);
    const auto chatPlace = AssistantWorkspace::shown(AssistantMode::chat);
    EXPECT_EQ(panel->sessionSetupIn(meetingPlace).scenario, AssistantScenario::meeting);
    EXPECT_EQ(panel->sessionSetupIn(chatPlace), AssistantSessionSetup{});
    EXPECT_EQ(panel->sessionSetupIn(AssistantWorkspace::shown(AssistantMode::liveAnswers)).scenario,
              AssistantScenario::exam);
}

}  // namespace
}  // namespace korvane
