#include "meetings/page/island_meeting_notes_editor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

// What reached the writer, in order.
struct WrittenNotes {
    struct Edit {
        std::optional<Uuid> session;
        Uuid answer;
        std::string text;
    };
    std::vector<Edit> edits;
    std::vector<Uuid> reverts;
    std::optional<Uuid> shown;

    IslandMeetingNotesWriter writer() {
        return {
            .editAnswer =
                [this](std::optional<Uuid> session, Uuid answer, std::string text) {
                    edits.push_back({session, answer, text});
                },
            .revertAnswer = [this](std::optional<Uuid>, Uuid answer) { reverts.push_back(answer); },
            .shownSession = [this] { return shown; },
        };
    }
};

class IslandMeetingNotesEditorTest : public ::testing::Test {
protected:
    IslandMeetingNotesEditorTest() { editor->connect(mainQueue, written.writer()); }

    ManualScheduler mainQueue;
    WrittenNotes written;
    std::unique_ptr<IslandMeetingNotesEditor> editor = std::make_unique<IslandMeetingNotesEditor>();
    const Uuid answer = Uuid::random();
};

TEST_F(IslandMeetingNotesEditorTest, TypingSavesOnceAPauseOfSevenTenthsOfASecondComes) {
    editor->begin(answer, "## Notes");
    EXPECT_TRUE(editor->isEditing());
    EXPECT_FALSE(editor->savePending()) << "loading the answer schedules nothing";

    // Keystrokes 0.1 s apart: each one replaces the save before it.
    for (const char* typed : {"## Notes\n", "## Notes\n-", "## Notes\n- A"}) {
        editor->setText(typed);
        mainQueue.advanceBy(100ms);
    }
    EXPECT_TRUE(written.edits.empty());
    mainQueue.advanceBy(599ms);
    EXPECT_TRUE(written.edits.empty()) << "0.7 s after the last keystroke, not before";
    mainQueue.advanceBy(1ms);
    ASSERT_EQ(written.edits.size(), 1u);
    EXPECT_EQ(written.edits[0].answer, answer);
    EXPECT_EQ(written.edits[0].text, "## Notes\n- A");
    EXPECT_FALSE(editor->savePending());

    // The same text again is no change: nothing is scheduled.
    editor->setText("## Notes\n- A");
    EXPECT_FALSE(editor->savePending());
}

TEST_F(IslandMeetingNotesEditorTest, CommitSavesAtOnceAndRevertDropsTheTypedText) {
    editor->begin(answer, "Original");
    editor->setText("Typed");
    editor->commit();
    ASSERT_EQ(written.edits.size(), 1u);
    EXPECT_EQ(written.edits[0].text, "Typed");
    EXPECT_TRUE(editor->isEditing()) << "a commit keeps editing on";
    mainQueue.advanceBy(2s);
    EXPECT_EQ(written.edits.size(), 1u) << "the delayed save was cancelled";

    editor->setText("Typed after the save");
    editor->revert();
    mainQueue.advanceBy(2s);
    EXPECT_EQ(written.edits.size(), 1u) << "what was typed after the last save is dropped";
    EXPECT_EQ(written.reverts, std::vector<Uuid>{answer});
    EXPECT_FALSE(editor->isEditing());
    EXPECT_EQ(editor->text.get(), "");

    // Idle: neither commit nor revert reach the writer.
    editor->commit();
    editor->revert();
    EXPECT_EQ(written.edits.size(), 1u);
    EXPECT_EQ(written.reverts.size(), 1u);
}

TEST_F(IslandMeetingNotesEditorTest, BeginningAnotherAnswerSavesTheEditInProgressFirst) {
    const Uuid other = Uuid::random();
    editor->begin(answer, "First");
    editor->setText("First, edited");
    editor->begin(other, "Second");
    ASSERT_EQ(written.edits.size(), 1u);
    EXPECT_EQ(written.edits[0].answer, answer);
    EXPECT_EQ(editor->answerID.get(), std::optional<Uuid>(other));
    EXPECT_EQ(editor->text.get(), "Second");
    editor->finish();
    ASSERT_EQ(written.edits.size(), 2u);
    EXPECT_EQ(written.edits[1].text, "Second");
    EXPECT_FALSE(editor->isEditing());
}

TEST_F(IslandMeetingNotesEditorTest, AnEditKeepsTheSessionItBeganInAfterThePanelMovesOn) {
    const Uuid first = Uuid::random();
    written.shown = first;
    editor->begin(answer, "Notes of the first meeting");
    editor->setText("Notes of the first meeting, edited");
    written.shown = Uuid::random();  // another session is shown before the pause ends
    mainQueue.advanceBy(700ms);
    ASSERT_EQ(written.edits.size(), 1u);
    EXPECT_EQ(written.edits[0].session, std::optional<Uuid>(first));
}

TEST_F(IslandMeetingNotesEditorTest, ASaveScheduledByAnEditorThatIsGoneDoesNothing) {
    editor->begin(answer, "Notes");
    editor->setText("Notes, edited");
    ASSERT_TRUE(editor->savePending());
    editor.reset();
    mainQueue.advanceBy(1s);
    EXPECT_TRUE(written.edits.empty());
}

}  // namespace
}  // namespace korvane
