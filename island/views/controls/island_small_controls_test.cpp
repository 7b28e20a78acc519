#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <chrono>
#include <vector>

#include "assistant/views/island_copy_button_model.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/views/controls/choices/island_flow_layout.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// Children of 40, 50 and 30 points, the last 24 high, with a Repeater making two more among them.
constexpr const char* kFlow = R"(
import QtQuick
import Korvane.Island
Item {
    property alias flow: flow
    property alias tall: tall
    property alias last: last
    property var sizes: [20, 10]
    IslandFlowLayout {
        id: flow
        width: 96
        spacing: 6
        Rectangle { implicitWidth: 40; implicitHeight: 20 }
        Rectangle { implicitWidth: 50; implicitHeight: 20 }
        Rectangle { id: tall; implicitWidth: 30; implicitHeight: 24 }
        Repeater {
            model: sizes
            Rectangle { required property var modelData; implicitWidth: modelData; implicitHeight: 10 }
        }
        Rectangle { id: last; implicitWidth: 10; implicitHeight: 10 }
    }
}
)";

class IslandFlowLayoutViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        const auto problem = scene.load(kFlow, {200, 200});
        ASSERT_TRUE(problem.empty()) << problem;
        flow()->ensurePolished();
    }

    QQuickItem* flow() const { return scene.item<QQuickItem>("flow"); }
    std::vector<QPointF> positions() const {
        std::vector<QPointF> result;
        for (QQuickItem* child : flow()->childItems()) {
            if (!child->inherits("QQuickRepeater"))
                result.push_back(child->position());
        }
        return result;
    }

    testing::QmlScene scene;
};

TEST_F(IslandFlowLayoutViewTest, PlacesChildrenInWrappingRowsAndSkipsTheRepeater) {
    // 40 + 6 + 50 lands exactly on 96 and stays; 30, the Repeater's 20 and 10, then 10 make the
    // second row (88 wide), each hanging from its top at 20 + 6.
    const std::vector<QPointF> expected = {{0, 0}, {46, 0}, {0, 26}, {36, 26}, {62, 26}, {78, 26}};
    EXPECT_EQ(positions(), expected);
    EXPECT_DOUBLE_EQ(flow()->implicitHeight(), 26 + 24);
    EXPECT_DOUBLE_EQ(flow()->implicitWidth(), 40 + 6 + 50 + 6 + 30 + 6 + 20 + 6 + 10 + 6 + 10);
    EXPECT_EQ(scene.item<QQuickItem>("tall")->size(), QSizeF(30, 24));
    EXPECT_EQ(scene.item<QQuickItem>("last")->size(), QSizeF(10, 10));
}

TEST_F(IslandFlowLayoutViewTest, RewrapsWhenItsWidthOrAChildChanges) {
    flow()->setWidth(300);
    flow()->ensurePolished();
    EXPECT_DOUBLE_EQ(flow()->implicitHeight(), 24);
    EXPECT_EQ(scene.item<QQuickItem>("tall")->position(), QPointF(102, 0));

    scene.item<QQuickItem>("tall")->setImplicitWidth(300);
    flow()->ensurePolished();
    // Too wide for any row: it sits alone at the left edge and passes the right one.
    EXPECT_EQ(scene.item<QQuickItem>("tall")->position(), QPointF(0, 26));
    EXPECT_DOUBLE_EQ(scene.item<QQuickItem>("tall")->width(), 300);

    scene.item<QQuickItem>("tall")->setVisible(false);
    flow()->ensurePolished();
    EXPECT_DOUBLE_EQ(flow()->implicitHeight(), 20);
}

// The quick-time chips' flow in a column 250 wide, offered the column's width less its indent.
TEST(IslandReminderFlowViewTest, TakesTheWidthOfItsWidestRowNotTheWidthOffered) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    const auto problem = scene.load(R"(
import QtQuick
import QtQuick.Layouts
import Korvane.Island
ColumnLayout {
    property alias flow: flow
    property alias empty: empty
    property alias first: first
    property alias third: third
    width: 250
    IslandReminderFlow {
        id: flow
        Layout.leftMargin: 70
        offeredWidth: parent.width - 70
        spacing: 6
        Rectangle { id: first; implicitWidth: 80; implicitHeight: 24 }
        Rectangle { implicitWidth: 90; implicitHeight: 24 }
        Rectangle { id: third; implicitWidth: 70; implicitHeight: 24 }
    }
    IslandReminderFlow { id: empty; offeredWidth: parent.width; Repeater { model: [] } }
}
)",
                                    {300, 300});
    ASSERT_TRUE(problem.empty()) << problem;
    auto* flow = scene.item<QQuickItem>("flow");
    auto* empty = scene.item<QQuickItem>("empty");
    flow->ensurePolished();
    empty->ensurePolished();
    EXPECT_EQ(QSizeF(flow->implicitWidth(), flow->implicitHeight()), QSizeF(176, 54));
    EXPECT_EQ(QSizeF(empty->implicitWidth(), empty->implicitHeight()), QSizeF(0, 0));
    EXPECT_EQ(scene.item<QQuickItem>("third")->position(), QPointF(0, 30));

    // Offered nothing, every chip takes a row of its own, and the flow is as wide as the widest.
    flow->setProperty("offeredWidth", 0);
    flow->ensurePolished();
    EXPECT_EQ(QSizeF(flow->implicitWidth(), flow->implicitHeight()), QSizeF(90, 84));
    // A chip wider than the offer counts whole.
    flow->setProperty("offeredWidth", 60);
    scene.item<QQuickItem>("first")->setImplicitWidth(120);
    flow->ensurePolished();
    EXPECT_DOUBLE_EQ(flow->implicitWidth(), 120);
}

TEST(IslandChipFlowViewTest, AnEmptyFlowTakesNoHeightAndChipsWrapSixApart) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    const auto problem = scene.load(R"(
import QtQuick
import Korvane.Island
Column {
    property alias empty: empty
    property alias chips: chips
    width: 120
    IslandChipFlow { id: empty; width: parent.width; Repeater { model: [] } }
    IslandChipFlow {
        id: chips
        width: parent.width
        Repeater {
            model: ["Meeting", "Lecture or Talk", "One-on-One"]
            IslandChip { required property var modelData; title: modelData }
        }
    }
}
)",
                                    {200, 200});
    ASSERT_TRUE(problem.empty()) << problem;
    auto* empty = scene.item<QQuickItem>("empty");
    auto* chips = scene.item<QQuickItem>("chips");
    empty->ensurePolished();
    chips->ensurePolished();
    EXPECT_DOUBLE_EQ(empty->implicitHeight(), 0);
    std::vector<QQuickItem*> placed;
    for (QQuickItem* child : chips->childItems()) {
        if (!child->inherits("QQuickRepeater"))
            placed.push_back(child);
    }
    ASSERT_EQ(placed.size(), 3u);
    // Each chip is 24 high and too wide to share 120 points with the next: three rows 6 apart.
    for (std::size_t index = 0; index < placed.size(); ++index) {
        EXPECT_DOUBLE_EQ(placed[index]->height(), 24);
        EXPECT_DOUBLE_EQ(placed[index]->x(), 0);
        EXPECT_DOUBLE_EQ(placed[index]->y(), 30.0 * static_cast<double>(index));
    }
    EXPECT_DOUBLE_EQ(chips->implicitHeight(), 3 * 24 + 2 * 6);
}

class IslandSmallControlsViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    ManualScheduler timers;
    platform::PasteboardSim pasteboard;
    IslandCopyButtonModel copyState{&pasteboard, &timers};
    testing::QmlScene scene;
};

TEST_F(IslandSmallControlsViewTest, TheCopyButtonCopiesItsTextAtClickTimeAndNothingWhenEmpty) {
    const auto problem = scene.load(R"(
import QtQuick
import Korvane.Assistant
import Korvane.Island
Item {
    required property IslandCopyButtonModel copyState
    property alias button: button
    property string answer: ""
    IslandCopyButton {
        id: button
        model: copyState
        help: "Copy this answer"
        shortcutLabel: "Shift+Ctrl+C"
        textToCopy: function() { return answer }
    }
}
)",
                                    {100, 60}, {{"copyState", QVariant::fromValue(&copyState)}});
    ASSERT_TRUE(problem.empty()) << problem;
    auto* button = scene.item<QObject>("button");
    const auto before = pasteboard.changeCount();

    QMetaObject::invokeMethod(button, "clicked");
    EXPECT_EQ(pasteboard.changeCount(), before);
    EXPECT_FALSE(button->property("copied").toBool());

    scene.root->setProperty("answer", QStringLiteral("Decisions: ship Friday"));
    QMetaObject::invokeMethod(button, "clicked");
    EXPECT_EQ(pasteboard.text(), "Decisions: ship Friday");
    EXPECT_TRUE(button->property("copied").toBool());
    EXPECT_EQ(copyState.tooltip(), "Copied");
    timers.advanceBy(std::chrono::milliseconds(1500));
    EXPECT_FALSE(button->property("copied").toBool());
    EXPECT_EQ(copyState.tooltip(), "Copy this answer  Shift+Ctrl+C");
}

// A copy cross-fades the check in on the spring of 0.15 s, and 1.5 s later the plain symbol back on
// that of 0.2 s.
TEST_F(IslandSmallControlsViewTest, TheCopyButtonsSymbolsCrossFadeOnTheirSprings) {
    const auto problem = scene.load(R"(
import QtQuick
import Korvane.Assistant
import Korvane.Island
Item {
    required property IslandCopyButtonModel copyState
    property alias button: button
    IslandCopyButton {
        id: button
        model: copyState
        help: "Copy this answer"
        textToCopy: function() { return "Decisions: ship Friday" }
    }
}
)",
                                    {100, 60}, {{"copyState", QVariant::fromValue(&copyState)}});
    ASSERT_TRUE(problem.empty()) << problem;
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    testing::SteppedAnimationClock clock;
    auto* button = scene.item<QQuickItem>("button");
    QObject* check = button->findChild<QObject*>(QStringLiteral("copiedSymbol"));
    QObject* plain = button->findChild<QObject*>(QStringLiteral("plainSymbol"));
    testing::expectItemValues({
        {"a copy fades the check in on the spring of 0.15 s",
         [&] {
             return testing::observedMotion(
                 clock, check, "opacity", [&] { QMetaObject::invokeMethod(button, "clicked"); },
                 testing::springMotion(0.15));
         },
         testing::springMotion(0.15)},
        {"as the plain symbol fades out", [&] { return testing::valueOf(plain, "opacity"); }, 0},
        {"1.5 s later the plain symbol comes back on the spring of 0.2 s",
         [&] {
             return testing::observedMotion(
                 clock, plain, "opacity",
                 [&] { timers.advanceBy(std::chrono::milliseconds(1500)); },
                 testing::springMotion(0.2));
         },
         testing::springMotion(0.2)},
        {"and the check is gone", [&] { return testing::valueOf(check, "visible"); }, false},
    });
}

// The button's state and clipboard come from the view model of the view that shows it: a button
// made without them is refused, and QML cannot make a state of its own.
TEST_F(IslandSmallControlsViewTest, ACopyButtonWithoutItsViewModelsStateIsNotMade) {
    const struct {
        const char* name;
        const char* qml;
        const char* error;
    } cases[] = {
        {"no model", R"(
import QtQuick
import Korvane.Island
IslandCopyButton { help: "Copy this answer" }
)",
         "Required property model was not initialized"},
        {"a model made in QML", R"(
import QtQuick
import Korvane.Assistant
import Korvane.Island
IslandCopyButton { model: IslandCopyButtonModel {} }
)",
         "Made by the view model of the view that shows the button"},
    };
    for (const auto& c : cases) {
        testing::QmlScene refused;
        const std::string problem = refused.load(c.qml, {100, 60});
        EXPECT_NE(problem.find(c.error), std::string::npos) << c.name << ": " << problem;
        EXPECT_EQ(refused.root, nullptr) << c.name;
    }
}

TEST_F(IslandSmallControlsViewTest, ChoiceRowsLineUpTheirTitlesAndTheListFitsItsRows) {
    const auto problem = scene.load(R"(
import QtQuick
import Korvane.Island
Item {
    property alias shortList: shortList
    property alias longList: longList
    property alias chosen: chosen
    property alias other: other
    IslandChoiceList {
        id: shortList
        width: 200
        maxHeight: 300
        IslandChoiceRow { id: chosen; title: "English"; selected: true }
        IslandChoiceRow { id: other; title: "German" }
    }
    IslandChoiceList {
        id: longList
        width: 200
        maxHeight: 100
        Repeater { model: 10; IslandChoiceRow { title: "Row " + index } }
    }
}
)",
                                    {300, 400});
    ASSERT_TRUE(problem.empty()) << problem;
    auto titleX = [&](const char* row) {
        auto* content = scene.item<QQuickItem>(row)->property("contentItem").value<QQuickItem*>();
        return content->childItems().at(1)->x();
    };
    EXPECT_DOUBLE_EQ(titleX("chosen"), titleX("other"));
    EXPECT_DOUBLE_EQ(scene.item<QQuickItem>("chosen")->height(), 24);
    // Two rows of 24, one point between them and 4 points of padding above and below.
    EXPECT_DOUBLE_EQ(scene.item<QQuickItem>("shortList")->height(), 2 * 24 + 1 + 8);
    EXPECT_DOUBLE_EQ(scene.item<QQuickItem>("longList")->height(), 100);
}

TEST_F(IslandSmallControlsViewTest, AWarningWrapsToAtMostTwoLines) {
    const auto problem = scene.load(R"(
import QtQuick
import Korvane.Island
Column {
    property alias shortWarning: shortWarning
    property alias longWarning: longWarning
    IslandWarning { id: shortWarning; width: 240; message: "Not saved." }
    IslandWarning {
        id: longWarning
        width: 240
        message: "The notes could not be saved because the folder is not writable. Choose another folder, or free some space on the disk, then save the notes again; nothing was lost."
    }
}
)",
                                    {300, 200});
    ASSERT_TRUE(problem.empty()) << problem;
    const double oneLine = scene.item<QQuickItem>("shortWarning")->height();
    const double twoLines = scene.item<QQuickItem>("longWarning")->height();
    EXPECT_GT(oneLine, 0);
    EXPECT_GT(twoLines, 1.5 * oneLine);
    EXPECT_LT(twoLines, 2.5 * oneLine);
}

}  // namespace
}  // namespace korvane
