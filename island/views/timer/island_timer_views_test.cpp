// The Timer page and button as the island shows them, over a timer on the virtual clock: the
// sizes and gaps of the dial, the face, the texts with their controls 18 points in from the card's
// top and bottom, the Quick Start card and its chips, the capsules and the band's button, read
// from the shown items, the face's arc running on linearly over a second, and the folded strip
// drawing once a second.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariantMap>
#include <memory>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/island_actions_object.h"
#include "island/views/timer/island_timer_page_model.h"
#include "island/views/timer/island_timer_view_model.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "tools/timer/testing/timer_service_sim.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane::island_timer_views_test {
namespace {

using namespace std::chrono_literals;
using korvane::testing::ItemValue;
using korvane::testing::namedItem;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::valueOf;

constexpr int kPageWidth = 784;
constexpr int kPageHeight = 204;

IslandMetrics timerMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

// The timer's view models over a timer on the virtual clock.
struct TimerStage {
    const bool started_ = (ui::testing::testApplication(), true);
    ManualScheduler scheduler;
    IslandModel model{timerMetrics(), scheduler};
    testing::TimerServiceSim timer;
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    IslandTimerViewModel view{model, timer, actions};
    IslandTimerPageModel page{view};

    // A countdown of `length` seconds running from now, as the service starts it.
    void run(double length) {
        timer.now = scheduler.now();
        timer.countdown.set(
            Countdown{length, length, Countdown::Running{timer.now + wallSeconds(length)}});
    }
    void advance(Duration by) {
        scheduler.advanceBy(by);
        timer.now = scheduler.now();
    }
};

// The Timer page at its island size, shown in its window.
struct ShownTimerPage : TimerStage {
    korvane::testing::QmlScene scene;

    ShownTimerPage() {
        const std::string problem = scene.loadFile(
            "qrc:/qt/qml/Korvane/Island/IslandTimerPage.qml", {kPageWidth, kPageHeight},
            {{"viewModel", QVariantMap{{"timer", QVariant::fromValue(&view)},
                                       {"timerPage", QVariant::fromValue(&page)}}},
             {"width", kPageWidth},
             {"height", kPageHeight}});
        EXPECT_EQ(problem, "");
        scene.window.show();
        EXPECT_TRUE(
            QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    }

    QQuickItem* root() const { return scene.root.get(); }
    QQuickItem* named(const char* name, const char* type = "") const {
        return namedItem(root(), QString::fromUtf8(name), type);
    }
};

// The gap between the symbol and the title of a capsule or button: the first two shown items of
// its label's row.
double labelGap(QQuickItem* button) {
    QQuickItem* row = button ? shownItem(button, "QQuickRow") : nullptr;
    if (!row)
        return -1;
    // A row lays out what it now shows before the next frame.
    row->ensurePolished();
    std::vector<QQuickItem*> shown;
    for (QQuickItem* child : row->childItems())
        if (child->isVisible())
            shown.push_back(child);
    return shown.size() < 2 ? -1 : shown[1]->x() - (shown[0]->x() + shown[0]->width());
}

// Each wheel reads on the accessibility bus as it shows: by its unit's word under it, and the
// number that takes the digits typed into it by its digits. The numbers read "Type the hr",
// "Type the min" and "Type the sec".
TEST(IslandTimerViewsTest, EachWheelAndItsNumberReadAsTheyShow) {
    TimerStage stage;
    platform::CalculatorKeyboardCapturingSim keyboard;
    IslandTimerPageModel page{stage.view, &keyboard};
    ASSERT_TRUE(page.canType());
    const QVariantList wheels = page.wheels();
    ASSERT_EQ(wheels.size(), 3);
    for (const QVariant& shown : wheels) {
        const QVariantMap wheel = shown.toMap();
        const QString word = wheel.value(QStringLiteral("label")).toString();
        SCOPED_TRACE(word.toStdString());
        korvane::testing::QmlScene scene;
        ASSERT_EQ(scene.load("import Korvane.Island\nIslandTimerWheel {}\n", {50, 200},
                             {{"page", QVariant::fromValue(&page)}, {"wheelData", wheel}}),
                  "");
        EXPECT_EQ(korvane::testing::accessibleName(scene.root.get()), word);
        const QString digits = wheel.value(QStringLiteral("text")).toString();
        QQuickItem* number = namedItem(scene.root.get(), digits, "QQuickRectangle");
        ASSERT_NE(number, nullptr) << "no number reads " << digits.toStdString();
        const auto showsDigits = [&](QQuickItem* text) {
            return text->property("text").toString() == digits;
        };
        EXPECT_NE(shownItem(number, "QQuickText", showsDigits), nullptr)
            << "the number shows other digits than it reads";
    }
}

TEST(IslandTimerViewsTest, TheIdlePageStandsAtItsSizes) {
    ShownTimerPage shown;
    const std::vector<QQuickItem*> cards = korvane::testing::shownItems(shown.root(), "IslandCard_");
    ASSERT_EQ(cards.size(), 2u);
    QQuickItem* timerCard = cards[0];
    QQuickItem* quick = cards[1];
    QQuickItem* dial = shownItem(timerCard, "IslandTimerDial");
    QQuickItem* wheel = shownItem(timerCard, "IslandTimerWheel");
    QQuickItem* title = shown.named("Timer", "QQuickText");
    QQuickItem* start = shown.named("Start");
    QQuickItem* quickTitle = shown.named("Quick Start");
    QQuickItem* lengths = shownItem(quick, "IslandTimerLengths");
    QQuickItem* chip = lengths ? shownItem(lengths, "IslandButton") : nullptr;
    korvane::testing::expectItemValues({
        {"10 points stand between the cards",
         [&] { return placeIn(quick, shown.root()).left() - placeIn(timerCard, shown.root()).right(); },
         10},
        {"the Quick Start card is 316 wide", [&] { return valueOf(quick, "width"); }, 316},
        {"the dial stands 16 in from the timer card's left", [&] { return placeIn(dial, timerCard).left(); },
         16},
        {"a wheel is 50 wide", [&] { return valueOf(wheel, "width"); }, 50},
        {"its number's box is 40 high",
         [&] { return valueOf(wheel ? shownItem(wheel, "QQuickRectangle") : nullptr, "height"); }, 40},
        {"with corners of 8",
         [&] { return valueOf(wheel ? shownItem(wheel, "QQuickRectangle") : nullptr, "radius"); }, 8},
        {"its chevrons are 20 high",
         [&] {
             const auto chevrons = wheel ? korvane::testing::shownItems(wheel, "IslandButton")
                                         : std::vector<QQuickItem*>{};
             return valueOf(chevrons.empty() ? nullptr : chevrons.front(), "height");
         },
         20},
        {"the dial's colons are 10 wide",
         [&] {
             const auto wheels = dial ? korvane::testing::shownItems(dial, "IslandTimerWheel")
                                      : std::vector<QQuickItem*>{};
             return wheels.size() < 2 ? -1
                                      : placeIn(wheels[1], dial).left() - placeIn(wheels[0], dial).right();
         },
         10},
        {"24 points stand between the dial and the texts",
         [&] { return placeIn(title, timerCard).left() - placeIn(dial, timerCard).right(); }, 24},
        {"the title stands 18 below the card's top", [&] { return placeIn(title, timerCard).top(); }, 18},
        {"Start stands 18 above the card's bottom",
         [&] { return valueOf(timerCard, "height").toDouble() - placeIn(start, timerCard).bottom(); }, 18},
        {"Start is 28 high", [&] { return valueOf(start, "height"); }, 28},
        {"its symbol and title stand 5 apart", [&] { return labelGap(start); }, 5},
        {"the Quick Start title stands 12 in from the card's corner",
         [&] { return placeIn(quickTitle, quick).topLeft(); }, QPointF(12, 12)},
        {"and is 14 high", [&] { return valueOf(quickTitle, "height"); }, 14},
        {"8 points stand between the title and the chips",
         [&] { return placeIn(lengths, quick).top() - placeIn(quickTitle, quick).bottom(); }, 8},
        {"a chip is 30 high", [&] { return valueOf(chip, "height"); }, 30},
        {"with corners of 9", [&] { return valueOf(chip, "cornerRadius"); }, 9},
        {"6 points stand between chips",
         [&] {
             const auto chips = lengths ? korvane::testing::shownItems(lengths, "IslandButton")
                                       : std::vector<QQuickItem*>{};
             return chips.size() < 2 ? -1
                                     : placeIn(chips[1], lengths).left() - placeIn(chips[0], lengths).right();
         },
         6},
    });
}

// The wheels, colons and wheels of a dial, in their order.
std::vector<QQuickItem*> shownItemsOf(QQuickItem* row) {
    std::vector<QQuickItem*> shown;
    if (row)
        row->ensurePolished();
    if (row)
        for (QQuickItem* child : row->childItems())
            if (child->isVisible() && child->width() > 0)
                shown.push_back(child);
    return shown;
}

TEST(IslandTimerViewsTest, TheCountdownStandsAtItsSizesAndItsArcRunsOnOverASecond) {
    ShownTimerPage shown;
    korvane::testing::SteppedAnimationClock clock;
    shown.run(90);
    QQuickItem* timerCard = korvane::testing::shownItems(shown.root(), "IslandCard_").front();
    QQuickItem* face = shownItem(timerCard, "IslandTimerFace");
    QQuickItem* title = face ? shownItem(timerCard, "QQuickText", [&](QQuickItem* text) {
        return text->property("text").toString() == shown.view.title();
    }) : nullptr;
    QQuickItem* pause = shown.named("Pause");
    QQuickItem* cancel = shown.named("Cancel");
    QQuickItem* endRow = face ? shownItem(face, "QQuickRow") : nullptr;
    QQuickItem* arc = face ? shownItem(face, "IslandTimerArc") : nullptr;
    korvane::testing::expectItemValues({
        {"the face is 112 across", [&] { return valueOf(face, "width"); }, 112},
        {"and stands 16 in from the card's left", [&] { return placeIn(face, timerCard).left(); }, 16},
        {"its rings are 6 wide", [&] { return valueOf(arc, "lineWidth"); }, 6},
        {"its end row's bell and time stand 3 apart",
         [&] {
             const auto items = shownItemsOf(endRow);
             return items.size() < 2 ? -1 : items[1]->x() - items[0]->x() - items[0]->width();
         },
         3},
        {"18 points stand between the face and the texts",
         [&] { return placeIn(title, timerCard).left() - placeIn(face, timerCard).right(); }, 18},
        {"the title stands 18 below the card's top", [&] { return placeIn(title, timerCard).top(); }, 18},
        {"the controls stand 18 above the card's bottom",
         [&] { return valueOf(timerCard, "height").toDouble() - placeIn(pause, timerCard).bottom(); }, 18},
        {"8 points stand between the controls",
         [&] {
             QQuickItem* plusOne = shown.named(shown.view.plusOneTitle().toUtf8().constData());
             return placeIn(plusOne, timerCard).left() - placeIn(pause, timerCard).right();
         },
         8},
        {"the mini button is 28 across", [&] { return valueOf(cancel, "width"); }, 28},
        {"a second later the arc runs on linearly over a second",
         [&] {
             return korvane::testing::observedMotion(
                 clock, arc, "shown", [&] { shown.advance(1s); },
                 korvane::testing::easedMotion(1000, QEasingCurve::Linear));
         },
         korvane::testing::easedMotion(1000, QEasingCurve::Linear)},
    });
}

// The folded island's strip draws once a second while the countdown runs: the time left and the
// ring's end change together on the second's tick, and nothing moves between (the ring's arc
// easing on over each second drew the island sixty times a second).
TEST(IslandTimerViewsTest, TheRunningStripDrawsOnceASecond) {
    TimerStage stage;
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandTimerStrip.qml", {180, 32},
                             {{"timer", QVariant::fromValue(&stage.view)},
                              {"width", 180},
                              {"height", 32}}),
              "");
    stage.run(90);
    // The seconds tick from the countdown's start, as the service places them.
    stage.timer.tickAnchor.set(stage.scheduler.now());
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    // Half a second on, between two ticks: each step of a second then crosses one.
    stage.advance(500ms);
    ASSERT_TRUE(korvane::testing::waitUntilStill(scene.window));

    int frames = 0;
    QObject::connect(&scene.window, &QQuickWindow::frameSwapped, &scene.window, [&] { ++frames; });
    constexpr int kSeconds = 3;
    for (int second = 1; second <= kSeconds; ++second) {
        const int drawn = frames;
        const QString before = stage.view.timeText();
        const double ringBefore = stage.view.ringFraction();
        // The service's clock reads the step's end as the tick within it comes.
        stage.timer.now = stage.scheduler.now() + 1s;
        stage.scheduler.advanceBy(1s);
        ASSERT_NE(stage.view.timeText(), before) << "the time left changes on the tick";
        ASSERT_LT(stage.view.ringFraction(), ringBefore);
        // The change is drawn, however late a busy machine draws it, and then nothing more.
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames >= drawn + 1; },
                                    korvane::testing::kEventDeadlineMs));
        ASSERT_TRUE(korvane::testing::waitUntilStill(scene.window));
        EXPECT_LE(frames - drawn, 2) << "the strip drew between the seconds";
    }
}

TEST(IslandTimerViewsTest, TheBandButtonShowsItsSymbolAndTime5ApartPadded9) {
    TimerStage stage;
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.load("import Korvane.Island\nIslandTimerButton {}\n", {200, 40},
                         {{"timer", QVariant::fromValue(&stage.view)}}),
              "");
    scene.window.show();
    QQuickItem* button = scene.root.get();
    korvane::testing::expectItemValues({
        {"off, it is a circle 28 across", [&] { return valueOf(button, "width"); }, 28},
        {"28 high", [&] { return valueOf(button, "height"); }, 28},
        {"running, its symbol and time stand 5 apart",
         [&] {
             stage.run(90);
             return labelGap(button);
         },
         5},
        {"padded 9 on either side",
         [&] {
             QQuickItem* row = shownItem(button, "QQuickRow");
             if (row)
                 row->ensurePolished();
             return row ? (button->width() - row->width()) / 2 : -1;
         },
         9},
    });
}

}  // namespace
}  // namespace korvane::island_timer_views_test
