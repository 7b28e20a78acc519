#include "island/views/meetings/island_meetings_list_column_model.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QVariantMap>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/views/sidebar/assistant_session_sidebar_model.h"
#include "island/actions/island_page_actions.h"
#include "meetings/page/island_meetings_navigation.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class IslandMeetingsListColumnModelTest : public testing::AssistantCoordinatorFixture {
protected:
    IslandMeetingRow row(std::string id, IslandMeetingRow::Status status, WallTime start) {
        return IslandMeetingRow{.id = std::move(id),
                                .source = IslandMeetingRow::Unscheduled{},
                                .title = "",
                                .start = start,
                                .end = start + 30min,
                                .status = std::move(status)};
    }

    std::unique_ptr<AssistantCoordinator> meetings = make(AssistantCoordinatorKind::meetings);
    IslandMeetingsNavigation navigation;
    std::vector<IslandMeetingAction> sent;
    IslandMeetingsListColumnModel column{{
        .navigation = navigation,
        .coordinator = *meetings,
        .settings = settings,
        .sessions = *sessions,
        .actions = {.meeting =
                        [this](const IslandMeetingAction& action) { sent.push_back(action); },
                    .openSettingsAt = {}},
    }};
};

TEST_F(IslandMeetingsListColumnModelTest, RowsCarryTheirLooksAndTheChosenOne) {
    const WallTime now = mainQueue.now();
    column.setContent({row("a", IslandMeetingRow::Now{}, now - 5min),
                       row("recording", IslandMeetingRow::Recording{now - 1min}, now - 1min)},
                      std::string("recording"), now,
                      IslandMeetingsFacts{.isCalendarConnected = true,
                                          .isRecording = true,
                                          .writingUp = std::nullopt,
                                          .startedByItself = false});
    const QList<IslandMeetingsListRow> rows = column.rows();
    ASSERT_EQ(rows.size(), 2);
    const IslandMeetingsListRow& first = rows[0];
    EXPECT_EQ(first.title, "Untitled meeting");
    EXPECT_EQ(first.statusText, "Now");
    EXPECT_EQ(first.tone, IslandMeetingsListColumnModel::Live);
    EXPECT_EQ(first.mark, IslandMeetingsListColumnModel::LiveDot);
    EXPECT_FALSE(first.selected);
    const IslandMeetingsListRow& second = rows[1];
    EXPECT_TRUE(second.recording);
    EXPECT_EQ(second.recordingSince,
              std::chrono::duration_cast<std::chrono::milliseconds>((now - 1min).time_since_epoch())
                  .count());
    EXPECT_TRUE(second.selected);
    EXPECT_EQ(second.mark, IslandMeetingsListColumnModel::RecordingDot);
    EXPECT_FALSE(column.showsRecordButton()) << "no second capture from here";
    EXPECT_EQ(column.selectedRowID(), "recording");

    // QML reads the rows' fields by name, the tone and the mark as the model's enums, and counts
    // the rows and finds one by its id as the list's scroll does.
    ui::testing::testApplication();
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("column"), &column);
    QQmlExpression fields(engine.rootContext(), nullptr,
                          QStringLiteral("[column.rows.length, column.rows[1].id === 'recording', "
                                         "column.rows[0].title, column.rows[0].tone, "
                                         "column.rows[0].mark, column.rows[1].mark].join('|')"));
    EXPECT_EQ(fields.evaluate().toString(), QStringLiteral("2|true|Untitled meeting|%1|%2|%3")
                                                .arg(IslandMeetingsListColumnModel::Live)
                                                .arg(IslandMeetingsListColumnModel::LiveDot)
                                                .arg(IslandMeetingsListColumnModel::RecordingDot));
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();

    column.selectRow("a");
    EXPECT_EQ(navigation.selection.get(), "a");
}

TEST_F(IslandMeetingsListColumnModelTest, OnlyARedrawThatMovesTheRowsTellsTheList) {
    const WallTime now = mainQueue.now();
    const std::vector<IslandMeetingRow> day = {row("a", IslandMeetingRow::Now{}, now - 5min),
                                               row("b", IslandMeetingRow::Now{}, now - 2min)};
    const IslandMeetingsFacts connected{.isCalendarConnected = true};
    column.setContent(day, std::string("a"), now, connected);
    int rowsTold = 0;
    QObject::connect(&column, &IslandMeetingsListColumnModel::rowsChanged,
                     [&rowsTold] { ++rowsTold; });

    const struct {
        const char* name;
        std::vector<IslandMeetingRow> rows;
        std::optional<std::string> selected;
        IslandMeetingsFacts facts;
        int told;
    } redraws[] = {
        {"the same rows a second later", day, "a", connected, 0},
        {"another row chosen", day, "b", connected, 1},
        {"the choice kept again", day, "b", connected, 0},
        {"a choice no row has", day, "gone", connected, 1},
        {"the calendar disconnected", day, "gone", IslandMeetingsFacts{}, 1},
        {"a row fewer", {day[0]}, "gone", IslandMeetingsFacts{}, 1},
        {"no rows at all", {}, std::nullopt, IslandMeetingsFacts{}, 1},
        {"still none", {}, std::nullopt, IslandMeetingsFacts{}, 0},
    };
    WallTime at = now;
    for (const auto& redraw : redraws) {
        SCOPED_TRACE(redraw.name);
        at += 1s;
        rowsTold = 0;
        column.setContent(redraw.rows, redraw.selected, at, redraw.facts);
        EXPECT_EQ(rowsTold, redraw.told);
        EXPECT_EQ(column.rows().size(), static_cast<qsizetype>(redraw.rows.size()));
        EXPECT_EQ(column.selectedRowID().toStdString(), redraw.selected.value_or(""));
    }
}

TEST_F(IslandMeetingsListColumnModelTest, HeaderActionsReachTheNavigationAndTheHost) {
    const WallTime now = mainQueue.now();
    column.setContent({}, std::nullopt, now, IslandMeetingsFacts{});
    EXPECT_TRUE(column.showsRecordButton());
    EXPECT_FALSE(column.isCalendarConnected());

    column.recordMeeting();
    column.connectCalendar();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].kind, IslandMeetingAction::Kind::recordUnscheduled);
    EXPECT_EQ(sent[1].kind, IslandMeetingAction::Kind::connectCalendar);

    const WallTime today = navigation.day.get();
    for (int i = 0; i < 3; ++i)
        column.moveDay(-1);
    EXPECT_LT(navigation.day.get(), today - 70h) << "no earliest day";
    column.showToday();
    EXPECT_EQ(navigation.day.get(), navigation.calendar.startOfDay(now));
}

TEST_F(IslandMeetingsListColumnModelTest,
       TheHistoryStartsAndEndsWithoutASelectionAndSharesItsState) {
    navigation.sessionSelection.set(AssistantSessionSelection::startingWith(Uuid::random()));
    column.toggleHistory();
    EXPECT_TRUE(column.showsHistory());
    EXPECT_EQ(navigation.sessionSelection.get(), AssistantSessionSelection{});
    navigation.sessionSelection.set(AssistantSessionSelection::startingWith(Uuid::random()));
    column.toggleHistory();
    EXPECT_FALSE(navigation.showsHistory.get());
    EXPECT_EQ(navigation.sessionSelection.get(), AssistantSessionSelection{});

    EXPECT_TRUE(column.sidebarAcceptsShortcuts());
    navigation.labelPickerTarget.set(AssistantLabelTarget::liveConversation());
    EXPECT_FALSE(column.sidebarAcceptsShortcuts()) << "no shortcuts under the label picker";

    navigation.labelFilter.set(AssistantLabelFilter::named("Weekly"));
    EXPECT_NE(column.sidebar(), nullptr);
}

}  // namespace
}  // namespace korvane
