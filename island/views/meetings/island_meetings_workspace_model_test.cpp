// The Meetings page's model builds its content again on every change of what it shows and at
// every whole minute while it exists, and leaves no timer behind once the window drops it.

#include "island/views/meetings/island_meetings_workspace_model.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QVariantMap>
#include <chrono>
#include <memory>
#include <optional>

#include "assistant/testing/assistant_coordinator_sim.h"
#include "assistant/testing/capture_fixture.h"
#include "assistant/views/labels/assistant_label_picker_model.h"
#include "island/views/meetings/island_meeting_detail_model.h"
#include "island/views/meetings/island_meeting_details_models.h"
#include "island/views/meetings/island_meetings_list_column_model.h"
#include "island/views/meetings/session/island_meeting_session_panel_model.h"
#include "meetings/page/island_meetings_navigation.h"
#include "meetings/page/island_meetings_workspace.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Placement = IslandMeetingsWindowController::Placement;

class IslandMeetingsWorkspaceModelTest : public testing::CaptureFixture {
protected:
    IslandMeetingsWorkspaceModelTest() {
        ui::testing::testApplication();
        coordinator = make(Kind::meetings);
    }

    std::unique_ptr<IslandMeetingsWorkspaceModel> page(
        Placement placement, std::optional<IslandMeetingSessionPanelSource> panel = std::nullopt) {
        return std::make_unique<IslandMeetingsWorkspaceModel>(
            IslandMeetingsWorkspace{placement,
                                    navigation,
                                    calendar,
                                    *sessions,
                                    glance,
                                    settings,
                                    *coordinator,
                                    {},
                                    [this] { ++closes; }},
            nullptr, mainQueue, std::move(panel));
    }

    IslandMeetingSessionPanelSource panelSource() {
        return {.inputs = {.coordinator = *coordinator, .settings = settings},
                .fileChooser = chooser};
    }

    // Saves a meeting recorded in the shown day's morning.
    Uuid saveMeeting(int hour) {
        AssistantSessionRecord record;
        record.id = Uuid::random();
        record.mode = AssistantMode::meetingNotes;
        record.startedAt = navigation.day.get() + std::chrono::hours(hour);
        record.endedAt = record.startedAt + 30min;
        record.title = "Sync";
        sessions->upsert(record);
        return record.id;
    }

    std::unique_ptr<AssistantCoordinator> coordinator;
    platform::FileChooserSim chooser;
    IslandMeetingsNavigation navigation;
    testing::IslandAssistantGlanceSim glance;
    int closes = 0;
};

TEST_F(IslandMeetingsWorkspaceModelTest, EveryChangeOfWhatThePageShowsBuildsItAgain) {
    const auto model = page(Placement::island);
    QSignalSpy rebuilt(model.get(), &IslandMeetingsWorkspaceModel::contentChanged);
    navigation.showsHistory.set(true);
    navigation.recordingIndex.set(2);
    calendar.generation.set(calendar.generation.get() + 1);
    glance.writingUp.set(Uuid::random());
    settings.calendarEnabled.set(!settings.calendarEnabled.get());
    AssistantSessionRecord record;
    record.id = Uuid::random();
    record.mode = AssistantMode::meetingNotes;
    sessions->upsert(record);
    EXPECT_GE(rebuilt.count(), 6);
    EXPECT_EQ(model->revision(), rebuilt.count());
}

TEST_F(IslandMeetingsWorkspaceModelTest, ThePageMovesOnAtEveryWholeMinuteOnlyWhileItIsOpen) {
    const std::size_t timersBefore = mainQueue.pendingTimerCount();
    auto model = page(Placement::standalone);
    EXPECT_EQ(mainQueue.pendingTimerCount(), timersBefore + 1);
    const WallTime opened = model->now();
    const auto untilMinute = std::chrono::floor<std::chrono::minutes>(opened) + 1min - opened;
    mainQueue.advanceBy(std::chrono::duration_cast<Duration>(untilMinute));
    EXPECT_EQ(model->revision(), 1);
    EXPECT_EQ(model->now(), std::chrono::floor<std::chrono::minutes>(model->now()));
    mainQueue.advanceBy(2min);
    EXPECT_EQ(model->revision(), 3);

    model.reset();
    EXPECT_EQ(mainQueue.pendingTimerCount(), timersBefore) << "a closed page wakes nothing";
}

TEST_F(IslandMeetingsWorkspaceModelTest, OnlyTheStandalonePageHasAWindowToClose) {
    const auto island = page(Placement::island);
    const auto standalone = page(Placement::standalone);
    EXPECT_FALSE(island->standalone());
    EXPECT_TRUE(standalone->standalone());
    standalone->close();
    EXPECT_EQ(closes, 1);
}

TEST_F(IslandMeetingsWorkspaceModelTest, TheDetailColumnFollowsTheChosenRowAndTheHistory) {
    const auto model = page(Placement::island);
    IslandMeetingDetailModel& detail = *model->detail();
    EXPECT_EQ(detail.kind(), IslandMeetingDetailModel::Empty);
    EXPECT_NE(qobject_cast<IslandMeetingsEmptyDetailModel*>(detail.content()), nullptr);

    saveMeeting(9);
    EXPECT_EQ(detail.kind(), IslandMeetingDetailModel::Session);
    EXPECT_EQ(detail.content(), nullptr) << "no session panel without its source";

    navigation.select("no such row");
    EXPECT_EQ(detail.kind(), IslandMeetingDetailModel::Session)
        << "an unknown choice falls back to the default row";
    navigation.showsHistory.set(true);
    EXPECT_EQ(detail.kind(), IslandMeetingDetailModel::Session);
}

// While the Meeting History shows, the list column marks no row of the day as selected; back in
// the day's list the row is selected again.
TEST_F(IslandMeetingsWorkspaceModelTest, TheHistoryShowsNoSelectedRow) {
    const auto model = page(Placement::island, panelSource());
    IslandMeetingsListColumnModel& list = *model->listColumn();
    saveMeeting(9);
    saveMeeting(11);
    const QString chosen = list.selectedRowID();
    ASSERT_FALSE(chosen.isEmpty()) << "the day's list selects its default row";

    navigation.showsHistory.set(true);
    EXPECT_EQ(list.selectedRowID(), QString());
    navigation.showsHistory.set(false);
    EXPECT_EQ(list.selectedRowID(), chosen);
}

TEST_F(IslandMeetingsWorkspaceModelTest, TheSessionPanelStaysWhileItShowsTheSameRecording) {
    saveMeeting(9);
    const auto model = page(Placement::standalone, panelSource());
    IslandMeetingDetailModel& detail = *model->detail();
    auto* panel = qobject_cast<IslandMeetingSessionPanelModel*>(detail.content());
    ASSERT_NE(panel, nullptr);
    QSignalSpy replaced(&detail, &IslandMeetingDetailModel::contentChanged);
    mainQueue.advanceBy(2min);
    glance.writingUp.set(Uuid::random());
    EXPECT_EQ(detail.content(), panel);
    EXPECT_EQ(replaced.count(), 0);

    navigation.showsHistory.set(true);
    EXPECT_EQ(replaced.count(), 1) << "the history shows the panel without a recording";
    EXPECT_NE(detail.content(), panel);
}

TEST_F(IslandMeetingsWorkspaceModelTest, AClickAwayFromAPointedMeetingRedrawsTheListOnce) {
    const Uuid pointed = saveMeeting(9);
    saveMeeting(11);
    const auto model = page(Placement::island, panelSource());
    IslandMeetingsListColumnModel& column = *model->listColumn();
    navigation.show(IslandMeetingFocus{pointed}, navigation.day.get());
    const QList<IslandMeetingsListRow> rows = column.rows();
    ASSERT_EQ(rows.size(), 2);
    const QString other = rows[0].selected ? rows[1].id : rows[0].id;
    QSignalSpy rowsTold(&column, &IslandMeetingsListColumnModel::rowsChanged);

    // The click sets the choice and drops the focus: two changes of the navigation, one redraw.
    navigation.select(other.toStdString());
    EXPECT_EQ(column.selectedRowID(), other);
    EXPECT_EQ(rowsTold.count(), 1);

    // A whole minute later the rows read as before.
    mainQueue.advanceBy(1min);
    EXPECT_EQ(rowsTold.count(), 1);
}

// A refused connection leaves the day list's Connect Calendar in place: the list says where the
// calendars go, where before the press changed nothing that the user could see.
TEST_F(IslandMeetingsWorkspaceModelTest, ARefusedConnectionSaysWhereTheCalendarsGo) {
    const auto model = page(Placement::island, panelSource());
    IslandMeetingsListColumnModel& column = *model->listColumn();
    ASSERT_FALSE(column.isCalendarConnected());
    EXPECT_EQ(column.connectNote(), "") << "nothing was refused yet";
    QSignalSpy rowsTold(&column, &IslandMeetingsListColumnModel::rowsChanged);

    calendar.authorization.set(CalendarAccess::Authorization::denied);
    EXPECT_EQ(rowsTold.count(), 1);
    EXPECT_EQ(column.connectNote(),
              "No calendar folder was found in ~/.local/share/calendars. Keep your "
              "calendars there with a sync tool such as vdirsyncer, then connect again.");
    calendar.authorization.set(CalendarAccess::Authorization::granted);
    EXPECT_TRUE(column.isCalendarConnected());
    EXPECT_EQ(column.connectNote(), "");
}

// The label picker lies over the page while the navigation names a target: the sidebar's and the
// session panel's label edits set it, and every way of closing the card clears it.
TEST_F(IslandMeetingsWorkspaceModelTest, TheLabelPickerFollowsTheNavigationsTarget) {
    const Uuid first = saveMeeting(9);
    const Uuid second = saveMeeting(11);
    const auto model = page(Placement::island, panelSource());
    EXPECT_EQ(model->labelPicker(), nullptr);
    QSignalSpy changed(model.get(), &IslandMeetingsWorkspaceModel::labelPickerChanged);

    navigation.labelPickerTarget.set(AssistantLabelTarget::session(first));
    QPointer<AssistantLabelPickerModel> card = model->labelPicker();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(changed.count(), 1);
    navigation.labelPickerTarget.set(AssistantLabelTarget::session(first));
    EXPECT_EQ(model->labelPicker(), card) << "the same target keeps its card";

    navigation.labelPickerTarget.set(AssistantLabelTarget::sessions({first, second}));
    ASSERT_NE(model->labelPicker(), nullptr);
    EXPECT_NE(model->labelPicker(), card) << "another target gets a card of its own";

    card = model->labelPicker();
    card->close();
    EXPECT_EQ(navigation.labelPickerTarget.get(), std::nullopt);
    EXPECT_EQ(model->labelPicker(), nullptr);

    navigation.labelPickerTarget.set(AssistantLabelTarget::session(first));
    model->closeLabelPicker();  // a tap on the backdrop
    EXPECT_EQ(navigation.labelPickerTarget.get(), std::nullopt);
    EXPECT_EQ(model->labelPicker(), nullptr);

    navigation.labelPickerTarget.set(AssistantLabelTarget::session(first));
    navigation.editor.begin(Uuid::random(), "Notes");
    EXPECT_TRUE(navigation.handleEscape());
    EXPECT_EQ(model->labelPicker(), nullptr) << "Escape closes the picker first";
}

TEST_F(IslandMeetingsWorkspaceModelTest, ThePickerFilesTheTargetThroughTheStore) {
    const Uuid first = saveMeeting(9);
    const Uuid second = saveMeeting(11);
    const auto model = page(Placement::standalone, panelSource());
    navigation.labelPickerTarget.set(AssistantLabelTarget::sessions({first, second}));
    AssistantLabelPickerModel* card = model->labelPicker();
    ASSERT_NE(card, nullptr);
    card->setQuery(QStringLiteral("  Acme   launch "));
    card->submit();
    for (const Uuid& id : {first, second})
        EXPECT_EQ(sessions->session(id)->labels,
                  std::optional(std::vector<std::string>{"Acme launch"}));

    card->toggle(QStringLiteral("Acme launch"));
    EXPECT_EQ(sessions->session(first)->labels.value_or(std::vector<std::string>{}),
              std::vector<std::string>{})
        << "a second press takes it off";
}

TEST_F(IslandMeetingsWorkspaceModelTest, WithoutTheMeetingsCoordinatorThereIsNoPicker) {
    const Uuid first = saveMeeting(9);
    const auto model = page(Placement::island);
    navigation.labelPickerTarget.set(AssistantLabelTarget::session(first));
    EXPECT_EQ(model->labelPicker(), nullptr);
}

}  // namespace
}  // namespace korvane
