// The Meetings page as QML draws it over a real meetings coordinator and session store: the
// label picker laid over the columns and closed by a tap beside it.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <optional>

#include "assistant/testing/capture_fixture.h"
#include "island/views/island_meeting_detail_model.h"
#include "island/views/island_meetings_workspace_model.h"
#include "meetings/island_meetings_navigation.h"
#include "meetings/island_meetings_workspace.h"
#include "platform/sim/file_chooser_sim.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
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
    IslandMeetingsWorkspaceViewTest() {
        ui::testing::testApplication();
        coordinator = make(Kind::meetings);
    }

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
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownPicker() != nullptr; }, 5000));
    QQuickItem* card = shownPicker();
    const QPointF corner = card->mapToScene({0, 0});
    // Centred over the columns, 36 below their top edge (the header and padding stay bare).
    EXPECT_NEAR(corner.x() + card->width() / 2, 812 / 2.0, 1);
    EXPECT_NEAR(corner.y(), 14 + 24 + 14 + 36, 1);

    // A tap on the dimmed backdrop, below the card, closes it without filing anything.
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, QPoint(40, 420));
    EXPECT_EQ(navigation.labelPickerTarget.get(), std::nullopt);
    EXPECT_EQ(model->labelPicker(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownPicker() == nullptr; }, 5000));
    EXPECT_EQ(sessions->session(meeting)->labels.value_or(std::vector<std::string>{}),
              std::vector<std::string>{});
}

TEST_F(IslandMeetingsWorkspaceViewTest, ANewTargetReplacesTheCardWithoutClosingTheLayer) {
    const Uuid first = saveMeeting(9);
    const Uuid second = saveMeeting(11);
    showPage();
    navigation.labelPickerTarget.set(AssistantLabelTarget::session(first));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownPicker() != nullptr; }, 5000));
    navigation.labelPickerTarget.set(AssistantLabelTarget::sessions({first, second}));
    QCoreApplication::processEvents();
    QQuickItem* card = shownPicker();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->property("viewModel").value<QObject*>(), model->labelPicker());
}

}  // namespace
}  // namespace korvane
