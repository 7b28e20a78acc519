#include "assistant/coordinator/assistant_coordinator.h"

#include <gtest/gtest.h>

#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/testing/session_jobs_fixture.h"
#include "settings/app_settings.h"
#include "settings/assistant/assistant_template.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

class AssistantCoordinatorTest : public testing::AssistantCoordinatorFixture {
protected:
    AssistantTemplate interviewTemplate() {
        AssistantTemplate interview;
        interview.id = Uuid::random();
        interview.name = "Interviews";
        interview.scenario = AssistantScenario::interview;
        interview.role = "Candidate";
        return interview;
    }
    void addLine(AssistantCoordinator& coordinator, AssistantUtterance::Speaker speaker,
                 std::string text) {
        std::vector<AssistantUtterance> lines = coordinator.utterances.get();
        lines.push_back(AssistantUtterance::spoken(speaker, std::move(text), mainQueue.now()));
        coordinator.utterances.set(std::move(lines));
    }
};

TEST_F(AssistantCoordinatorTest, EachKindStartsInItsModeAndOnlyTheChatStartsMuted) {
    struct Case {
        Kind kind;
        AssistantMode mode;
        bool muted;
    };
    for (const Case& c : {Case{Kind::panel, AssistantMode::liveAnswers, false},
                          Case{Kind::chat, AssistantMode::chat, true},
                          Case{Kind::meetings, AssistantMode::meetingNotes, false}}) {
        const auto coordinator = make(c.kind);
        EXPECT_EQ(coordinator->mode.get(), c.mode);
        EXPECT_EQ(coordinator->isMicMuted.get(), c.muted);
        EXPECT_EQ(coordinator->micMuted(), c.muted);
        for (AssistantMode other :
             {AssistantMode::liveAnswers, AssistantMode::chat, AssistantMode::meetingNotes})
            EXPECT_EQ(coordinator->handles(other), other == c.mode);
    }
}

TEST_F(AssistantCoordinatorTest, ThePanelFollowsTheSelectedTemplate) {
    const AssistantTemplate interview = interviewTemplate();
    settings.assistantTemplates.set({interview});
    settings.assistantTemplateID.set(interview.id.toString());
    const auto meetings = make(Kind::meetings);
    EXPECT_EQ(meetings->sessionSetup.get().scenario, AssistantScenario::interview)
        << "every kind starts from the selected template";

    const auto panel = make(Kind::panel);
    EXPECT_EQ(panel->sessionSetup.get().role, "Candidate");
    EXPECT_EQ(panel->currentConversation().sessionTemplateName, "Interviews");

    settings.assistantTemplateID.set(Uuid::random().toString());
    EXPECT_EQ(panel->sessionSetup.get(), AssistantSessionSetup{});
    EXPECT_FALSE(panel->currentConversation().sessionTemplateName.has_value());
    EXPECT_EQ(meetings->sessionSetup.get().scenario, AssistantScenario::interview)
        << "only the panel follows the selection";

    settings.assistantTemplateID.set(interview.id.toString());
    AssistantTemplate renamed = interview;
    renamed.name = "Job interviews";
    settings.assistantTemplates.set({renamed});
    EXPECT_EQ(panel->currentConversation().sessionTemplateName, "Job interviews");

    settings.assistantTemplateID.set("");
    panel->sessionSetup.set(AssistantSessionSetup{.role = "edited"});
    settings.assistantTemplates.set({interview, interviewTemplate()});
    EXPECT_EQ(panel->sessionSetup.get().role, "edited")
        << "editing the list while none is selected changes nothing";
}

TEST_F(AssistantCoordinatorTest, LiveProgressShowsOnlyForTheConversationOnScreen) {
    const auto panel = make(Kind::panel);
    const AssistantMode live = AssistantMode::liveAnswers;
    const Uuid shownToken = panel->currentConversation().token;
    const Uuid thread = Uuid::random();
    EXPECT_FALSE(panel->isAnsweringCurrentConversation());
    EXPECT_FALSE(panel->isAnsweringElsewhere());

    panel->answering.set({live});
    panel->answeringTokens.set({{live, Uuid::random()}});
    panel->answeringThreads.set({{live, thread}});
    panel->liveProgress.set({{live, AssistantLiveProgress{.text = "So far"}}});
    EXPECT_TRUE(panel->isAnsweringElsewhere());
    EXPECT_FALSE(panel->isAnsweringCurrentConversation());
    EXPECT_FALSE(panel->currentLiveProgress().has_value());
    EXPECT_FALSE(panel->currentAnsweringThread().has_value());

    panel->answeringTokens.set({{live, shownToken}});
    EXPECT_FALSE(panel->isAnsweringElsewhere());
    EXPECT_EQ(panel->currentAnsweringThread(), thread);
    struct Case {
        AssistantLiveProgress progress;
        std::optional<AssistantLiveProgress> shown;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{.text = "So far"}, AssistantLiveProgress{.text = "So far"}},
        {{.activity = "Reading", .text = ""}, AssistantLiveProgress{.activity = "Reading"}},
        {{.text = "x", .retry = "Retrying"},
         AssistantLiveProgress{.text = "x", .retry = "Retrying"}},
    };
    for (const Case& c : cases) {
        panel->liveProgress.set({{live, c.progress}});
        EXPECT_EQ(panel->currentLiveProgress(), c.shown);
    }
}

TEST_F(AssistantCoordinatorTest, AChangedMeetingLanguageRestartsOnALaterTurnOnlyOnce) {
    settings.assistantMeetingLanguage.set("en-US");
    mainQueue.runPending();
    const auto meetings = make(Kind::meetings);
    const auto panel = make(Kind::panel);
    EXPECT_EQ(mainQueue.runPending(), 0u) << "creation schedules nothing";

    // The first change counts even when it equals the value at creation; a repeat does not.
    settings.assistantMeetingLanguage.set("en-US");
    settings.assistantMeetingLanguage.set("en-US");
    settings.assistantMeetingLanguage.set("de-DE");
    EXPECT_EQ(mainQueue.runPending(), 2u) << "one restart per distinct change, on a later turn";

    auto gone = make(Kind::meetings);
    settings.assistantMeetingLanguage.set("fr-FR");
    gone.reset();
    EXPECT_EQ(mainQueue.runPending(), 2u) << "the posted work of a gone coordinator runs empty";
    settings.assistantMeetingLanguage.set("it-IT");
    EXPECT_EQ(mainQueue.runPending(), 1u);
}

TEST_F(AssistantCoordinatorTest, TheAnswerKeyAnswersOnlyWhenThereIsSomethingAndNoAnswerRuns) {
    const auto panel = make(Kind::panel);
    panel->answerAction();
    EXPECT_TRUE(panel->answering.get().empty()) << "empty transcript, no capture";
    EXPECT_EQ(panel->statusMessage.get(), std::nullopt);

    panel->captureModes.set({AssistantMode::liveAnswers});
    panel->answerAction();
    EXPECT_TRUE(panel->answering.get().empty());
    EXPECT_EQ(panel->statusMessage.get(), "Nothing has been said yet.") << "lines are coming";

    addLine(*panel, AssistantUtteranceSpeaker::them, "What is the plan?");
    panel->answering.set({AssistantMode::liveAnswers});
    panel->answerAction();
    EXPECT_TRUE(panel->answeringTokens.get().empty()) << "an answer is already being written";

    panel->answering.set({AssistantMode::chat});
    panel->answerAction();
    EXPECT_EQ(panel->answering.get(), (std::set{AssistantMode::chat, AssistantMode::liveAnswers}))
        << "another mode's answer does not stand in the way";
    EXPECT_EQ(panel->answeringTokens.get().at(AssistantMode::liveAnswers),
              panel->currentConversation().token);
}

TEST_F(AssistantCoordinatorTest, InMeetingNotesTheKeyWritesTheChosenWriteUp) {
    auto engine = std::make_shared<testing::QueuedScriptedEngine>(
        testing::ScriptedPolishEngine::answering("Written up."), mainQueue);
    makeEngine = [engine](std::string_view, Duration) { return engine; };
    const auto meetings = make(Kind::meetings);
    addLine(*meetings, AssistantUtteranceSpeaker::them, "Let's begin");
    // The kinds of the write-ups the key made, in order.
    const auto writeUp = [&] {
        meetings->answerAction();
        while (mainQueue.runPending() > 0) {
        }
        std::vector<AssistantMeetingOutput> made;
        for (const AssistantAnswer& answer : meetings->answers.get())
            made.push_back(answer.meetingOutput.value_or(AssistantMeetingOutput::notes));
        return made;
    };
    using Output = AssistantMeetingOutput;

    settings.assistantMeetingOutput.set(Output::notes);
    EXPECT_EQ(meetings->meetingOutput(AssistantMode::meetingNotes), Output::notes);
    EXPECT_EQ(writeUp(), std::vector<Output>{Output::notes});
    meetings->setMeetingOutput(Output::minutes);
    EXPECT_EQ(meetings->meetingOutput(AssistantMode::meetingNotes), Output::minutes);
    EXPECT_EQ(writeUp(), (std::vector<Output>{Output::notes, Output::minutes}));

    settings.assistantMeetingOutput.set(Output::notes);  // the setup, not the settings, decides
    EXPECT_EQ(writeUp(), (std::vector<Output>{Output::notes, Output::minutes, Output::minutes}));
}

}  // namespace
}  // namespace korvane
