// The meeting session panel over a meetings coordinator that captures through the audio and
// speech sims, a real session store in a temporary folder and the manual main queue: the deferred
// open of its target, the automatic tab choice, the reset of the reading state on a session
// switch, the notice of a recording that started by itself, and the keyboard layer.

#include "island/views/meetings/session/island_meeting_session_panel_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "assistant/testing/assistant_coordinator_sim.h"
#include "assistant/testing/capture_fixture.h"
#include "assistant/views/panel/assistant_panel_shortcut_row.h"
#include "island/actions/island_page_actions.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "island/views/meetings/session/island_meeting_session_header_model.h"
#include "island/views/meetings/session/island_meeting_session_panel.h"
#include "island/views/meetings/session/island_meeting_session_panel_factory.h"
#include "island/views/meetings/session/island_meeting_tab_bar_model.h"
#include "meetings/page/island_meetings_workspace.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using Action = AssistantPanelAction;

class IslandMeetingSessionPanelTest : public testing::CaptureFixture {
protected:
    IslandMeetingSessionPanelTest() {
        ui::testing::testApplication();
        coordinator = makeCapturing(Kind::meetings);
        activeChanges =
            coordinator->activeSessionID.subscribe([this](const auto&) { ++activeSessionChanges; });
    }

    std::unique_ptr<IslandMeetingSessionPanelModel> panel(
        std::optional<IslandMeetingSessionTarget> target, bool startedByItself = false) {
        return std::make_unique<IslandMeetingSessionPanelModel>(
            IslandMeetingSessionInputs{.coordinator = *coordinator,
                                       .settings = settings,
                                       .screens = &screens,
                                       .pasteboard = &pasteboard},
            navigation,
            IslandMeetingSessionHost{
                .sessions = *sessions,
                .mainQueue = mainQueue,
                .target = std::move(target),
                .startedByItself = startedByItself,
                .openCalendarSettings = [this] { ++calendarSettingsOpened; },
                .openLabelPicker = [this] { ++labelPickers; },
            });
    }

    Uuid storedSession(std::string title) {
        AssistantSessionRecord record;
        record.id = Uuid::random();
        record.mode = AssistantMode::meetingNotes;
        record.title = std::move(title);
        sessions->upsert(record);
        return record.id;
    }

    void addLine(std::string text) {
        std::vector<AssistantUtterance> lines = coordinator->utterances.get();
        lines.push_back(
            AssistantUtterance::spoken(Speaker::them, std::move(text), mainQueue.now()));
        coordinator->utterances.set(std::move(lines));
    }

    static AssistantAnswer answer(std::string text, std::optional<Uuid> thread = std::nullopt) {
        AssistantAnswer made;
        made.text = std::move(text);
        made.threadID = thread;
        return made;
    }

    // Three threads: the second holds two answers.
    void threeThreads() {
        const AssistantAnswer first = answer("First notes.");
        const AssistantAnswer second = answer("Second notes.");
        coordinator->answers.set(
            {first, second, answer("Second, shorter.", second.id), answer("Third notes.")});
    }

    void perform(IslandMeetingSessionPanelModel& model, Action action) {
        model.perform(QString::fromStdString(std::string(rawValue(action))));
    }

    std::unique_ptr<AssistantCoordinator> coordinator;
    IslandMeetingsNavigation navigation;
    platform::ScreensSim screens;
    platform::PasteboardSim pasteboard;
    Subscription activeChanges;
    int activeSessionChanges = 0;
    int calendarSettingsOpened = 0;
    int labelPickers = 0;
};

TEST_F(IslandMeetingSessionPanelTest, WithoutATargetOrWithTheOpenedOneTheContentShowsAtOnce) {
    const auto none = panel(std::nullopt);
    EXPECT_TRUE(none->showsContent());
    const Uuid id = storedSession("Standup");
    navigation.openedSessionTarget = IslandMeetingSessionTarget::stored(id);
    const auto opened = panel(IslandMeetingSessionTarget::stored(id));
    EXPECT_TRUE(opened->showsContent());
    mainQueue.runPending();
    EXPECT_EQ(activeSessionChanges, 0) << "nothing was opened";
    EXPECT_EQ(coordinator->activeSessionID.get(), std::nullopt);
}

TEST_F(IslandMeetingSessionPanelTest, AnotherStoredSessionShowsThePlaceholderUntilItsOneOpen) {
    const Uuid first = storedSession("Planning");
    const Uuid second = storedSession("Retro");
    const auto model = panel(IslandMeetingSessionTarget::stored(first));
    EXPECT_FALSE(model->showsContent()) << "the placeholder, until the next turn";
    EXPECT_EQ(activeSessionChanges, 0);
    mainQueue.runPending();
    EXPECT_TRUE(model->showsContent());
    EXPECT_EQ(coordinator->activeSessionID.get(), first);

    QSignalSpy shows(model.get(), &IslandMeetingSessionPanelModel::showsContentChanged);
    const int before = activeSessionChanges;
    model->setTarget(IslandMeetingSessionTarget::stored(second));
    EXPECT_FALSE(model->showsContent());
    EXPECT_EQ(coordinator->activeSessionID.get(), first);
    mainQueue.runPending();
    EXPECT_TRUE(model->showsContent());
    EXPECT_EQ(coordinator->activeSessionID.get(), second);
    EXPECT_EQ(activeSessionChanges - before, 1) << "exactly one open";
    EXPECT_EQ(shows.count(), 2);

    // A session the store no longer has is still marked opened; the panel shows what the
    // coordinator shows.
    const Uuid gone = Uuid::random();
    model->setTarget(IslandMeetingSessionTarget::stored(gone));
    mainQueue.runPending();
    EXPECT_TRUE(model->showsContent());
    EXPECT_EQ(navigation.openedSessionTarget, IslandMeetingSessionTarget::stored(gone));
    EXPECT_EQ(coordinator->activeSessionID.get(), second);
}

TEST_F(IslandMeetingSessionPanelTest, TheCaptureTargetResumesAParkedCaptureAndElseOpensNothing) {
    const auto model = panel(IslandMeetingSessionTarget::capture());
    mainQueue.runPending();
    EXPECT_TRUE(model->showsContent()) << "nothing captured: the coordinator's conversation";
    EXPECT_FALSE(coordinator->isCapturing());

    coordinator->startCapture();
    run();
    addLine("The recording.");
    coordinator->openSession(*sessions->session(storedSession("Older")));
    run();
    ASSERT_TRUE(coordinator->parkedCaptureModes.get().contains(AssistantMode::meetingNotes));
    navigation.openedSessionTarget.reset();
    const auto again = panel(IslandMeetingSessionTarget::capture());
    mainQueue.runPending();
    run();
    EXPECT_TRUE(coordinator->isCapturing());
    EXPECT_EQ(coordinator->utterances.get().back().text, "The recording.");
}

TEST_F(IslandMeetingSessionPanelTest, TheTabFollowsTheCaptureUnlessSetupOrAHandPickHoldsIt) {
    const auto model = panel(std::nullopt);
    mainQueue.runPending();
    EXPECT_EQ(model->tab(), IslandMeetingSessionPanelModel::Notes);

    // A capture without answers: Transcript.
    coordinator->startCapture();
    run();
    EXPECT_EQ(model->tab(), IslandMeetingSessionPanelModel::Transcript);
    // Answers arrive and the capture stops: Notes.
    addLine("Let's ship.");
    coordinator->answers.set({answer("Ship it.")});
    coordinator->stopCapture(AssistantMode::meetingNotes);
    run();
    EXPECT_EQ(model->tab(), IslandMeetingSessionPanelModel::Notes);

    // Transcript by hand while not capturing in a session with answers stays.
    model->tabBar()->choose(1);
    model->chooseTab();
    EXPECT_EQ(model->tab(), IslandMeetingSessionPanelModel::Transcript);

    // Setup is never left by itself, and the new pair is stored meanwhile.
    model->tabBar()->choose(2);
    coordinator->startCapture();
    run();
    EXPECT_EQ(model->tab(), IslandMeetingSessionPanelModel::Setup);
    EXPECT_EQ(navigation.tabChosenFor,
              (IslandMeetingTabChoice{coordinator->activeSessionID.get(), true}));
    // A capture starting in a session that has answers leaves the tab alone.
    coordinator->stopCapture(AssistantMode::meetingNotes);
    run();
    model->tabBar()->choose(0);
    coordinator->startCapture();
    run();
    EXPECT_EQ(model->tab(), IslandMeetingSessionPanelModel::Notes);
}

TEST_F(IslandMeetingSessionPanelTest, ASessionSwitchSavesThePendingEditAndStartsTheReadingAfresh) {
    const auto model = panel(std::nullopt);
    mainQueue.runPending();
    int saves = 0;
    IslandMeetingNotesWriter writer;
    writer.editAnswer = [&saves](auto, Uuid, std::string) { ++saves; };
    navigation.editor.connect(mainQueue, writer);
    navigation.editor.begin(Uuid::random(), "Notes");
    navigation.browsedThread.set(1);
    navigation.followUp.set("And the budget?");
    navigation.choosingOutput.set(true);

    coordinator->openSession(*sessions->session(storedSession("Budget review")));
    EXPECT_EQ(saves, 0) << "on the next turn, never inside the change";
    mainQueue.runPending();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(navigation.editor.isEditing());
    EXPECT_EQ(navigation.browsedThread.get(), std::nullopt);
    EXPECT_EQ(navigation.followUp.get(), "");
    EXPECT_FALSE(navigation.choosingOutput.get());
}

TEST_F(IslandMeetingSessionPanelTest, TheStartedByItselfNoticeShowsOnlyWhileCapturing) {
    const auto model = panel(std::nullopt, true);
    EXPECT_FALSE(model->showsStartedByItself());
    coordinator->startCapture();
    run();
    EXPECT_TRUE(model->showsStartedByItself());
    model->openCalendarSettings();
    EXPECT_EQ(calendarSettingsOpened, 1);
    model->setStartedByItself(false);
    EXPECT_FALSE(model->showsStartedByItself());
    model->setStartedByItself(true);
    coordinator->stopCapture(AssistantMode::meetingNotes);
    run();
    EXPECT_FALSE(model->showsStartedByItself());
}

TEST_F(IslandMeetingSessionPanelTest, TheLayerListsElevenActionsWithTheirKeyLabels) {
    const auto model = panel(std::nullopt);
    const QList<AssistantPanelShortcutRow> entries = model->shortcuts();
    ASSERT_EQ(entries.size(), 11);
    const auto entry = [&](int index) { return entries[index]; };
    EXPECT_EQ(entry(0).action, "answer");
    EXPECT_EQ(entry(1).action, "listen");
    EXPECT_EQ(entry(10).action, "resetTextSize");
    EXPECT_FALSE(entry(1).sequence.isEmpty());
    EXPECT_FALSE(entry(0).enabled) << "nothing to write up";
    EXPECT_FALSE(entry(5).enabled) << "no answer to copy";
}

TEST_F(IslandMeetingSessionPanelTest, TextSizeStepsStayWithinTheirBounds) {
    const auto model = panel(std::nullopt);
    settings.assistantAnswerTextSize.set(22);
    perform(*model, Action::biggerText);
    EXPECT_EQ(settings.assistantAnswerTextSize.get(), 22);
    settings.assistantAnswerTextSize.set(11);
    perform(*model, Action::smallerText);
    EXPECT_EQ(settings.assistantAnswerTextSize.get(), 11);
    perform(*model, Action::biggerText);
    EXPECT_EQ(settings.assistantAnswerTextSize.get(), 12);
    perform(*model, Action::resetTextSize);
    EXPECT_EQ(settings.assistantAnswerTextSize.get(), 13);
}

TEST_F(IslandMeetingSessionPanelTest, PreviousAndNextStepThroughTheThreadsAndFollowTheNewest) {
    const auto model = panel(std::nullopt);
    coordinator->answers.set({answer("Only.")});
    perform(*model, Action::previousAnswer);
    perform(*model, Action::nextAnswer);
    EXPECT_EQ(navigation.browsedThread.get(), std::nullopt) << "one thread: nothing to step";

    threeThreads();
    perform(*model, Action::previousAnswer);
    EXPECT_EQ(navigation.browsedThread.get(), 1);
    perform(*model, Action::nextAnswer);
    EXPECT_EQ(navigation.browsedThread.get(), std::nullopt) << "the newest is followed again";
    navigation.browsedThread.set(0);
    perform(*model, Action::previousAnswer);
    EXPECT_EQ(navigation.browsedThread.get(), 0);
    navigation.browsedThread.set(9);
    EXPECT_EQ(shownThreadIndex(*coordinator, navigation), 2) << "clamped to the newest";
}

TEST_F(IslandMeetingSessionPanelTest, CopyAnswerCopiesTheShownThreadsLastAnswerAfterTheEdit) {
    const auto model = panel(std::nullopt);
    perform(*model, Action::copyAnswer);
    EXPECT_EQ(pasteboard.changeCount(), 0) << "no threads";

    threeThreads();
    navigation.browsedThread.set(1);
    int saves = 0;
    IslandMeetingNotesWriter writer;
    writer.editAnswer = [&saves](auto, Uuid, std::string) { ++saves; };
    navigation.editor.connect(mainQueue, writer);
    navigation.editor.begin(Uuid::random(), "Notes");
    perform(*model, Action::copyAnswer);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(pasteboard.text(), "Second, shorter.");

    // An answer without text leaves the clipboard as it was, as the copy button does.
    const std::int64_t count = pasteboard.changeCount();
    coordinator->answers.set({answer("")});
    navigation.browsedThread.set(std::nullopt);
    perform(*model, Action::copyAnswer);
    EXPECT_EQ(pasteboard.changeCount(), count);
    EXPECT_EQ(pasteboard.text(), "Second, shorter.");
}

TEST_F(IslandMeetingSessionPanelTest, ListenRecordsStopsOrGoesBackAndAnswerWritesTheOutput) {
    const auto model = panel(std::nullopt);
    perform(*model, Action::listen);
    run();
    EXPECT_TRUE(coordinator->isCapturing());
    perform(*model, Action::listen);
    run();
    EXPECT_FALSE(coordinator->isCapturing());

    addLine("We agreed on the twelfth.");
    coordinator->setMeetingOutput(AssistantMeetingOutput::chapters);
    perform(*model, Action::answer);
    EXPECT_TRUE(coordinator->answering.get().contains(AssistantMode::meetingNotes));
    EXPECT_FALSE(model->shortcuts()[0].enabled) << "disabled while the mode answers";

    perform(*model, Action::labelSession);
    EXPECT_EQ(labelPickers, 1);
    perform(*model, Action::newConversation);
    EXPECT_TRUE(coordinator->utterances.get().empty());
}

TEST_F(IslandMeetingSessionPanelTest, TheWorkspacesPanelSendsOnlyOpenCalendarSettingsForSettings) {
    std::vector<IslandMeetingAction> sent;
    std::vector<SettingsDestination> destinations;
    testing::IslandAssistantGlanceSim glance;
    const IslandMeetingsWorkspace workspace{
        .placement = IslandMeetingsWindowController::Placement::standalone,
        .navigation = navigation,
        .calendar = calendar,
        .sessions = *sessions,
        .glance = glance,
        .settings = settings,
        .coordinator = *coordinator,
        .actions = {
            .meeting = [&](const IslandMeetingAction& action) { sent.push_back(action); },
            .openSettingsAt =
                [&](SettingsDestination destination) { destinations.push_back(destination); }},
        .onClose = [] {},
    };
    const Uuid id = storedSession("Design review");
    platform::FileChooserSim chooser;
    Observable<std::optional<AssistantLabelTarget>> labelPickerTarget;
    const auto model = makeIslandMeetingSessionPanel(
        workspace, {.coordinator = *coordinator, .settings = settings, .pasteboard = &pasteboard},
        {.mainQueue = mainQueue, .fileChooser = chooser, .labelPickerTarget = labelPickerTarget},
        IslandMeetingSessionTarget::stored(id), true);
    mainQueue.runPending();
    EXPECT_EQ(coordinator->activeSessionID.get(), id);
    model->openCalendarSettings();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, IslandMeetingAction::Kind::openCalendarSettings);
    EXPECT_TRUE(destinations.empty());

    // The workspace's panel has all of its parts, and the label shortcut reaches the host's
    // label picker.
    EXPECT_NE(model->header(), nullptr);
    EXPECT_NE(model->notes(), nullptr);
    EXPECT_NE(model->setup(), nullptr);
    EXPECT_NE(model->notesShape(), nullptr);
    EXPECT_EQ(model->header()->parent(), model.get());
    perform(*model, Action::labelSession);
    ASSERT_TRUE(labelPickerTarget.get().has_value());
    EXPECT_EQ(labelPickerTarget.get()->kind, AssistantLabelTarget::Kind::liveConversation);
}

}  // namespace
}  // namespace korvane
