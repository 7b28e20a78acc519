// The meeting session panel's capture control, tab bar and write button over a meetings
// coordinator that captures through the audio and speech sims: the control's four forms and its
// actions, the tabs picked by hand with the pair the automatic choice compares, the Transcript
// tab's dot, and the write button's capsule, tooltip, Stop and chooser toggle.

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>

#include "assistant/testing/capture_fixture.h"
#include "island/meetings/session/island_meeting_session_write_ups.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "island/views/meetings/session/island_meeting_capture_control_model.h"
#include "island/views/meetings/session/island_meeting_tab_bar_model.h"
#include "meetings/page/island_meetings_navigation.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class IslandMeetingCaptureControlTest : public testing::CaptureFixture {
protected:
    IslandMeetingCaptureControlTest() {
        ui::testing::testApplication();
        coordinator = makeCapturing(Kind::meetings);
    }

    void addLine(std::string text) {
        std::vector<AssistantUtterance> lines = coordinator->utterances.get();
        lines.push_back(
            AssistantUtterance::spoken(Speaker::them, std::move(text), mainQueue.now()));
        coordinator->utterances.set(std::move(lines));
    }

    std::unique_ptr<AssistantCoordinator> coordinator;
    IslandMeetingsNavigation navigation;
};

TEST_F(IslandMeetingCaptureControlTest, RecordStopAndTheMicrophoneFollowTheCoordinator) {
    IslandMeetingCaptureControlModel control(*coordinator);
    QSignalSpy changed(&control, &IslandMeetingCaptureControlModel::changed);
    EXPECT_EQ(control.state(), IslandMeetingCaptureControlModel::State::Idle);
    EXPECT_EQ(control.recordTitle(), "Record");
    EXPECT_EQ(control.recordHelp(), "Record the meeting into this session");

    control.record();
    run();
    ASSERT_TRUE(coordinator->isCapturing());
    EXPECT_EQ(control.state(), IslandMeetingCaptureControlModel::State::RecordingHere);
    EXPECT_TRUE(control.showsElapsed());
    EXPECT_EQ(
        control.elapsedSince().toMSecsSinceEpoch(),
        std::chrono::duration_cast<std::chrono::milliseconds>(
            coordinator->captureStartedAt.get().at(AssistantMode::meetingNotes).time_since_epoch())
            .count());
    EXPECT_EQ(control.micSymbol(), "mic.fill");
    EXPECT_EQ(control.micLabel(), "Mic On");
    EXPECT_EQ(control.micHelp(), "Your voice is being transcribed — click to mute");

    control.toggleMicrophone();
    EXPECT_TRUE(coordinator->isMicMuted.get());
    EXPECT_TRUE(control.micMuted());
    EXPECT_EQ(control.micSymbol(), "mic.slash.fill");
    EXPECT_EQ(control.micLabel(), "Mic Off");
    EXPECT_EQ(control.micHelp(), "Your voice isn't being transcribed — click to unmute");
    control.toggleMicrophone();
    EXPECT_FALSE(coordinator->isMicMuted.get());

    addLine("We begin.");
    control.stop();
    run();
    EXPECT_FALSE(coordinator->isCapturing());
    EXPECT_EQ(control.state(), IslandMeetingCaptureControlModel::State::Idle);
    EXPECT_EQ(control.recordTitle(), "Continue Recording");
    EXPECT_EQ(control.recordHelp(),
              "Carry on where this transcript left off — new speech is added to it.");
    EXPECT_GT(changed.count(), 4);
}

TEST_F(IslandMeetingCaptureControlTest, AStartDateMissingLeavesOutOnlyTheElapsedTime) {
    IslandMeetingCaptureControlModel control(*coordinator);
    coordinator->captureModes.set({AssistantMode::meetingNotes});
    coordinator->refreshCaptureIndexes();
    EXPECT_EQ(control.state(), IslandMeetingCaptureControlModel::State::RecordingHere);
    EXPECT_FALSE(control.showsElapsed());
    EXPECT_FALSE(control.elapsedSince().isValid());
}

TEST_F(IslandMeetingCaptureControlTest, ARecordingInAnotherSessionIsReachedAgain) {
    IslandMeetingCaptureControlModel control(*coordinator);
    coordinator->startCapture();
    run();
    ASSERT_TRUE(coordinator->isCapturing());
    addLine("Said while recording.");
    const std::vector<AssistantUtterance> recorded = coordinator->utterances.get();

    // Another saved session opened while the capture runs parks it.
    AssistantSessionRecord older;
    older.id = Uuid::random();
    older.mode = AssistantMode::meetingNotes;
    older.title = "Last week's review";
    sessions->upsert(older);
    coordinator->openSession(older);
    run();
    ASSERT_TRUE(coordinator->parkedCaptureModes.get().contains(AssistantMode::meetingNotes));
    EXPECT_EQ(control.state(), IslandMeetingCaptureControlModel::State::RecordingElsewhere);

    control.goBack();
    run();
    EXPECT_EQ(control.state(), IslandMeetingCaptureControlModel::State::RecordingHere);
    EXPECT_EQ(coordinator->utterances.get(), recorded);

    // A meeting capture while another mode is shown offers nothing.
    coordinator->captureModes.set({AssistantMode::meetingNotes});
    coordinator->mode.set(AssistantMode::liveAnswers);
    coordinator->parkedCaptureModes.set({});
    EXPECT_EQ(control.state(), IslandMeetingCaptureControlModel::State::None);
}

TEST_F(IslandMeetingCaptureControlTest, ATabPickedByHandStoresThePairAndTheDotFollowsTheCapture) {
    IslandMeetingTabBarModel bar(*coordinator, settings, navigation);
    const auto entry = [&](int index) { return bar.tabs()[index]; };
    ASSERT_EQ(bar.tabs().size(), 3);
    EXPECT_EQ(entry(0).title, "Notes");
    EXPECT_EQ(entry(1).title, "Transcript");
    EXPECT_EQ(entry(2).title, "Setup");
    EXPECT_TRUE(entry(0).selected);
    EXPECT_EQ(bar.accessory(), IslandMeetingTabBarModel::Write);

    bar.choose(1);
    EXPECT_EQ(navigation.tab.get(), IslandMeetingTab::transcript);
    EXPECT_EQ(bar.accessory(), IslandMeetingTabBarModel::Transcript);
    EXPECT_TRUE(entry(1).selected);
    ASSERT_TRUE(navigation.tabChosenFor.has_value());
    EXPECT_EQ(*navigation.tabChosenFor,
              (IslandMeetingTabChoice{coordinator->activeSessionID.get(), false}));
    EXPECT_FALSE(entry(1).showsDot);

    QSignalSpy tabs(&bar, &IslandMeetingTabBarModel::tabsChanged);
    coordinator->startCapture();
    run();
    EXPECT_GE(tabs.count(), 1);
    EXPECT_TRUE(entry(1).showsDot);
    EXPECT_FALSE(entry(0).showsDot);
    bar.choose(2);
    EXPECT_EQ(bar.accessory(), IslandMeetingTabBarModel::NoAccessory);
    EXPECT_EQ(navigation.tabChosenFor->recording, true);
    EXPECT_TRUE(entry(1).showsDot) << "whichever tab is selected";
    bar.choose(7);
    EXPECT_EQ(navigation.tab.get(), IslandMeetingTab::setup);

    // QML reads the tabs' fields by name.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("bar"), &bar);
    QQmlExpression fields(engine.rootContext(), nullptr,
                          QStringLiteral("bar.tabs[2].title + '|' + bar.tabs[2].selected + '|' + "
                                         "bar.tabs[1].selected + '|' + bar.tabs[1].showsDot"));
    EXPECT_EQ(fields.evaluate().toString(), QStringLiteral("Setup|true|false|true"));
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();
}

TEST_F(IslandMeetingCaptureControlTest, TheWriteCapsuleNamesTheOutputInForceAndWritesIt) {
    IslandMeetingTabBarModel bar(*coordinator, settings, navigation);
    // Nothing said and not capturing: the capsule cannot start.
    EXPECT_FALSE(bar.writeShowsStop());
    EXPECT_EQ(bar.writeTitle(), "Notes");
    EXPECT_EQ(bar.writeSymbol(), "list.clipboard");
    EXPECT_FALSE(bar.writeEnabled());
    bar.write();
    EXPECT_TRUE(coordinator->answering.get().empty());

    // Without a setup of its own the output comes from the meeting settings.
    settings.assistantMeetingOutput.set(AssistantMeetingOutput::minutes);
    EXPECT_EQ(bar.writeTitle(), "Full Minutes");
    EXPECT_EQ(bar.writeSymbol(), "doc.text");
    coordinator->setMeetingOutput(AssistantMeetingOutput::chapters);
    EXPECT_EQ(bar.writeTitle(), "Chapters");
    EXPECT_EQ(bar.writeSymbol(), "list.bullet.indent");

    addLine("The roadmap is set.");
    EXPECT_TRUE(bar.writeEnabled());
    EXPECT_EQ(bar.writeHelp().toStdString(),
              writeUpHelp(AssistantMeetingOutput::chapters,
                          coordinator->passCount(AssistantMeetingOutput::chapters)));
    EXPECT_EQ(bar.writeHelp().toStdString(), request(AssistantMeetingOutput::chapters))
        << "one pass: the request alone";
}

TEST_F(IslandMeetingCaptureControlTest, TheChevronSavesAPendingEditAndFlipsTheChooser) {
    IslandMeetingTabBarModel bar(*coordinator, settings, navigation);
    int saves = 0;
    IslandMeetingNotesWriter writer;
    writer.editAnswer = [&saves](auto, Uuid, std::string) { ++saves; };
    navigation.editor.connect(mainQueue, writer);
    navigation.editor.begin(Uuid::random(), "Notes");
    bar.toggleChooser();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(navigation.editor.isEditing()) << "the edit is saved and closed";
    EXPECT_TRUE(bar.choosingOutput());
    EXPECT_TRUE(navigation.choosingOutput.get());
    bar.toggleChooser();
    EXPECT_EQ(saves, 1) << "nothing was pending any more";
    EXPECT_FALSE(navigation.choosingOutput.get());
}

}  // namespace
}  // namespace korvane
