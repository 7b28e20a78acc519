#include "island/views/meetings/session/notes/island_meeting_follow_up_bar_model.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/testing/session_jobs_fixture.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "meetings/page/island_meetings_navigation.h"

namespace korvane {
namespace {

using Output = AssistantMeetingOutput;

class IslandMeetingFollowUpBarModelTest : public testing::AssistantCoordinatorFixture {
protected:
    void settle() {
        while (mainQueue.runPending() > 0) {
        }
    }

    // Shows a meeting with one line and this write-up, and gives it to the bar.
    AssistantAnswer showWriteUp(std::optional<Output> output) {
        AssistantAnswer writeUp;
        writeUp.text = "## Decisions\n- Ship on Friday";
        writeUp.model = "qwen";
        writeUp.meetingOutput = output;
        showSpoken(*meetings, "We ship on Friday.", {writeUp});
        bar.setAnswer(writeUp);
        return writeUp;
    }

    QStringList chipTitles() const {
        QStringList titles;
        for (const IslandChipRow& chip : bar.refinements())
            titles.append(chip.title);
        return titles;
    }

    std::shared_ptr<testing::QueuedScriptedEngine> engine =
        std::make_shared<testing::QueuedScriptedEngine>(
            testing::ScriptedPolishEngine::answering("Follow-up reply"), mainQueue);
    // Set before the coordinator is made, which takes its engines from the fixture then.
    bool engineInstalled = (
        makeEngine = [this](std::string_view, Duration) { return engine; }, true);
    std::unique_ptr<AssistantCoordinator> meetings = make(AssistantCoordinatorKind::meetings);
    IslandMeetingsNavigation navigation;
    IslandMeetingFollowUpBarModel bar{*meetings, navigation};
};

TEST_F(IslandMeetingFollowUpBarModelTest, RewritesFollowTheAnswersKindAndTheNotesFormat) {
    const QStringList meeting = {"Action Items", "By Topic", "Recap Email", "More Detail",
                                 "Shorter"};
    const QStringList lecture = {"Key Terms", "Study Guide", "By Topic", "More Detail", "Shorter"};
    struct Case {
        std::optional<Output> output;
        AssistantNotesFormat format;
        QStringList chips;
    } cases[] = {
        {Output::notes, AssistantNotesFormat::meeting, meeting},
        {std::nullopt, AssistantNotesFormat::interview, meeting},
        {Output::minutes, AssistantNotesFormat::lecture, lecture},
        {std::nullopt, AssistantNotesFormat::lecture, lecture},
        {Output::transcript, AssistantNotesFormat::meeting, {}},
        {Output::chapters, AssistantNotesFormat::lecture, {}},
    };
    for (const Case& item : cases) {
        meetings->setNotesFormat(item.format);
        showWriteUp(item.output);
        EXPECT_EQ(chipTitles(), item.chips)
            << rawValue(item.output.value_or(Output::notes)) << " / " << rawValue(item.format);
    }
    showWriteUp(Output::notes);
    meetings->setNotesFormat(AssistantNotesFormat::meeting);
    EXPECT_EQ(bar.refinements().at(0).help,
              "Keep only the action items, with owners and deadlines");
}

TEST_F(IslandMeetingFollowUpBarModelTest, AQuestionIsSentTrimmedByTheCoordinatorIntoTheThread) {
    const AssistantAnswer writeUp = showWriteUp(Output::notes);
    bar.setFollowUp(QStringLiteral("   \n "));
    EXPECT_FALSE(bar.canSend());
    bar.send();
    EXPECT_EQ(bar.followUp(), QStringLiteral("   \n ")) << "nothing sent, the text stays";
    EXPECT_EQ(meetings->answers.get().size(), 1u);

    bar.setFollowUp(QStringLiteral("  Who owns the launch?  "));
    EXPECT_EQ(navigation.followUp.get(), "  Who owns the launch?  ") << "bound to the draft";
    ASSERT_TRUE(bar.canSend());
    bar.send();
    EXPECT_EQ(bar.followUp(), QString()) << "the field is emptied";
    EXPECT_FALSE(bar.canSend()) << "busy while the reply is written";
    settle();
    ASSERT_EQ(meetings->answers.get().size(), 2u);
    const AssistantAnswer& reply = meetings->answers.get()[1];
    EXPECT_EQ(reply.threadID, std::optional<Uuid>(writeUp.id));
    ASSERT_TRUE(reply.origin.has_value());
    const auto* followUp = std::get_if<AssistantAnswer::FollowUp>(&*reply.origin);
    ASSERT_NE(followUp, nullptr);
    EXPECT_EQ(followUp->text, "Who owns the launch?");
}

TEST_F(IslandMeetingFollowUpBarModelTest, WhileTheModeWritesChipsAndSendDoNothing) {
    const AssistantAnswer writeUp = showWriteUp(Output::notes);
    bar.setFollowUp(QStringLiteral("Next steps?"));
    meetings->answering.set({AssistantMode::meetingNotes});
    EXPECT_FALSE(bar.refinementsEnabled());
    EXPECT_FALSE(bar.canSend());
    bar.refine(0);
    bar.send();
    EXPECT_EQ(bar.followUp(), QStringLiteral("Next steps?")) << "Return keeps the text";
    meetings->answering.set({});
    settle();
    EXPECT_EQ(meetings->answers.get().size(), 1u);

    // Once free, a chip rewrites the answer into its thread.
    ASSERT_TRUE(bar.refinementsEnabled());
    bar.refine(4);  // "Shorter"
    settle();
    ASSERT_EQ(meetings->answers.get().size(), 2u);
    const AssistantAnswer& rewrite = meetings->answers.get()[1];
    EXPECT_EQ(rewrite.thread(), writeUp.id);
    EXPECT_EQ(rewrite.origin, std::optional<AssistantAnswer::Origin>(AssistantRefinement::shorter));
}

TEST_F(IslandMeetingFollowUpBarModelTest, WithoutAnAnswerTheBarOffersAndSendsNothing) {
    bar.setFollowUp(QStringLiteral("Anything?"));
    EXPECT_TRUE(bar.refinements().isEmpty());
    EXPECT_FALSE(bar.canSend());
    EXPECT_EQ(bar.placeholder(), QStringLiteral("Ask about this meeting…"));
    EXPECT_EQ(bar.sendHelp(), QStringLiteral("Ask About This Answer"));
}

}  // namespace
}  // namespace korvane
