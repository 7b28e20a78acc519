#include "island/views/meetings/session/notes/island_meeting_notes_tab_model.h"

#include <gtest/gtest.h>

#include <QVariantMap>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/testing/session_jobs_fixture.h"
#include "core/localized.h"
#include "core/testing/temp_folder.h"
#include "island/meetings/session/island_meeting_notes_writer.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "meetings/page/island_meetings_navigation.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Output = AssistantMeetingOutput;

std::string notesTabFileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class IslandMeetingNotesTabModelTest : public testing::AssistantCoordinatorFixture {
protected:
    IslandMeetingNotesTabModelTest() {
        navigation.editor.connect(mainQueue,
                                  islandMeetingNotesWriter(*meetings, *sessions, mainQueue));
    }

    void settle() {
        while (mainQueue.runPending() > 0) {
        }
    }

    static AssistantAnswer writeUp(std::string text, Output output = Output::notes,
                                   std::string model = "qwen") {
        AssistantAnswer answer;
        answer.text = std::move(text);
        answer.model = std::move(model);
        answer.meetingOutput = output;
        answer.question = request(output);
        return answer;
    }

    // A rewrite in the thread of `of`.
    static AssistantAnswer rewriteOf(const AssistantAnswer& of, std::string text) {
        AssistantAnswer answer;
        answer.text = std::move(text);
        answer.model = of.model;
        answer.threadID = of.thread();
        answer.origin = AssistantRefinement::shorter;
        answer.meetingOutput = of.meetingOutput;
        return answer;
    }

    void showAnswers(std::vector<AssistantAnswer> answers) {
        AssistantConversation shown = meetings->currentConversation();
        shown.answers = std::move(answers);
        meetings->showConversation(shown);
    }

    std::shared_ptr<testing::QueuedScriptedEngine> engine =
        std::make_shared<testing::QueuedScriptedEngine>(
            testing::ScriptedPolishEngine::answering("Written by the engine"), mainQueue);
    bool engineInstalled = (
        makeEngine = [this](std::string_view, Duration) { return engine; }, true);
    std::unique_ptr<AssistantCoordinator> meetings = make(AssistantCoordinatorKind::meetings);
    IslandMeetingsNavigation navigation;
    platform::PasteboardSim pasteboard;
    platform::FileChooserSim fileChooser;
    IslandMeetingNotesTabModel tab{
        {*meetings, settings, navigation, *sessions, mainQueue, pasteboard, fileChooser}};
    testing::TempFolder saved;
};

TEST_F(IslandMeetingNotesTabModelTest, ThePagerStepsThroughThreadsAndFollowsTheNewestAtTheEnd) {
    const AssistantAnswer first = writeUp("First notes");
    showAnswers(
        {first, writeUp("Minutes", Output::minutes), writeUp("Chapters", Output::chapters)});
    EXPECT_EQ(tab.content(), IslandMeetingNotesTabModel::Content::Thread);
    EXPECT_TRUE(tab.showsPager());
    EXPECT_EQ(tab.counterText(), QStringLiteral("3/3"));
    EXPECT_FALSE(tab.canShowNext());
    EXPECT_TRUE(tab.canShowPrevious());

    tab.showPrevious();
    EXPECT_EQ(navigation.browsedThread.get(), std::optional<int>(1));
    EXPECT_EQ(tab.counterText(), QStringLiteral("2/3"));
    tab.showNext();
    EXPECT_EQ(navigation.browsedThread.get(), std::nullopt) << "the last thread follows the newest";
    EXPECT_EQ(tab.counterText(), QStringLiteral("3/3"));
    tab.showPrevious();
    tab.showPrevious();
    tab.showPrevious();
    EXPECT_EQ(navigation.browsedThread.get(), std::optional<int>(0)) << "never below the first";
    EXPECT_EQ(tab.copyHelp(), QStringLiteral("Copy these notes"));
    EXPECT_EQ(tab.question().toStdString(), request(Output::notes));

    navigation.browsedThread.set(7);
    showAnswers({first, writeUp("Minutes", Output::minutes)});
    EXPECT_EQ(tab.counterText(), QStringLiteral("2/2"));
    EXPECT_EQ(tab.copyHelp(), QStringLiteral("Copy these minutes"));
    showAnswers({first});
    EXPECT_FALSE(tab.showsPager()) << "a single thread has no pager";
}

TEST_F(IslandMeetingNotesTabModelTest, ARewriteBringsItsThreadIntoViewAndANewWriteUpTheNewest) {
    const AssistantAnswer first = writeUp("First notes");
    const AssistantAnswer second = writeUp("Second notes");
    showAnswers({first, second});
    settle();
    EXPECT_EQ(tab.counterText(), QStringLiteral("2/2"));

    // A "Shorter" of the first write-up joins the first thread, which comes into view.
    showAnswers({first, second, rewriteOf(first, "Shorter notes")});
    EXPECT_EQ(navigation.browsedThread.get(), std::nullopt) << "on the next turn, not inside";
    settle();
    EXPECT_EQ(navigation.browsedThread.get(), std::optional<int>(0));
    EXPECT_EQ(tab.counterText(), QStringLiteral("1/2"));
    const QList<IslandNotesAnswerRow> shown = tab.answers();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].originSymbol, QStringLiteral("arrow.triangle.2.circlepath"));
    EXPECT_EQ(shown[1].originText, QStringLiteral("Shorter"));
    EXPECT_EQ(shown[1].text, QStringLiteral("Shorter notes"));
    EXPECT_EQ(tab.shownAnswer()->text, "Shorter notes") << "the tools act on the rewrite";

    // A new write-up while the older thread is browsed: the newest is followed again.
    meetings->utterances.set({AssistantUtterance::spoken(AssistantUtterance::Speaker::them,
                                                         "We ship on Friday.", mainQueue.now())});
    meetings->writeMeetingOutput(Output::chapters,
                                 AssistantWorkspace::shown(AssistantMode::meetingNotes));
    settle();
    EXPECT_EQ(navigation.browsedThread.get(), std::nullopt);
    EXPECT_EQ(tab.counterText(), QStringLiteral("3/3"));
}

TEST_F(IslandMeetingNotesTabModelTest, TheTabShowsTheChooserEditorEmptyStateOrProgressFirst) {
    EXPECT_EQ(tab.content(), IslandMeetingNotesTabModel::Content::Empty);
    EXPECT_EQ(tab.summary(), QString());
    EXPECT_FALSE(tab.answeringElsewhere());

    // A write-up starting with nothing written yet: the progress alone.
    meetings->utterances.set({AssistantUtterance::spoken(AssistantUtterance::Speaker::them,
                                                         "We ship on Friday.", mainQueue.now())});
    meetings->writeNotes(AssistantMode::meetingNotes, std::nullopt);
    EXPECT_EQ(tab.content(), IslandMeetingNotesTabModel::Content::Progress);
    EXPECT_EQ(tab.progressLine(), QStringLiteral("Thinking…"));
    settle();
    EXPECT_EQ(tab.content(), IslandMeetingNotesTabModel::Content::Thread);
    EXPECT_FALSE(tab.showsProgress());

    tab.beginEditing();
    EXPECT_EQ(tab.content(), IslandMeetingNotesTabModel::Content::Editor);
    navigation.choosingOutput.set(true);
    EXPECT_EQ(tab.content(), IslandMeetingNotesTabModel::Content::Chooser)
        << "the edit stays open underneath";
    navigation.choosingOutput.set(false);
    EXPECT_EQ(tab.content(), IslandMeetingNotesTabModel::Content::Editor);
}

TEST_F(IslandMeetingNotesTabModelTest, TheBylineNamesAnotherEngineOrTheTimeOfTheLastEdit) {
    showAnswers(
        {writeUp("Notes", Output::notes, meetings->engineName(AssistantMode::meetingNotes))});
    EXPECT_EQ(tab.byline(), QString()) << "the engine that would write now";
    showAnswers({writeUp("Notes", Output::notes, "qwen")});
    EXPECT_EQ(tab.byline(), QStringLiteral("Written by qwen"));
    EXPECT_FALSE(tab.showsRevert());

    tab.beginEditing();
    tab.setEditorText(QStringLiteral("Notes, fixed"));
    mainQueue.advanceBy(700ms);
    EXPECT_TRUE(tab.byline().startsWith(QStringLiteral("Edited "))) << tab.byline().toStdString();
    EXPECT_TRUE(tab.showsRevert());
}

TEST_F(IslandMeetingNotesTabModelTest, EditingSavesAfterAPauseRevertsAndKeepsTheOldTextOnBlank) {
    showAnswers({writeUp("## Notes\n- Ship")});
    tab.beginEditing();
    tab.setEditorText(QStringLiteral("## Notes\n- Ship on Friday"));
    EXPECT_EQ(meetings->answers.get()[0].text, "## Notes\n- Ship") << "not before the pause";
    mainQueue.advanceBy(700ms);
    EXPECT_EQ(meetings->answers.get()[0].text, "## Notes\n- Ship on Friday");
    EXPECT_EQ(meetings->answers.get()[0].originalText,
              std::optional<std::string>("## Notes\n- Ship"));

    tab.setEditorText(QStringLiteral("typed after the save"));
    tab.revertEditing();
    settle();
    EXPECT_EQ(tab.content(), IslandMeetingNotesTabModel::Content::Thread);
    EXPECT_EQ(meetings->answers.get()[0].text, "## Notes\n- Ship") << "the model's own text";
    EXPECT_FALSE(meetings->answers.get()[0].isEdited());

    // Done with a blank text keeps the answer as it was and still ends editing.
    tab.beginEditing();
    tab.setEditorText(QStringLiteral("  \n "));
    tab.finishEditing();
    EXPECT_EQ(tab.content(), IslandMeetingNotesTabModel::Content::Thread);
    EXPECT_EQ(meetings->answers.get()[0].text, "## Notes\n- Ship");
}

TEST_F(IslandMeetingNotesTabModelTest, ANewAnswerInTheShownThreadSavesTheEditAndClosesIt) {
    const AssistantAnswer notes = writeUp("Notes");
    showAnswers({notes});
    tab.beginEditing();
    tab.setEditorText(QStringLiteral("Notes, typed"));
    showAnswers({meetings->answers.get()[0], rewriteOf(notes, "Shorter notes")});
    EXPECT_TRUE(navigation.editor.isEditing()) << "ended on the next turn";
    settle();
    EXPECT_FALSE(navigation.editor.isEditing());
    EXPECT_EQ(meetings->answers.get()[0].text, "Notes, typed") << "the typed text was saved";
}

TEST_F(IslandMeetingNotesTabModelTest, CopyPutsTheAnswersMarkdownOnTheClipboardAfterTheEdit) {
    showAnswers({writeUp("## Notes")});
    tab.beginEditing();
    tab.setEditorText(QStringLiteral("## Notes, edited"));
    tab.copyShownAnswer();
    EXPECT_EQ(pasteboard.text(), std::optional<std::string>("## Notes, edited"))
        << "the edit is saved first; the header Save adds is left out";
    EXPECT_EQ(tab.copyText(writeUp("gone")), "gone") << "an answer no longer held: as drawn";
}

TEST_F(IslandMeetingNotesTabModelTest, SaveProposesTheUtcDayAndWritesTheDocumentWhereChosen) {
    // Spoken at 22:30 UTC on 4 March: the name carries that day whatever the local zone.
    meetings->utterances.set({AssistantUtterance::spoken(
        AssistantUtterance::Speaker::them, "We ship on Friday.", at("2026-03-04T22:30:00Z"))});
    showAnswers({writeUp("## Minutes\n- Ship", Output::minutes)});
    tab.saveShownAnswer();
    ASSERT_TRUE(fileChooser.isOpen());
    const platform::FileChooserRequest& asked = fileChooser.requests.back();
    EXPECT_TRUE(asked.saving);
    EXPECT_EQ(asked.suggestedName, "2026-03-04 Full Minutes.md");
    EXPECT_EQ(asked.saveExtension, "md");
    const std::filesystem::path target = saved.path() / "minutes.md";
    fileChooser.answer({target});
    const std::string written = notesTabFileText(target);
    EXPECT_EQ(written, meetings->markdownDocument(meetings->answers.get()[0]));
    EXPECT_TRUE(written.starts_with("# Full Minutes — ")) << written;
    EXPECT_TRUE(written.ends_with("\n\n## Minutes\n- Ship")) << written;

    // Cancel writes nothing.
    tab.saveShownAnswer();
    fileChooser.answer({});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saved.path()),
                            std::filesystem::directory_iterator()),
              1);

    // Without lines the answer's own day is proposed.
    meetings->utterances.set({});
    AssistantAnswer undated = writeUp("Notes");
    undated.date = at("2026-06-11T09:30:00Z");
    undated.meetingOutput.reset();
    EXPECT_EQ(tab.proposedFileName(undated), "2026-06-11 Notes.md");
}

// The island folds while the save chooser is open and takes the Meetings page, and so this tab,
// with it: the file is still written where the user chose, and a failure still reaches the
// coordinator's status. The answer had been dropped with the tab, and nothing was saved.
TEST_F(IslandMeetingNotesTabModelTest, TheChosenFileIsWrittenAfterTheTabIsGone) {
    showAnswers({writeUp("## Notes\n- Ship")});
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "written" : "a folder in the way");
        const std::filesystem::path target = saved.path() / (writable ? "notes.md" : "taken.md");
        if (!writable)
            std::filesystem::create_directory(target);
        auto gone = std::make_unique<IslandMeetingNotesTabModel>(IslandMeetingNotesTabInputs{
            *meetings, settings, navigation, *sessions, mainQueue, pasteboard, fileChooser});
        gone->saveShownAnswer();
        ASSERT_TRUE(fileChooser.isOpen());
        gone.reset();
        fileChooser.answer({target});
        if (writable) {
            EXPECT_EQ(notesTabFileText(target),
                      meetings->markdownDocument(meetings->answers.get()[0]));
        } else {
            ASSERT_TRUE(meetings->statusMessage.get().has_value());
            EXPECT_TRUE(meetings->statusMessage.get()->starts_with("Couldn't save “taken.md”: "))
                << *meetings->statusMessage.get();
        }
    }
}

TEST_F(IslandMeetingNotesTabModelTest, TheProposedNameHasNoSlashOrNul) {
    // A translation of the title with a slash and a NUL in it.
    const Localizer before = installLocalizer([](const char*, const char* text) {
        return std::string(text) == "Notes" ? std::string("Notes/Min\0utes", 14)
                                            : std::string(text);
    });
    AssistantAnswer answer = writeUp("Notes");
    answer.date = at("2026-06-11T09:30:00Z");
    const std::string proposed = tab.proposedFileName(answer);
    installLocalizer(before);
    EXPECT_EQ(proposed, "2026-06-11 Notes-Min-utes.md");
}

TEST_F(IslandMeetingNotesTabModelTest, AFileThatCannotBeWrittenWarnsAndLeavesNothingBehind) {
    showAnswers({writeUp("Notes")});
    // A folder that holds something stands where the file should go.
    const std::filesystem::path target = saved.path() / "2026-06-11 Notes.md";
    std::filesystem::create_directory(target);
    std::ofstream(target / "keep.txt") << "kept";
    tab.saveShownAnswer();
    fileChooser.answer({target});
    ASSERT_TRUE(meetings->statusMessage.get().has_value());
    EXPECT_TRUE(meetings->statusMessage.get()->starts_with("Couldn't save “2026-06-11 Notes.md”: "))
        << *meetings->statusMessage.get();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(saved.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"2026-06-11 Notes.md"}) << "no partial file";
    EXPECT_EQ(notesTabFileText(target / "keep.txt"), "kept");
}

TEST_F(IslandMeetingNotesTabModelTest, AnEditPendingWhenAnotherSessionOpensIsSavedToItsOwn) {
    const auto stored = [this](const char* started, const char* text) {
        AssistantSessionRecord record = SessionStoreFixture::record(started, 1, 0);
        record.mode = AssistantMode::meetingNotes;
        record.answers.push_back({.text = text,
                                  .model = "qwen",
                                  .date = record.startedAt,
                                  .answerID = Uuid::random(),
                                  .meetingOutput = Output::notes});
        sessions->upsert(record);
        return record;
    };
    const AssistantSessionRecord monday = stored("2026-03-02T09:00:00Z", "Monday notes");
    const AssistantSessionRecord tuesday = stored("2026-03-03T09:00:00Z", "Tuesday notes");
    meetings->openSession(monday);
    settle();
    ASSERT_EQ(tab.shownAnswer()->text, "Monday notes");
    tab.beginEditing();
    tab.setEditorText(QStringLiteral("Monday notes, edited"));

    meetings->openSession(tuesday);  // before the pause ends
    settle();
    mainQueue.advanceBy(700ms);
    settle();
    EXPECT_EQ(sessions->session(monday.id)->answers[0].text, "Monday notes, edited");
    EXPECT_EQ(sessions->session(monday.id)->answers[0].originalText,
              std::optional<std::string>("Monday notes"));
    EXPECT_EQ(sessions->session(tuesday.id)->answers[0].text, "Tuesday notes");
    EXPECT_EQ(meetings->answers.get()[0].text, "Tuesday notes");
}

TEST_F(IslandMeetingNotesTabModelTest, ThreadsAreGroupedOncePerChangeHoweverOftenTheyAreRead) {
    std::vector<AssistantAnswer> many;
    for (int index = 0; index < 200; ++index)
        many.push_back(writeUp("Notes " + std::to_string(index)));
    showAnswers(many);
    const std::size_t before = tab.threadBuildsForTest();
    for (int read = 0; read < 100; ++read) {
        tab.answers();
        tab.counterText();
        tab.byline();
    }
    meetings->answers.set(meetings->answers.get());  // the same answers again
    EXPECT_EQ(tab.threadBuildsForTest(), before);
}

}  // namespace
}  // namespace korvane
