// The animation clock of the software renderer: its grid of ticks (where it begins, how a late or
// early tick moves the next), and, in a real window on a private X server with the driver's time
// on the test's own clock, a motion whose first step counts its time from the frame that drew
// the change that started it.

#include "platform/linux/windows/frame_clock_animation_driver.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/linux/windows/internal/frame_clock.h"
#include "platform/testing/gui_application.h"

namespace korvane::platform {
namespace {

constexpr double kInterval = FrameClock::kIntervalMs;

TEST(FrameClock, BeginsAtTheFirstFrameOfTheLastIntervalBeforeItsStart) {
    struct Case {
        const char* what;
        std::vector<double> framesBegan;
        double start;
        double origin;
    };
    const Case cases[] = {
        {"no frame yet", {}, 100, 100},
        {"the change's frame began 7 ms before", {93}, 100, 93},
        {"the change's frame, then a frame that drew nothing new", {88, 99}, 100, 88},
        {"frames of an earlier motion, the last within the interval", {60, 77, 94}, 100, 94},
        {"a frame at the start", {100}, 100, 100},
        {"the last frame an interval ago or more", {100 - kInterval}, 100, 100},
        {"a frame long ago", {20}, 100, 100},
    };
    for (const Case& c : cases) {
        FrameClock clock;
        for (double began : c.framesBegan)
            clock.frameBegan(began);
        clock.start(c.start);
        EXPECT_DOUBLE_EQ(clock.origin(), c.origin) << c.what;
        EXPECT_DOUBLE_EQ(clock.nextTick(), c.origin + kInterval) << c.what;
        EXPECT_DOUBLE_EQ(clock.elapsedAt(c.origin + 30), 30) << c.what;
    }
    // A clock started again begins anew.
    FrameClock clock;
    clock.frameBegan(10);
    clock.start(12);
    clock.start(200);
    EXPECT_DOUBLE_EQ(clock.origin(), 200);
}

TEST(FrameClock, KeepsItsGridThroughEarlyAndLateTicks) {
    struct Case {
        const char* what;
        double tickAfterDue;  // how late the first tick came (negative: early)
        double next;          // the tick after it, on the grid from 0
    };
    const Case cases[] = {
        {"on time", 0, 2 * kInterval},
        {"a millisecond early: the same point is not ticked again", -1, 2 * kInterval},
        {"late, with more than a quarter interval left to the next point", 11, 2 * kInterval},
        {"late past that: the next point but one", 13, 3 * kInterval},
        {"a whole interval late", kInterval, 3 * kInterval},
        {"two and a half intervals late", 2.5 * kInterval, 4 * kInterval},
    };
    for (const Case& c : cases) {
        FrameClock clock;
        clock.start(0);
        clock.ticked(clock.nextTick() + c.tickAfterDue);
        EXPECT_NEAR(clock.nextTick(), c.next, 1e-9) << c.what;
        EXPECT_GE(clock.nextTick() - (kInterval + c.tickAfterDue),
                  FrameClock::kLeastSpacingMs - 1e-9)
            << c.what;
    }
}

// Makes a change as the window begins its next frame, as the island's changes come just before
// the frame that draws them: the motion the change starts is started after that frame.
class ChangeAtNextFrame : public QObject {
public:
    std::function<void()> change;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && change)
            std::exchange(change, nullptr)();
        return QObject::eventFilter(watched, event);
    }
};

class FrameClockAnimationDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
    }
};

// A bar whose width grows 1 px a ms (linear, over half a second) when `wide` turns on, and a mark
// that turns at once, so that the change draws a frame of its own.
constexpr const char* kMotion = R"(
import QtQuick
Item {
    property bool wide: false
    Rectangle { id: bar; objectName: "bar"; height: 10; width: parent.wide ? 500 : 0
        Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.Linear } } }
    Rectangle { x: 50; y: 20; width: 10; height: 10; color: parent.wide ? "red" : "blue" }
})";

TEST_F(FrameClockAnimationDriverTest, AMotionsFirstStepCountsFromTheFrameThatDrewItsChange) {
    QQuickWindow window;
    window.setGeometry(0, 0, 200, 40);
    FrameClockAnimationDriver* const driver = FrameClockAnimationDriver::followFramesOf(window);
    ASSERT_NE(driver, nullptr) << "the tests draw with the software renderer";
    // The driver's time is the test's: it moves only where the test says, so that a busy
    // machine stretches no frame and no wait.
    double now = 1000;
    driver->useClockForTest([&] { return now; });
    struct OwnClockBack {
        FrameClockAnimationDriver* driver;
        ~OwnClockBack() { driver->useClockForTest(nullptr); }
    } ownClockBack{driver};
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kMotion, QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    root->setParentItem(window.contentItem());
    auto* bar = root->findChild<QQuickItem*>("bar");
    ASSERT_NE(bar, nullptr);

    int frames = 0;
    bool changed = false;
    std::optional<double> changeBegan;  // the change's frame began
    std::optional<double> changeDrawn;  // and was on screen
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window,
        [&] {
            if (changed && !changeBegan)
                changeBegan = now;
        },
        Qt::DirectConnection);
    // The change's frame takes 4 ms to draw.
    QObject::connect(
        &window, &QQuickWindow::afterRendering, &window,
        [&] {
            if (changed && !changeDrawn)
                now += 4;
        },
        Qt::DirectConnection);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        ++frames;
        if (changed && !changeDrawn)
            changeDrawn = now;
    });
    // The motion's clock starts once the change's frame is drawn; then the wait for the first
    // tick passes, to the moment a display's frame clock would tick: an interval after the
    // change's frame began.
    QObject::connect(driver, &QAnimationDriver::started, driver, [&] {
        if (changeDrawn && changeBegan && now < *changeBegan + kInterval)
            now = *changeBegan + kInterval;
    });
    std::optional<double> firstStep;  // the bar's width at the motion's first step
    QObject::connect(bar, &QQuickItem::widthChanged, bar, [&] {
        if (!firstStep && bar->width() > 0)
            firstStep = bar->width();
    });
    window.show();
    ASSERT_TRUE(testing::processEventsUntil([&] { return frames > 0; }));

    // Long after the first frames, the change comes as the window begins its next one.
    now += 100;
    ChangeAtNextFrame changeAtNextFrame;
    window.installEventFilter(&changeAtNextFrame);
    changeAtNextFrame.change = [&] {
        changed = true;
        root->setProperty("wide", true);
    };
    window.requestUpdate();
    ASSERT_TRUE(testing::processEventsUntil([&] { return firstStep.has_value(); }));
    ASSERT_TRUE(changeDrawn.has_value()) << "the change drew no frame before the motion's step";
    // The first step shows a whole interval of the motion (1 px a ms): its clock began when the
    // change's frame began, not once it was drawn 4 ms later (12 px) nor at the step (none).
    EXPECT_NEAR(*firstStep, kInterval, 0.5) << "first step " << *firstStep << " px";
    // The motion runs to its end as its time passes.
    now += 500;
    ASSERT_TRUE(testing::processEventsUntil([&] { return bar->width() == 500; }));
}

}  // namespace
}  // namespace korvane::platform
