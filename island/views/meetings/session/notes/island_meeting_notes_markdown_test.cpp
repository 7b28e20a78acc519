// A stored meeting's notes from opening to a Markdown file: the meeting is opened from a real
// session store in a temporary folder, its notes are written by a remote engine served on
// loopback, edited by hand, copied and saved through the file chooser; the bytes on disk are
// checked line by line.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/answer_engines.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "core/format/clock_time_text.h"
#include "core/testing/event_deadline.h"
#include "core/testing/icu_defaults.h"
#include "core/testing/temp_folder.h"
#include "island/meetings/session/island_meeting_notes_writer.h"
#include "island/views/meetings/session/notes/island_meeting_notes_tab_model.h"
#include "island/views/meetings/session/notes/island_meeting_output_chooser_model.h"
#include "meetings/page/island_meetings_navigation.h"
#include "platform/linux/files/file_chooser_qml.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/testing/file_chooser_user.h"
#include "platform/testing/gui_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class IslandMeetingNotesMarkdownTest : public testing::AssistantCoordinatorFixture {
protected:
    IslandMeetingNotesMarkdownTest() {
        navigation.editor.connect(mainQueue,
                                  islandMeetingNotesWriter(*meetings, *sessions, mainQueue));
    }

    // Runs the main queue on real time, the server being real, until meeting notes are free.
    void waitForWriteUp() {
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (meetings->answering.get().contains(AssistantMode::meetingNotes) &&
               std::chrono::steady_clock::now() < deadline) {
            if (mainQueue.runPending() == 0)
                std::this_thread::sleep_for(2ms);
        }
        while (mainQueue.runPending() > 0) {
        }
    }

    testing::ScopedIcuDefaults icu{"en_US", "Europe/Berlin"};
    testing::LoopbackRemoteModel remote{settings, mainQueue};
    // The meeting engine is the remote model, set before the coordinator is made.
    bool engineInstalled = (settings.assistantMeetingEngineID.set(remote.engineID()),
                            makeEngine = remote.engineMaker(), true);
    std::unique_ptr<AssistantCoordinator> meetings = make(AssistantCoordinatorKind::meetings);
    IslandMeetingsNavigation navigation;
    platform::PasteboardSim pasteboard;
    platform::FileChooserSim fileChooser;
    IslandMeetingNotesTabModel tab{
        {*meetings, settings, navigation, *sessions, mainQueue, pasteboard, fileChooser}};
    IslandMeetingOutputChooserModel& chooser =
        *qobject_cast<IslandMeetingOutputChooserModel*>(tab.chooser());
    testing::TempFolder saved;
};

TEST_F(IslandMeetingNotesMarkdownTest, AStoredMeetingsNotesAreWrittenEditedCopiedAndSaved) {
    // Spoken from 00:30 to 01:15 in Berlin on 5 March, which is still 4 March in UTC.
    AssistantSessionRecord stored;
    stored.id = Uuid::random();
    stored.mode = AssistantMode::meetingNotes;
    stored.startedAt = at("2026-03-04T23:30:00Z");
    stored.endedAt = at("2026-03-05T00:15:00Z");
    stored.lines = {
        {AssistantSessionLine::Kind::them, "Can we ship the onboarding on Friday?",
         at("2026-03-04T23:30:00Z"), std::nullopt},
        {AssistantSessionLine::Kind::you, "Yes, and Ann prepares the checklist.",
         at("2026-03-05T00:15:00Z"), std::nullopt},
    };
    AssistantMeetingSetup setup;
    setup.notesFormat = AssistantNotesFormat::meeting;
    setup.guests = {"Ann", "Bob"};
    stored.meetingSetup = setup;
    ASSERT_TRUE(sessions->upsert(stored));
    meetings->openSession(*sessions->session(stored.id));
    while (mainQueue.runPending() > 0) {
    }
    ASSERT_EQ(meetings->activeSessionID.get(), std::optional<Uuid>(stored.id));
    EXPECT_EQ(tab.content(), IslandMeetingNotesTabModel::Content::Empty);

    remote.script({{.body = testing::choiceReply("## Decisions\n- Ship on Friday")}});
    navigation.choosingOutput.set(true);
    ASSERT_TRUE(chooser.rowsEnabled());
    chooser.choose(0);
    waitForWriteUp();
    ASSERT_EQ(remote.requestCount(), 1u);
    EXPECT_NE(remote.userMessage(0).find("Can we ship the onboarding on Friday?"),
              std::string::npos);
    ASSERT_EQ(tab.content(), IslandMeetingNotesTabModel::Content::Thread);
    ASSERT_EQ(tab.shownAnswer()->text, "## Decisions\n- Ship on Friday");

    tab.beginEditing();
    tab.setEditorText(QStringLiteral("## Decisions\n- Ship on Friday\n- Ann owns the checklist"));
    mainQueue.advanceBy(700ms);
    EXPECT_TRUE(tab.shownAnswer()->isEdited());
    tab.finishEditing();

    tab.copyShownAnswer();
    EXPECT_EQ(pasteboard.text(), std::optional<std::string>(
                                     "## Decisions\n- Ship on Friday\n- Ann owns the checklist"));

    tab.saveShownAnswer();
    ASSERT_TRUE(fileChooser.isOpen());
    EXPECT_EQ(fileChooser.requests.back().suggestedName, "2026-03-04 Notes.md");
    const std::filesystem::path target = saved.path() / "2026-03-04 Notes.md";
    fileChooser.answer({target});

    std::ifstream file(target, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string model = tab.shownAnswer()->model;
    const std::string expected =
        "# Notes — March 5, 2026\n"
        "\n"
        "**Recorded**: " +
        shortTimeText(at("2026-03-04T23:30:00Z"), {}) + "–" +
        shortTimeText(at("2026-03-05T00:15:00Z"), {}) +
        "\n"
        "**Participants**: Ann, Bob\n"
        "**Written by**: " +
        model +
        " — edited by hand\n"
        "\n"
        "## Decisions\n- Ship on Friday\n- Ann owns the checklist";
    EXPECT_EQ(bytes.str(), expected);
    EXPECT_EQ(shortTimeText(at("2026-03-04T23:30:00Z"), {}).substr(0, 5), "12:30");
    EXPECT_EQ(model, meetings->engineName(AssistantMode::meetingNotes));

    // The edit is in the stored session too.
    EXPECT_EQ(sessions->session(stored.id)->answers.back().text,
              "## Decisions\n- Ship on Friday\n- Ann owns the checklist");
}

// The program's own chooser window on a private X server: the path confirmed there gets the
// document.
TEST_F(IslandMeetingNotesMarkdownTest, SavingThroughTheChooserWindowWritesWhereItWasConfirmed) {
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay<QApplication>();
    ASSERT_TRUE(problem.empty()) << problem;
    platform::FileChooserQml windows(platform::testing::fileChooserEngine);
    IslandMeetingNotesTabModel windowed{
        {*meetings, settings, navigation, *sessions, mainQueue, pasteboard, windows}};
    AssistantAnswer notes;
    notes.text = "## Decisions\n- Ship on Friday";
    notes.model = "qwen";
    notes.meetingOutput = AssistantMeetingOutput::notes;
    AssistantConversation shown = meetings->currentConversation();
    shown.answers = {notes};
    meetings->showConversation(shown);

    windowed.saveShownAnswer();
    QQuickView* window = platform::testing::shownFileChooser();
    ASSERT_NE(window, nullptr);
    const std::filesystem::path target = saved.path() / "Friday notes.md";
    ASSERT_TRUE(platform::testing::pickInFileChooser(*window, {target}));
    platform::testing::processEventsUntil([&] { return std::filesystem::exists(target); });
    std::ifstream file(target, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), meetings->markdownDocument(notes));
    EXPECT_TRUE(bytes.str().ends_with("\n\n## Decisions\n- Ship on Friday"));
}

}  // namespace
}  // namespace korvane
