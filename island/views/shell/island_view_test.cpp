// The island's root view over an island model at either edge: the open page's area it hands the
// model's floating layer, where the page stands in the open island's column at that edge, a new
// page cross-fading with the last, and the content of an open without a dwell made during the
// pause before it comes in.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEasingCurve>
#include <QQuickItem>
#include <QTest>
#include <QVariant>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/presentation/outline/island_outline_frame.h"
#include "island/views/floating/island_floating_collector.h"
#include "island/views/notices/island_notice_view_model.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/testing/island_view_scene.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// The island at the drawn ridud at the top edge, or in the pill at the bottom edge.
class IslandViewTest : public ::testing::TestWithParam<IslandEdge> {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        const QSize size(static_cast<int>(viewModel.windowWidth()),
                         static_cast<int>(viewModel.windowHeight()));
        const auto problem = scene.load("import Korvane.Island\nIslandView {}\n", size,
                                        {{"viewModel", QVariant::fromValue(&viewModel)}});
        ASSERT_TRUE(problem.empty()) << problem;
        collector = scene.root->findChild<IslandFloatingCollector*>();
        ASSERT_NE(collector, nullptr);
    }

    static IslandMetrics metrics() {
        IslandDisplay display;
        display.frame = {0, 0, 1440, 900};
        display.menuBarHeight = 24;
        display.dockHeight = 60;
        display.edge = GetParam();
        if (GetParam() == IslandEdge::top) {
            display.standInRidud = Rect{620, 868, 200, 32};
            return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
        }
        return IslandMetrics::make(display, IslandShapeStyle::pill, 0, 0, true);
    }

    ManualScheduler scheduler;
    IslandModel model{metrics(), scheduler};
    IslandViewModel viewModel{model};
    testing::QmlScene scene;
    IslandFloatingCollector* collector = nullptr;
};

TEST_P(IslandViewTest, HandsTheModelsLayerTheOpenPagesBoundsOnlyWhileExpanded) {
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.floating().pending().has_value(); },
                                korvane::testing::kEventDeadlineMs));
    model.show(IslandTab::timer);
    for (const IslandPresentation shown :
         {IslandPresentation::expanded, IslandPresentation::compact, IslandPresentation::hidden}) {
        model.presentation.set(shown);
        const auto frame =
            IslandOutlineFrame::make(model.metrics.get(), shown, IslandTab::timer, {});
        const QRectF expected =
            frame.page ? QRectF(frame.page->x, frame.page->y, frame.page->width, frame.page->height)
                       : QRectF();
        // The open content comes in and goes with its transitions.
        const auto pageBounds = [&] {
            const auto values = collector->collect();
            if (values.empty())
                return QRectF();
            if (values[0].kind != IslandFloating::Kind::page)
                return QRectF(-1, -1, 0, 0);
            const auto* marker = static_cast<const QQuickItem*>(values[0].anchor);
            return marker->mapRectToItem(scene.root.get(), marker->boundingRect());
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return pageBounds() == expected; },
                                    korvane::testing::kEventDeadlineMs))
            << static_cast<int>(shown) << ": " << pageBounds().x() << "," << pageBounds().y() << " "
            << pageBounds().width() << "x" << pageBounds().height();
    }
}

TEST_P(IslandViewTest, TheInlineNoticeStandsOnTheSideAwayFromTheEdge) {
    scene.window.show();
    model.show(IslandTab::timer);
    model.presentation.set(IslandPresentation::expanded);
    model.showInlineNotice({Uuid::random(), IslandNotice::CapsLock{true}});
    // The page, then the inline notice's capsule.
    const auto capsule = [&] {
        const auto values = collector->collect();
        if (values.size() != 2 || values[1].kind != IslandFloating::Kind::outline)
            return QRectF();
        const auto* marker = static_cast<const QQuickItem*>(values[1].anchor);
        return marker->mapRectToItem(scene.root.get(), marker->boundingRect());
    };
    const double bodyTop = viewModel.islandY();
    const double bodyBottom = viewModel.islandY() + viewModel.islandHeight();
    const auto inPlace = [&] {
        const QRectF shown = capsule();
        if (shown.isEmpty())
            return false;
        return GetParam() == IslandEdge::top ? shown.bottom() == bodyBottom - 8
                                             : shown.top() == bodyTop + 8;
    };
    EXPECT_TRUE(QTest::qWaitFor(inPlace, korvane::testing::kEventDeadlineMs))
        << capsule().top() << ".." << capsule().bottom() << " in " << bodyTop << ".." << bodyBottom;
}

// Each notice layout has a slot of its own; the notice on show is drawn in the slot of its layout
// by the notice view, and goes with the notice presentation.
TEST_P(IslandViewTest, TheDroppedNoticeShowsInTheSlotOfItsLayout) {
    ASSERT_FALSE(viewModel.droppedNotice()->source().isEmpty()) << "the notice view is built";
    scene.window.show();
    const auto shownRow = [&](const QString& line) {
        return testing::shownItem(scene.root.get(), "QQuickText", [&](QQuickItem* item) {
            return item->property("text").toString() == line;
        });
    };
    model.notice.set(IslandNotice{Uuid::random(), IslandNotice::CapsLock{true}});
    model.presentation.set(IslandPresentation::notice);
    ASSERT_TRUE(viewModel.droppedNotice()->shown());
    EXPECT_EQ(viewModel.droppedNotice()->layout(), IslandRootNotice::Row);
    const QString line = viewModel.noticeView()->title();
    ASSERT_EQ(line, "Caps Lock On");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownRow(line) != nullptr; },
                                korvane::testing::kEventDeadlineMs))
        << line.toStdString();
    model.presentation.set(IslandPresentation::compact);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownRow(line) == nullptr; },
                                korvane::testing::kEventDeadlineMs));
}

// The page coming in fades in over 0.15 s, easing in and out, over the one going out, which takes
// no input while it fades.
TEST_P(IslandViewTest, ANewPageCrossFadesWithTheLastAndTheOneLeavingTakesNoInput) {
    korvane::testing::SteppedAnimationClock clock;
    scene.window.show();
    model.show(IslandTab::timer);
    model.presentation.set(IslandPresentation::expanded);
    QCoreApplication::processEvents();
    clock.run(5000);
    const std::vector<QQuickItem*> pageSlots =
        testing::itemsShownOrNot(scene.root.get(), "IslandPageSlot");
    ASSERT_EQ(pageSlots.size(), 2u);
    QQuickItem* shown = pageSlots[0]->opacity() == 1 ? pageSlots[0] : pageSlots[1];
    QQuickItem* next = shown == pageSlots[0] ? pageSlots[1] : pageSlots[0];
    ASSERT_EQ(next->opacity(), 0);
    const QVariant fade = korvane::testing::easedMotion(150, QEasingCurve::InOutQuad);
    EXPECT_TRUE(korvane::testing::sameValue(
        korvane::testing::observedMotion(
            clock, next, "opacity", [&] { model.show(IslandTab::calculator); }, fade),
        fade));
    EXPECT_EQ(shown->opacity(), 0) << "the page that left has faded out";

    EXPECT_TRUE(korvane::testing::fadesOutWithoutInput(clock, next,
                                                       [&] { model.show(IslandTab::timer); }))
        << "the page leaving vanished at once or took input as it faded";
    EXPECT_TRUE(shown->isEnabled()) << "the page that came back takes no input";
}

TEST_P(IslandViewTest, AnOpenWithoutADwellMakesItsContentDuringThePauseBeforeItComesIn) {
    korvane::testing::SteppedAnimationClock clock;
    // The pointer in the window, away from the island: resting on it makes the content.
    const QSize island = scene.window.size();
    scene.window.resize(island + QSize(100, 100));
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window));
    model.presentation.set(IslandPresentation::compact);
    QTest::mouseMove(&scene.window, QPoint(island.width() / 2, island.height() / 2));
    QTest::mouseMove(&scene.window, QPoint(island.width() + 50, island.height() + 50));
    QCoreApplication::processEvents();
    clock.run(1000);
    auto* content = scene.root->findChild<QQuickItem*>(QStringLiteral("islandContent"));
    ASSERT_NE(content, nullptr);
    // Dropped once the fold has settled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !content->property("active").toBool(); },
                                korvane::testing::kEventDeadlineMs))
        << "the folded island keeps its content";

    // The shortcut or a click: no dwell made anything ahead.
    model.presentation.set(IslandPresentation::expanded);
    QCoreApplication::processEvents();
    clock.run(30);
    QQuickItem* slot = content->parentItem();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->opacity(), 0) << "the content came in before its pause was over";
    EXPECT_TRUE(content->property("active").toBool())
        << "the content waits for the pause to end before it starts being made";

    // The page is made on the incubator's time, which a busy machine stretches past any count
    // of frames: the clock moves on for whatever runs until it shows.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            clock.run(100);
            return testing::shownItem(scene.root.get(), "IslandHomePage") != nullptr;
        },
        korvane::testing::kEventDeadlineMs))
        << "the content comes in once its pause is over";
}

INSTANTIATE_TEST_SUITE_P(Edges, IslandViewTest,
                         ::testing::Values(IslandEdge::top, IslandEdge::bottom),
                         [](const ::testing::TestParamInfo<IslandEdge>& info) {
                             return info.param == IslandEdge::top ? "top" : "bottom";
                         });

}  // namespace
}  // namespace korvane
