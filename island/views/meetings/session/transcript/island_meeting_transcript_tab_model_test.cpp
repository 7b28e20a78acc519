// The meeting session panel's Transcript tab over a meetings coordinator of the coordinator
// fixture: what an empty transcript says, the rows of spoken lines, screenshots and missing
// pictures, one row inserted per new line and no row touched by a live text, Copy Transcript, the
// capture buttons' display, and the removal of the last screenshot of a saved session.

#include "island/views/meetings/session/transcript/island_meeting_transcript_tab_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/views/island_copy_button_model.h"
#include "assistant/views/transcript/assistant_transcript_rows_model.h"
#include "core/format/clock_time_text.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/meetings/session/island_meeting_session_transcript.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using Speaker = AssistantUtterance::Speaker;
using Rows = AssistantTranscriptRowsModel;

class IslandMeetingTranscriptTabTest : public testing::AssistantCoordinatorFixture {
protected:
    IslandMeetingTranscriptTabTest() {
        ui::testing::testApplication();
        // The on-device model refuses screen pictures.
        settings.assistantMeetingEngineID.set("remote:" + Uuid::random().toString());
        screens.setScreens({{{0, 0, 1440, 900}, {0, 0, 1440, 860}},
                            {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1040}}});
        coordinator = make(AssistantCoordinatorKind::meetings);
    }

    IslandMeetingSessionInputs inputs() {
        return {.coordinator = *coordinator,
                .settings = settings,
                .screens = &screens,
                .pasteboard = &pasteboard,
                .copiedTimers = &copiedTimers};
    }

    void addLine(Speaker speaker, std::string text) {
        std::vector<AssistantUtterance> lines = coordinator->utterances.get();
        lines.push_back(AssistantUtterance::spoken(speaker, std::move(text), mainQueue.now()));
        coordinator->utterances.set(std::move(lines));
    }

    AssistantScreenshot picture() {
        return {.id = Uuid::random(),
                .thumbnail = {{40, 20}, platform::PictureCodecSim::picture({40, 20})},
                .source = AssistantScreenshot::Source::screen};
    }

    void capturing(bool on) {
        coordinator->captureModes.set(on ? std::set{AssistantMode::meetingNotes}
                                         : std::set<AssistantMode>{});
        coordinator->refreshCaptureIndexes();
    }

    static QVariant role(IslandMeetingTranscriptTabModel& tab, int row, int role) {
        return tab.rows()->data(tab.rows()->index(row), role);
    }

    platform::ScreensSim screens;
    platform::PasteboardSim pasteboard;
    ManualScheduler copiedTimers;
    std::unique_ptr<AssistantCoordinator> coordinator;
};

TEST_F(IslandMeetingTranscriptTabTest, AnEmptyTranscriptSaysHowToStartByMicrophoneAndCapture) {
    const struct {
        bool muted;
        bool capturing;
        const char* text;
    } cases[] = {
        {false, false, "Start listening to record the meeting here."},
        {false, true, "Listening… the meeting will appear here."},
        {true, false,
         "Start listening to record the meeting. Your own voice is off until you turn on Mic."},
        {true, true,
         "Listening to everyone but you — turn on Mic to include what you say in the notes."},
    };
    IslandMeetingTranscriptTabModel tab(inputs());
    QSignalSpy moved(&tab, &IslandMeetingTranscriptTabModel::emptyStateChanged);
    for (const auto& c : cases) {
        coordinator->setMicMuted(c.muted);
        capturing(c.capturing);
        EXPECT_TRUE(tab.showsEmptyState());
        EXPECT_EQ(tab.emptyText().toStdString(), c.text) << c.muted << c.capturing;
    }
    EXPECT_GE(moved.count(), 3) << "the text is told when it changes";
    EXPECT_FALSE(tab.canCopy());

    // Words being heard leave the empty state, but Copy Transcript waits for a finished line.
    coordinator->themVolatile.set("So the plan");
    EXPECT_FALSE(tab.showsEmptyState());
    EXPECT_EQ(tab.themLiveText(), "So the plan");
    EXPECT_FALSE(tab.canCopy());
    tab.copyTranscript();
    EXPECT_EQ(pasteboard.changeCount(), 0);
}

TEST_F(IslandMeetingTranscriptTabTest, RowsAreSpokenLinesScreenshotsOrMissingPictures) {
    addLine(Speaker::them, "Welcome, everyone.");
    std::vector<AssistantUtterance> lines = coordinator->utterances.get();
    AssistantUtterance both = AssistantUtterance::picture(picture(), mainQueue.now());
    both.isScreenshotPlaceholder = true;  // the picture wins
    lines.push_back(both);
    AssistantUtterance unsaved = AssistantUtterance::spoken(Speaker::you, "", mainQueue.now());
    unsaved.isScreenshotPlaceholder = true;
    lines.push_back(unsaved);
    AssistantUtterance loading = unsaved;
    loading.id = Uuid::random();
    loading.restoredScreenshotID = Uuid::random();
    lines.push_back(loading);
    coordinator->utterances.set(lines);
    coordinator->loadingScreenshotIDs.set({*loading.restoredScreenshotID});

    IslandMeetingTranscriptTabModel tab(inputs());
    ASSERT_EQ(tab.rows()->rowCount(), 4);
    EXPECT_FALSE(tab.showsEmptyState());
    EXPECT_EQ(role(tab, 0, Rows::KindRole).toInt(), Rows::Line);
    EXPECT_EQ(role(tab, 0, Rows::SpeakerLabelRole), "THEM");
    EXPECT_EQ(role(tab, 0, Rows::TimeRole).toString().toStdString(),
              shortTimeText(lines[0].date, {}));
    EXPECT_FALSE(role(tab, 0, Rows::TimeRole).toString().isEmpty());
    EXPECT_EQ(role(tab, 1, Rows::KindRole).toInt(), Rows::Picture);
    EXPECT_EQ(role(tab, 1, Rows::CaptionRole), "Screenshot");
    EXPECT_EQ(role(tab, 2, Rows::KindRole).toInt(), Rows::Placeholder);
    EXPECT_EQ(role(tab, 2, Rows::PlaceholderTitleRole), "Screenshot (not saved)");
    EXPECT_EQ(role(tab, 3, Rows::PlaceholderTitleRole), "Screenshot");

    // The speaker column fits the wider word and is the same for every row.
    EXPECT_GE(IslandMeetingTranscriptTabModel::speakerColumnWidth(), 30);
    EXPECT_EQ(tab.themLabel(), "THEM");
    EXPECT_EQ(tab.youLabel(), "YOU");
    EXPECT_EQ(tab.speakerColour(false).base, PanelColourBase::Accent);
    EXPECT_DOUBLE_EQ(tab.speakerColour(false).opacity, 0.8);
    EXPECT_EQ(tab.speakerColour(true).base, PanelColourBase::White);
}

TEST_F(IslandMeetingTranscriptTabTest, ANewLineInsertsOneRowAndALiveTextTouchesNoRow) {
    addLine(Speaker::them, "First.");
    IslandMeetingTranscriptTabModel tab(inputs());
    QSignalSpy inserted(tab.rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(tab.rows(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(tab.rows(), &QAbstractItemModel::modelReset);
    QSignalSpy last(&tab, &IslandMeetingTranscriptTabModel::lastRowChanged);
    QSignalSpy live(&tab, &IslandMeetingTranscriptTabModel::liveTextMoved);

    coordinator->youVolatile.set("I think");
    coordinator->themVolatile.set("We could");
    EXPECT_EQ(live.count(), 2);
    EXPECT_EQ(tab.youLiveText(), "I think");
    EXPECT_EQ(inserted.count() + changed.count() + reset.count(), 0);
    EXPECT_EQ(last.count(), 0);

    addLine(Speaker::you, "I think we ship.");
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(inserted[0][2].toInt(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(last.count(), 1) << "the list scrolls to the new line";
    EXPECT_TRUE(tab.canCopy());
}

TEST_F(IslandMeetingTranscriptTabTest, CopyTranscriptPutsTheFinishedLinesOnTheClipboard) {
    addLine(Speaker::them, "Shall we start?");
    addLine(Speaker::you, "Yes.");
    coordinator->youVolatile.set("And then");
    IslandMeetingTranscriptTabModel tab(inputs());
    ASSERT_TRUE(tab.canCopy());
    tab.copyTranscript();
    EXPECT_EQ(pasteboard.text(),
              AssistantCoordinator::transcriptText(coordinator->utterances.get()));
    EXPECT_EQ(pasteboard.text()->find("And then"), std::string::npos);

    // The tab's copy button writes the same text there itself and ends its copied look on the
    // inputs' copied timers.
    pasteboard.writeText("something else");
    IslandCopyButtonModel& button = *tab.copyButton();
    EXPECT_TRUE(button.copy(tab.transcriptTextToCopy()));
    EXPECT_EQ(pasteboard.text(),
              AssistantCoordinator::transcriptText(coordinator->utterances.get()));
    EXPECT_TRUE(button.copied());
    copiedTimers.advanceBy(std::chrono::milliseconds(IslandCopyButtonModel::kCopiedMilliseconds));
    EXPECT_FALSE(button.copied());
}

TEST_F(IslandMeetingTranscriptTabTest, TheScreenButtonTakesTheNumberedDisplayElseTheDefaultOne) {
    const auto captureNow = [&](ScreenshotTargetKind kind, std::optional<std::uint32_t> number) {
        captureForMeetingTranscript(*coordinator, kind, &screens, number);
        renderQueue.runAll();
        mainQueue.runPending();
    };
    captureNow(ScreenshotTargetKind::screen, 2);
    ASSERT_EQ(coordinator->utterances.get().size(), 1u);
    EXPECT_TRUE(coordinator->utterances.get()[0].screenshot.has_value());
    EXPECT_EQ(coordinator->statusMessage.get(), std::nullopt);
    ASSERT_EQ(screenGrabber.namedDisplays.size(), 1u);
    EXPECT_EQ(screenGrabber.namedDisplays.back(), (platform::ScreenRect{1440, 0, 1920, 1080}));

    // No number (the meetings window closed or on no display), or one no display has: the
    // display the user works on, the first here.
    for (const std::optional<std::uint32_t> number :
         {std::optional<std::uint32_t>{}, std::optional<std::uint32_t>{7}}) {
        captureNow(ScreenshotTargetKind::screen, number);
        EXPECT_EQ(screenGrabber.namedDisplays.back(), (platform::ScreenRect{0, 0, 1440, 900}));
    }
    EXPECT_EQ(coordinator->utterances.get().size(), 3u);

    screenGrabber.frontWindow = platform::ScreenRect{1500, 100, 400, 300};
    captureNow(ScreenshotTargetKind::frontWindow, std::nullopt);
    EXPECT_EQ(coordinator->utterances.get().size(), 4u);
    EXPECT_EQ(screenGrabber.namedDisplays.size(), 3u) << "the front window names no display";
    EXPECT_EQ(settings.assistantCaptureTarget.get(), ScreenshotTargetKind::screen)
        << "the stored capture target is the assistant panel's own";
}

TEST_F(IslandMeetingTranscriptTabTest, TheToolsCaptureOnceAtATimeWithTheirTooltips) {
    IslandMeetingTranscriptTabModel tab(inputs());
    const QList<IslandCaptureButtonRow> buttons = tab.captureButtons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0].kind, IslandMeetingTranscriptTabModel::CaptureScreen);
    EXPECT_EQ(buttons[0].symbol, "camera.viewfinder");
    EXPECT_EQ(buttons[0].help, "Capture the screen so the assistant can see the task on it");
    EXPECT_EQ(buttons[1].kind, IslandMeetingTranscriptTabModel::CaptureFrontWindow);
    EXPECT_EQ(buttons[1].symbol, "camera.on.rectangle");
    EXPECT_EQ(buttons[1].help,
              "Capture the window in front so the assistant can see the task in it");

    QSignalSpy enabled(&tab, &IslandMeetingTranscriptTabModel::captureEnabledChanged);
    tab.capture(IslandMeetingTranscriptTabModel::CaptureScreen);
    EXPECT_FALSE(tab.captureEnabled());
    tab.capture(IslandMeetingTranscriptTabModel::CaptureScreen);
    renderQueue.runAll();
    mainQueue.runPending();
    EXPECT_EQ(screenGrabber.grabs, 1);
    EXPECT_TRUE(tab.captureEnabled());
    EXPECT_EQ(enabled.count(), 2);
    // No window: the display the user works on, the first, which the grabber holds.
    ASSERT_EQ(coordinator->utterances.get().size(), 1u);
    EXPECT_EQ(tab.windowScreenNumber(), std::nullopt);
}

TEST_F(IslandMeetingTranscriptTabTest, RemovingTheLastScreenshotOfAnEmptySessionDeletesIt) {
    AssistantConversation shown = coordinator->currentConversation();
    shown.utterances.push_back(AssistantUtterance::picture(picture(), mainQueue.now()));
    coordinator->showConversation(shown);
    coordinator->saveConversation(AssistantWorkspace::shown(coordinator->mode.get()));
    mainQueue.runPending();
    const std::optional<Uuid> saved = coordinator->activeSessionID.get();
    ASSERT_TRUE(saved.has_value());
    ASSERT_TRUE(sessions->session(*saved).has_value());

    IslandMeetingTranscriptTabModel tab(inputs());
    QSignalSpy last(&tab, &IslandMeetingTranscriptTabModel::lastRowChanged);
    tab.removeScreenshot(5);  // a row that is not there
    EXPECT_EQ(coordinator->utterances.get().size(), 1u);
    tab.removeScreenshot(0);
    mainQueue.runPending();
    EXPECT_TRUE(coordinator->utterances.get().empty());
    EXPECT_EQ(tab.rows()->rowCount(), 0);
    EXPECT_EQ(last.count(), 1) << "the list becoming empty changes its last line";
    EXPECT_FALSE(sessions->session(*saved).has_value());
    EXPECT_TRUE(tab.showsEmptyState());
}

TEST_F(IslandMeetingTranscriptTabTest, AStoredScreenshotThatCannotBeReadShowsItsMissingPictureRow) {
    AssistantSessionRecord record;
    record.id = Uuid::random();
    record.mode = AssistantMode::meetingNotes;
    record.title = "Design review";
    record.lines = {{AssistantSessionLine::Kind::them, "Look at this.", mainQueue.now(), {}},
                    {AssistantSessionLine::Kind::screenshot, "", mainQueue.now(), Uuid::random()}};
    sessions->upsert(record);
    coordinator->openSession(*sessions->session(record.id));

    IslandMeetingTranscriptTabModel tab(inputs());
    ASSERT_EQ(tab.rows()->rowCount(), 2);
    EXPECT_EQ(role(tab, 1, Rows::KindRole).toInt(), Rows::Placeholder);
    for (int round = 0; round < 4; ++round) {
        decodeQueue.runAll();
        mainQueue.runPending();
    }
    // No picture file for it: the row says so and never shows an empty thumbnail.
    EXPECT_TRUE(coordinator->loadingScreenshotIDs.get().empty());
    EXPECT_EQ(role(tab, 1, Rows::KindRole).toInt(), Rows::Placeholder);
    EXPECT_EQ(role(tab, 1, Rows::PlaceholderTitleRole), "Screenshot (not saved)");
    tab.removeScreenshot(1);
    EXPECT_EQ(tab.rows()->rowCount(), 1) << "the missing picture's row can be removed";
}

}  // namespace
}  // namespace korvane
