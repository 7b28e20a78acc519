// The Meetings page as QML draws it over a real meetings coordinator and session store: the
// label picker laid over the columns and closed by a tap beside it, its Create row keeping a
// long name inside it, and the list column's motion: the chosen row's fill sliding with a
// click's spring, the scroll to a newly chosen row and the cross-fade into the history, each
// over its theme time.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assistant/testing/assistant_coordinator_sim.h"
#include "assistant/testing/capture_fixture.h"
#include "assistant/views/labels/assistant_label_picker_model.h"
#include "core/testing/event_deadline.h"
#include "island/views/meetings/island_meeting_detail_model.h"
#include "island/views/meetings/island_meetings_list_column_model.h"
#include "island/views/meetings/island_meetings_workspace_model.h"
#include "meetings/page/island_meetings_navigation.h"
#include "meetings/page/island_meetings_workspace.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Placement = IslandMeetingsWindowController::Placement;

constexpr char kWorkspaceScene[] = R"(
import QtQuick
import Korvane.Island

IslandMeetingsWorkspaceView {}
)";

class IslandMeetingsWorkspaceViewTest : public testing::CaptureFixture {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    IslandMeetingsWorkspaceViewTest() { coordinator = make(Kind::meetings); }

    // The standalone page in a window of its own size, shown.
    void showPage() {
        model = std::make_unique<IslandMeetingsWorkspaceModel>(
            IslandMeetingsWorkspace{Placement::standalone,
                                    navigation,
                                    calendar,
                                    *sessions,
                                    glance,
                                    settings,
                                    *coordinator,
                                    {},
                                    [] {}},
            nullptr, mainQueue,
            IslandMeetingSessionPanelSource{
                .inputs = {.coordinator = *coordinator, .settings = settings},
                .fileChooser = chooser});
        const std::string problem = scene.load(kWorkspaceScene, {812, 446},
                                               {{"viewModel", QVariant::fromValue(model.get())}});
        ASSERT_TRUE(problem.empty()) << problem;
        scene.root->setSize({812, 446});
        scene.window.show();
    }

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

    QQuickItem* shownPicker() const {
        return korvane::testing::shownItem(scene.root.get(), "AssistantLabelPicker");
    }

    std::unique_ptr<AssistantCoordinator> coordinator;
    platform::FileChooserSim chooser;
    IslandMeetingsNavigation navigation;
    testing::IslandAssistantGlanceSim glance;
    std::unique_ptr<IslandMeetingsWorkspaceModel> model;
    korvane::testing::QmlScene scene;
};

TEST_F(IslandMeetingsWorkspaceViewTest, ThePickerLiesOverTheColumnsAndATapBesideItClosesIt) {
    const Uuid meeting = saveMeeting(9);
    showPage();
    ASSERT_EQ(shownPicker(), nullptr);

    navigation.labelPickerTarget.set(AssistantLabelTarget::session(meeting));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownPicker() != nullptr; },
                                korvane::testing::kEventDeadlineMs));
    QQuickItem* card = shownPicker();
    const QPointF corner = card->mapToScene({0, 0});
    // Centred over the columns, 36 below their top edge (the header and padding stay bare).
    EXPECT_NEAR(corner.x() + card->width() / 2, 812 / 2.0, 1);
    EXPECT_NEAR(corner.y(), 14 + 24 + 14 + 36, 1);

    // A tap on the dimmed backdrop, below the card, closes it without filing anything.
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, QPoint(40, 420));
    EXPECT_EQ(navigation.labelPickerTarget.get(), std::nullopt);
    EXPECT_EQ(model->labelPicker(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownPicker() == nullptr; },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(sessions->session(meeting)->labels.value_or(std::vector<std::string>{}),
              std::vector<std::string>{});
}

// A new series' name as long as a label holds ends in an ellipsis inside the picker's Create
// row: it ran on past the card's edge, cut off there without one.
TEST_F(IslandMeetingsWorkspaceViewTest, TheCreateRowKeepsALongNameInsideThePicker) {
    const Uuid meeting = saveMeeting(9);
    showPage();
    navigation.labelPickerTarget.set(AssistantLabelTarget::session(meeting));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownPicker() != nullptr; },
                                korvane::testing::kEventDeadlineMs));
    model->labelPicker()->setQuery(QStringLiteral("Weekly planning for the launches"));
    // Drawn, so that the row has laid out again.
    (void)scene.window.grabWindow();
    QQuickItem* card = shownPicker();
    QQuickItem* create = korvane::testing::shownItem(card, "QQuickText", [](QQuickItem* item) {
        return item->property("text").toString().startsWith(QStringLiteral("Create “"));
    });
    ASSERT_NE(create, nullptr);
    EXPECT_LE(create->mapToItem(card, QPointF(create->width(), 0)).x(), card->width() - 8)
        << "the name runs to the card's edge";
    EXPECT_TRUE(create->property("truncated").toBool()) << "the name is cut without an ellipsis";
}

TEST_F(IslandMeetingsWorkspaceViewTest, ANewTargetReplacesTheCardWithoutClosingTheLayer) {
    const Uuid first = saveMeeting(9);
    const Uuid second = saveMeeting(11);
    showPage();
    navigation.labelPickerTarget.set(AssistantLabelTarget::session(first));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownPicker() != nullptr; },
                                korvane::testing::kEventDeadlineMs));
    navigation.labelPickerTarget.set(AssistantLabelTarget::sessions({first, second}));
    QCoreApplication::processEvents();
    QQuickItem* card = shownPicker();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->property("viewModel").value<QObject*>(), model->labelPicker());
}

constexpr char kListColumnScene[] = R"(
import QtQuick
import Korvane.Island

IslandMeetingsListColumn {}
)";

class IslandMeetingsListColumnMotionTest : public testing::CaptureFixture {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    IslandMeetingsListColumnMotionTest() {
        coordinator = make(Kind::meetings);
        column = std::make_unique<IslandMeetingsListColumnModel>(
            IslandMeetingsListColumnModel::Inputs{.navigation = navigation,
                                                  .coordinator = *coordinator,
                                                  .settings = settings,
                                                  .sessions = *sessions,
                                                  .actions = {}});
    }

    // Thirty meetings of the day, half an hour apart, with `selected` chosen.
    void show(const std::optional<std::string>& selected) {
        std::vector<IslandMeetingRow> rows;
        for (int i = 0; i < 30; ++i) {
            const WallTime start = navigation.day.get() + std::chrono::minutes(30 * i);
            rows.push_back({.id = "r" + std::to_string(i),
                            .source = IslandMeetingRow::Unscheduled{},
                            .title = "Meeting " + std::to_string(i),
                            .start = start,
                            .end = start + 30min,
                            .status = IslandMeetingRow::Upcoming{}});
        }
        column->setContent(std::move(rows), selected, mainQueue.now(), IslandMeetingsFacts{});
    }

    void load() {
        const std::string problem = scene.load(kListColumnScene, {262, 360},
                                               {{"viewModel", QVariant::fromValue(column.get())}});
        ASSERT_TRUE(problem.empty()) << problem;
        scene.root->setSize({262, 360});
        scene.window.show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
        list = korvane::testing::shownItem(scene.root.get(), "QQuickFlickable");
        ASSERT_NE(list, nullptr);
    }

    double contentY() const { return list->property("contentY").toDouble(); }
    // The top of row `index` within the list's content: rows 38 high, 2 apart.
    static double rowTop(int index) { return index * (38 + 2); }
    QQuickItem* fill() const {
        return korvane::testing::shownItem(scene.root.get(), "IslandMeetingListSelection");
    }

    // The first item of QML type `type` under `item`, shown or not.
    static QQuickItem* anyItem(QQuickItem* item, const char* type) {
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(type)))
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = anyItem(child, type))
                return found;
        return nullptr;
    }

    // Expects `read` to keep `from` until the event loop runs (an animation starts where the value
    // was; a plain change would show the target at once), then to settle at `target` (within
    // `near`); answers how long that took, in milliseconds.
    static qint64 slides(const std::function<double()>& read, double from, double target,
                         double near = 0.01) {
        EXPECT_NEAR(read(), from, near) << "moved at once, not animated";
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(read() - target) <= near; },
                                    korvane::testing::kEventDeadlineMs));
        EXPECT_NEAR(read(), target, near);
        return timer.elapsed();
    }

    std::unique_ptr<AssistantCoordinator> coordinator;
    IslandMeetingsNavigation navigation;
    std::unique_ptr<IslandMeetingsListColumnModel> column;
    korvane::testing::QmlScene scene;
    QQuickItem* list = nullptr;
};

TEST_F(IslandMeetingsListColumnMotionTest, AChosenRowScrollsIntoViewAtOnceFirstAndThenWithASpring) {
    show("r20");
    load();
    const double height = list->height();
    // Shown for the first time: the chosen row is in view at once.
    EXPECT_GE(contentY() + height, rowTop(20) + 38 - 0.5);
    EXPECT_LE(contentY(), rowTop(20) + 0.5);

    const double from = contentY();
    show("r2");
    EXPECT_GE(slides([&] { return contentY(); }, from, rowTop(2)), 150)
        << "the scroll to a newly chosen row takes about the scroll spring's 0.2 s";

    // Rebuilt with the same choice (the minute's refresh) or with none: the scroll stays where
    // the user put it (once the slide's last steps have run out), and no slide takes it away.
    ASSERT_TRUE(korvane::testing::waitUntilStill(scene.window));
    list->setProperty("contentY", rowTop(12));
    show("r2");
    EXPECT_NEAR(contentY(), rowTop(12), 0.5);
    show(std::nullopt);
    ASSERT_TRUE(korvane::testing::waitUntilStill(scene.window));
    EXPECT_NEAR(contentY(), rowTop(12), 0.5);
}

TEST_F(IslandMeetingsListColumnMotionTest, TheChosenRowsFillSlidesToTheClickedRow) {
    show("r0");
    load();
    ASSERT_NE(fill(), nullptr);
    EXPECT_NEAR(fill()->y(), rowTop(0), 0.5);
    show("r3");
    EXPECT_GE(slides([&] { return fill()->y(); }, rowTop(0), rowTop(3)), 100)
        << "a click's spring takes about 0.15 s";
    QQuickItem* chosen = korvane::testing::shownItem(
        list, "IslandMeetingListRow",
        [](QQuickItem* row) {
            return row->property("entry").value<IslandMeetingsListRow>().id == "r3";
        });
    ASSERT_NE(chosen, nullptr);
    EXPECT_NEAR(fill()->y(), chosen->y(), 0.5) << "the fill lies under the chosen row";

    show(std::nullopt);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return fill() == nullptr; }, korvane::testing::kEventDeadlineMs))
        << "no choice, no fill";
}

TEST_F(IslandMeetingsListColumnMotionTest, TheHistoryCrossFadesWithTheDaysList) {
    show("r0");
    load();
    QQuickItem* sidebar = anyItem(scene.root.get(), "AssistantSessionSidebar");
    ASSERT_NE(sidebar, nullptr);
    EXPECT_FALSE(sidebar->isVisible());
    // The sidebar's first showing lays it out, which can take longer than the fade itself; the
    // time is measured on the way back and in again.
    column->toggleHistory();
    slides([&] { return sidebar->opacity(); }, 0, 1);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !list->isVisible(); }, korvane::testing::kEventDeadlineMs))
        << "the day's list is gone once the history shows";
    column->toggleHistory();
    slides([&] { return sidebar->opacity(); }, 1, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sidebar->isVisible() && list->isVisible(); },
                                korvane::testing::kEventDeadlineMs));
    column->toggleHistory();
    EXPECT_GE(slides([&] { return sidebar->opacity(); }, 0, 1), 100)
        << "the history toggle's spring takes about 0.18 s";
}

}  // namespace
}  // namespace korvane
