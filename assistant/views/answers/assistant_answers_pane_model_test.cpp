#include "assistant/views/answers/assistant_answers_pane_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <limits>

#include "assistant/views/testing/assistant_panel_fixture.h"
#include "settings/app_settings_shortcuts.h"

namespace korvane {
namespace {

using std::chrono::milliseconds;
using EngineActivityEventKind = EngineActivityEvent::Kind;

class AssistantAnswersPaneModelTest : public testing::AssistantPanelFixture {
protected:
    QString answerText(const AssistantAnswersPaneModel& pane, int row) {
        return pane.answers().at(row).text;
    }
};

TEST_F(AssistantAnswersPaneModelTest, WithoutAnswersThePaneShowsThePlaceholderOfTheAnswerMode) {
    AssistantAnswersPaneModel pane(*inputs, state);
    EXPECT_EQ(pane.content(), AssistantAnswersPaneModel::Content::Placeholder);
    EXPECT_EQ(pane.placeholderText(),
              "Press Answer to get a suggested reply to the last question.");
    QSignalSpy content(&pane, &AssistantAnswersPaneModel::threadChanged);
    settings.assistantAutoAnswer.set(true);
    EXPECT_EQ(content.count(), 1);
    EXPECT_EQ(pane.placeholderText(),
              "Auto mode is on — an answer appears here whenever the "
              "other person asks a question.");
    EXPECT_FALSE(pane.hasShownAnswer());
    EXPECT_EQ(pane.threadCount(), 0);
    EXPECT_EQ(pane.copyText(), "");
    EXPECT_FALSE(pane.canAnswer()) << "nothing said and not listening";

    addLine("What is the budget?");
    EXPECT_TRUE(pane.canAnswer());
}

TEST_F(AssistantAnswersPaneModelTest, AFreshAnswerShowsItsProgressThenOpensTheOnlyThread) {
    script.events = {{milliseconds(2), {EngineActivityEventKind::text, "The bud"}}};
    AssistantAnswersPaneModel pane(*inputs, state);
    addLine("What is the budget?");
    pane.answer();
    EXPECT_EQ(pane.content(), AssistantAnswersPaneModel::Content::Progress);
    EXPECT_TRUE(pane.showsFreshProgress());
    EXPECT_TRUE(pane.showsStop());
    EXPECT_FALSE(pane.canAnswer());
    EXPECT_EQ(pane.progressLine(), "Thinking…");
    mainQueue.advanceBy(milliseconds(5));
    EXPECT_TRUE(pane.hasProgress());
    EXPECT_EQ(pane.progressText(), "The bud");

    settle();
    EXPECT_EQ(pane.content(), AssistantAnswersPaneModel::Content::Thread);
    EXPECT_FALSE(pane.showsFreshProgress());
    EXPECT_FALSE(pane.showsStop());
    EXPECT_EQ(pane.threadCount(), 1);
    EXPECT_EQ(pane.counterText(), "1/1");
    EXPECT_FALSE(pane.canShowPrevious());
    EXPECT_FALSE(pane.canShowNext());
    EXPECT_TRUE(pane.hasShownAnswer());
    EXPECT_EQ(pane.copyText(), "The answer.");
    EXPECT_EQ(pane.answeredBy(), "") << "written by the mode's own engine";
    EXPECT_EQ(pane.question(), "What is the budget?");
    EXPECT_EQ(pane.threadViewID(),
              QString::fromStdString(coordinator->answers.get()[0].id.toString()));
}

TEST_F(AssistantAnswersPaneModelTest, StepsThroughThreadsAndFollowsTheNewestAgainAtTheLast) {
    std::vector<AssistantAnswer> answers;
    for (const char* text : {"one", "two", "three", "four", "five"})
        answers.push_back(answerBy(text));
    answers.push_back(answerBy("two, shorter", answers[1].id));
    showAnswers(answers);
    AssistantAnswersPaneModel pane(*inputs, state);
    EXPECT_EQ(pane.counterText(), "5/5");
    EXPECT_EQ(pane.copyText(), "five");

    pane.showPreviousThread();
    pane.showPreviousThread();
    pane.showPreviousThread();
    EXPECT_EQ(state.browsedThreadIndex.get(), 1);
    EXPECT_EQ(pane.counterText(), "2/5");
    ASSERT_EQ(pane.answers().size(), 2);
    EXPECT_EQ(answerText(pane, 1), "two, shorter");
    EXPECT_EQ(pane.copyText(), "two, shorter") << "the thread's last answer is the shown one";

    pane.copyAnswer();
    EXPECT_EQ(pasteboard.text(), "two, shorter");

    state.browsedThreadIndex.set(3);
    pane.showNextThread();
    EXPECT_EQ(state.browsedThreadIndex.get(), std::nullopt) << "the last thread follows the newest";
    EXPECT_EQ(pane.counterText(), "5/5");
    EXPECT_FALSE(pane.canShowNext());

    state.browsedThreadIndex.set(0);
    EXPECT_FALSE(pane.canShowPrevious());
    pane.showPreviousThread();
    EXPECT_EQ(state.browsedThreadIndex.get(), 0);

    // Answers removed under a pinned thread: the last one shows.
    state.browsedThreadIndex.set(7);
    coordinator->answers.set({answers[0], answers[1], answers[2]});
    EXPECT_EQ(pane.counterText(), "3/3");
    EXPECT_EQ(pane.copyText(), "three");
}

TEST_F(AssistantAnswersPaneModelTest, AnswersNameAnotherEngineAndCarryTheirOriginBadges) {
    AssistantAnswer first = answerBy("Plain.");
    AssistantAnswer rewrite = answerBy("Short.", first.id);
    rewrite.origin = AssistantRefinement::shorter;
    AssistantAnswer followUp = answerBy("Later.", first.id);
    followUp.origin = AssistantAnswer::FollowUp{"And in March?"};
    AssistantAnswer restored = answerBy("Saved.", first.id);
    restored.origin = AssistantAnswer::Restored{"Recap Email"};
    restored.model = "Some Other Model";
    showAnswers({first, rewrite, followUp, restored});

    AssistantAnswersPaneModel pane(*inputs, state);
    EXPECT_EQ(pane.answeredBy(), "Answered by Some Other Model");
    EXPECT_EQ(pane.question(), "") << "no question line without a question";
    const QList<AssistantAnswerRow> rows = pane.answers();
    ASSERT_EQ(rows.size(), 4);
    const std::pair<QString, QString> badges[] = {
        {"", ""},
        {"arrow.triangle.2.circlepath", "Shorter"},
        {"arrow.turn.down.right", "And in March?"},
        {"clock.arrow.circlepath", "Recap Email"},
    };
    for (int row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row].badgeSymbol, badges[row].first);
        EXPECT_EQ(rows[row].badgeText, badges[row].second);
    }
}

TEST_F(AssistantAnswersPaneModelTest, AFollowUpGoesAsTypedIntoTheShownThreadAndScrollsToIt) {
    const AssistantAnswer first = answerBy("First.");
    const AssistantAnswer second = answerBy("Second.");
    showAnswers({first, second});
    state.browsedThreadIndex.set(0);
    AssistantAnswersPaneModel pane(*inputs, state);
    QSignalSpy toAnswer(&pane, &AssistantAnswersPaneModel::scrollToAnswerRequested);
    QSignalSpy toThinking(&pane, &AssistantAnswersPaneModel::scrollToThinkingRequested);

    pane.setFollowUpText(" \n\t ");
    EXPECT_FALSE(pane.canSendFollowUp());
    pane.submitFollowUp();
    EXPECT_EQ(pane.followUpText(), " \n\t ") << "a blank text stays and sends nothing";
    EXPECT_TRUE(calls().empty());

    pane.setFollowUpText("  And in March?\n");
    EXPECT_TRUE(pane.canSendFollowUp());
    pane.submitFollowUp();
    EXPECT_EQ(state.followUpText.get(), "");
    ASSERT_EQ(calls().size(), 1u);
    const std::string asked = calls()[0].messages.system + calls()[0].messages.user;
    EXPECT_NE(asked.find("\"And in March?\""), std::string::npos) << "trimmed by the coordinator";
    EXPECT_NE(asked.find("First."), std::string::npos) << "the shown answer goes with it";

    // While it is written: the thinking block ends the shown thread, and nothing else is sent.
    EXPECT_TRUE(pane.showsThinking());
    EXPECT_FALSE(pane.showsFreshProgress());
    EXPECT_TRUE(pane.showsStop());
    EXPECT_FALSE(pane.refinementsEnabled());
    pane.setFollowUpText("More?");
    EXPECT_FALSE(pane.canSendFollowUp());
    ASSERT_EQ(toThinking.count(), 1);
    EXPECT_TRUE(toThinking.at(0).at(0).toBool()) << "animated when the answer starts";

    settle();
    EXPECT_EQ(state.browsedThreadIndex.get(), 0) << "the panel keeps the first thread";
    EXPECT_FALSE(pane.showsThinking());
    ASSERT_EQ(pane.answers().size(), 2);
    EXPECT_EQ(pane.answers()[1].badgeText, "And in March?");
    ASSERT_EQ(toAnswer.count(), 1);
    EXPECT_EQ(toAnswer.at(0).at(0).toString(), pane.answers()[1].id);
}

TEST_F(AssistantAnswersPaneModelTest, RefinementsRewriteTheShownAnswerInItsThread) {
    showAnswers({answerBy("A long answer.")});
    AssistantAnswersPaneModel pane(*inputs, state);
    const QList<AssistantRefinementChip> chips = pane.refinements();
    ASSERT_EQ(chips.size(), 4);
    const char* titles[] = {"Shorter", "More Detail", "Example", "Simpler"};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(chips[index].title, titles[index]);
    EXPECT_EQ(chips[0].help, "Make this shorter");

    pane.refine(3);
    pane.refine(0);  // while the first rewrite runs: nothing
    settle();
    ASSERT_EQ(calls().size(), 1u);
    ASSERT_EQ(pane.answers().size(), 2);
    EXPECT_EQ(pane.answers()[1].badgeText, "Simpler");
}

TEST_F(AssistantAnswersPaneModelTest, StopDiscardsTheRunAndAnAnswerElsewhereLeavesTheShownThread) {
    script.events = {{milliseconds(2), {EngineActivityEventKind::text, "Half an answer"}}};
    showAnswers({answerBy("Shown.")});
    AssistantAnswersPaneModel pane(*inputs, state);
    pane.refine(0);
    mainQueue.advanceBy(milliseconds(5));
    EXPECT_TRUE(pane.showsThinking());
    pane.stop();
    mainQueue.runPending();
    settle();
    EXPECT_FALSE(pane.showsStop());
    EXPECT_EQ(pane.answers().size(), 1) << "nothing of a stopped answer remains";

    // The mode answers a conversation that is no longer shown.
    pane.refine(0);
    coordinator->newConversation();
    EXPECT_TRUE(pane.showsStop());
    EXPECT_FALSE(pane.showsFreshProgress());
    EXPECT_EQ(pane.content(), AssistantAnswersPaneModel::Content::Placeholder);
    EXPECT_FALSE(pane.refinementsEnabled());
    EXPECT_FALSE(pane.canAnswer());
}

TEST_F(AssistantAnswersPaneModelTest, TextSizeAndTooltipsFollowTheSettings) {
    AssistantAnswersPaneModel pane(*inputs, state);
    settings.assistantAnswerTextSize.set(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(pane.textSize(), 13);
    settings.assistantAnswerTextSize.set(16);
    EXPECT_EQ(pane.textSize(), 16);
    EXPECT_FALSE(pane.copyShortcut().isEmpty());
    EXPECT_TRUE(pane.answerHelp().startsWith("Answer the last question  "));

    Shortcut doubleTap = panelShortcut(settings, AssistantPanelAction::previousAnswer);
    doubleTap.mode = ShortcutMode::doubleTap;
    QSignalSpy shortcuts(&pane, &AssistantAnswersPaneModel::shortcutsChanged);
    setPanelShortcut(settings, doubleTap, AssistantPanelAction::previousAnswer);
    EXPECT_EQ(shortcuts.count(), 1);
    EXPECT_EQ(pane.previousShortcut(), "");
    EXPECT_EQ(pane.previousHelp(), "Previous Answer");
}

}  // namespace
}  // namespace korvane
