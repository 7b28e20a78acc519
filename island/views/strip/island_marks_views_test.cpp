// The voice bars, thinking dots, elapsed label and prominent capsule as QML draws them: the
// sizes that follow their fields, the still forms under reduced motion, the level followed, the
// clock's text, and the capsule's click. The island's marks that move in a loop of their own (the
// recording dot, a scrolling title, a download's sweep, the ringing bell) stop while hidden, and
// a scrolling title moves a whole pixel at a time.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "core/observable.h"
#include "core/testing/event_deadline.h"
#include "island/views/strip/island_voice_level.h"
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class IslandMarksViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
};

// The rectangles under the mark (its bars or its dots), in order.
void collectMarkShapes(QQuickItem* item, std::vector<QQuickItem*>& shapes) {
    for (QQuickItem* child : item->childItems()) {
        if (QString::fromLatin1(child->metaObject()->className()).startsWith("QQuickRectangle"))
            shapes.push_back(child);
        else
            collectMarkShapes(child, shapes);
    }
}

std::vector<QQuickItem*> markShapesOf(QQuickItem* mark) {
    std::vector<QQuickItem*> shapes;
    collectMarkShapes(mark, shapes);
    return shapes;
}

TEST_F(IslandMarksViewsTest, TheBarsTakeTheirSizeFromCountAndTallestAndFollowTheLevel) {
    Observable<float> level{0.0f};
    IslandVoiceLevel recorder(level);
    testing::QmlScene scene;
    auto problem = scene.load(
        "import Korvane.Island\nIslandVoiceBars { count: 4; tallest: 13; reduceMotion: true }\n",
        {60, 20}, {{"recorder", QVariant::fromValue(&recorder)}});
    ASSERT_TRUE(problem.empty()) << problem;
    EXPECT_EQ(scene.root->implicitWidth(), 4 * 3 + 3 * 2);
    EXPECT_EQ(scene.root->height(), 13);
    const auto bars = markShapesOf(scene.root.get());
    ASSERT_EQ(bars.size(), 4u);
    for (QQuickItem* bar : bars)
        EXPECT_DOUBLE_EQ(bar->height(), 3);
    // With reduced motion the bars follow each new level at once, all equal.
    level.set(0.5f);
    for (QQuickItem* bar : bars)
        EXPECT_DOUBLE_EQ(bar->height(), 0.8 * 10 + 3);
    level.set(2.0f);
    for (QQuickItem* bar : bars)
        EXPECT_DOUBLE_EQ(bar->height(), 13) << "clamped at 1";

    problem =
        scene.load("import Korvane.Island\nIslandVoiceBars { count: 0; tallest: 9 }\n", {60, 20});
    ASSERT_TRUE(problem.empty()) << problem;
    EXPECT_TRUE(markShapesOf(scene.root.get()).empty());
    EXPECT_EQ(scene.root->implicitWidth(), 0);
    EXPECT_EQ(scene.root->height(), 9) << "no bar, but the meter keeps its height";
}

TEST_F(IslandMarksViewsTest, MovingBarsSampleTheLevelOnTheirOwnFrames) {
    Observable<float> level{0.0f};
    IslandVoiceLevel recorder(level);
    testing::QmlScene scene;
    const auto problem =
        scene.load("import Korvane.Island\nIslandVoiceBars { reduceMotion: false }\n", {60, 20},
                   {{"recorder", QVariant::fromValue(&recorder)}});
    ASSERT_TRUE(problem.empty()) << problem;
    scene.window.show();
    QSignalSpy frames(scene.root.get(), SIGNAL(frameTimeChanged()));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return frames.size() >= 10; }, korvane::testing::kEventDeadlineMs))
        << "the bars wobble";
    // Ten frames take at least 0.6 s at 15 a second (the first may come at once); a busy machine
    // draws them later, never sooner.
    EXPECT_LE(frames.size(), 2 + 15 * clock.elapsed() / 1000) << "at most 15 frames a second";
    const double before = scene.root->property("shownLevel").toDouble();
    level.set(0.9f);
    EXPECT_EQ(scene.root->property("shownLevel").toDouble(), before)
        << "a new level waits for the next frame";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return scene.root->property("shownLevel").toDouble() > 0.89; },
                        korvane::testing::kEventDeadlineMs));
}

TEST_F(IslandMarksViewsTest, StillDotsStandOpaqueAtATenthAboveTheirSize) {
    testing::QmlScene scene;
    const auto problem = scene.load(
        "import Korvane.Island\nIslandThinkingDots { diameter: 4; reduceMotion: true }\n",
        {60, 20});
    ASSERT_TRUE(problem.empty()) << problem;
    const auto dots = markShapesOf(scene.root.get());
    ASSERT_EQ(dots.size(), 3u);
    for (QQuickItem* dot : dots) {
        EXPECT_EQ(dot->width(), 4);
        EXPECT_DOUBLE_EQ(dot->opacity(), 1);
        EXPECT_DOUBLE_EQ(dot->scale(), 1.1);
    }
    EXPECT_DOUBLE_EQ(dots[1]->x() - dots[0]->x(), 4 + 0.7 * 4);
}

TEST_F(IslandMarksViewsTest, TheClockCountsFromItsStartAndNeverBelowZero) {
    struct Case {
        const char* since;
        const char* text;
    } cases[] = {{"new Date(Date.now() + 60000)", "0:00"},
                 {"new Date(Date.now() - 754400)", "12:34"},
                 {"new Date(Date.now() - 3600200)", "1:00:00"}};
    for (const Case& c : cases) {
        testing::QmlScene scene;
        const std::string qml =
            std::string("import Korvane.Island\nIslandElapsed { since: ") + c.since + " }\n";
        const auto problem = scene.load(qml.c_str(), {80, 20});
        ASSERT_TRUE(problem.empty()) << problem;
        EXPECT_EQ(scene.root->property("text").toString().toStdString(), c.text);
    }
}

TEST_F(IslandMarksViewsTest, TheCapsuleIsTwentyEightHighAndRunsItsAction) {
    testing::QmlScene scene;
    const auto problem = scene.load(
        "import Korvane.Island\nIslandProminentCapsule { title: \"Stop\" "
        "}\n",
        {120, 40});
    ASSERT_TRUE(problem.empty()) << problem;
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(scene.root->height(), 28);
    QSignalSpy clicked(scene.root.get(), SIGNAL(clicked()));
    QTest::mouseClick(&scene.window, Qt::LeftButton, {},
                      scene.root->mapToScene({scene.root->width() / 2, 14}).toPoint());
    EXPECT_EQ(clicked.size(), 1);
}

// A recording dot outside the island, which follows no blink of the assistant's, blinks with a
// period of 2 s: a second bright, a second at 35 %, each change eased over 0.4 s. It blinked every
// second. Its holds are pauses, which Qt times apart from the animation clock, so the blink is
// read as its steps: where each goes and how long it takes.
TEST_F(IslandMarksViewsTest, ARecordingDotOnItsOwnBlinksEveryTwoSeconds) {
    testing::QmlScene scene;
    ASSERT_EQ(
        scene.load("import Korvane.Island\nIslandRecordingDot { reduceMotion: false }\n", {20, 20}),
        "");
    QObject* blink = nullptr;
    for (QObject* child : scene.root->children())
        if (child->inherits("QQuickSequentialAnimation"))
            blink = child;
    ASSERT_NE(blink, nullptr);
    QVariantList steps;
    int period = 0;
    for (QObject* step : blink->children()) {
        const int duration = step->property("duration").toInt();
        period += duration;
        const QVariant to = step->property("to").isValid() ? step->property("to") : "hold";
        steps.append(QVariant(QVariantList{to, duration}));
    }
    testing::expectItemValues({
        {"it dims over 0.4 s, holds, brightens over 0.4 s and holds", [&] { return steps; },
         QVariantList{QVariantList{0.35, 400}, QVariantList{"hold", 600}, QVariantList{1.0, 400},
                      QVariantList{"hold", 600}}},
        {"a blink of 2 s", [&] { return period; }, 2000},
        {"over and over", [&] { return blink->property("loops"); }, -1},
    });
}

TEST_F(IslandMarksViewsTest, LoopingMarksLetTheirWindowRestWhileHidden) {
    // Each mark in a holder that hides it; the window draws only when something in it changes.
    struct Case {
        const char* mark;
        const char* qml;
    } cases[] = {
        {"recording dot", "IslandRecordingDot { reduceMotion: false }"},
        {"scrolling title",
         "IslandMarqueeText { width: 40; text: \"A title far too long for its place\" }"},
        {"download sweep", "IslandDownloadBar { width: 60; height: 4; moving: true }"},
        {"ringing bell", "IslandTimerBellGlyph { size: 16; ringing: true }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        testing::QmlScene scene;
        const std::string qml = std::string(
                                    "import QtQuick\nimport Korvane.Island\n"
                                    "Item { ") +
                                c.qml + " }\n";
        const auto problem = scene.load(qml.c_str(), {120, 40});
        ASSERT_TRUE(problem.empty()) << problem;
        scene.window.show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
        QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
        // A title rests before it scrolls.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return frames.size() >= 3; }, korvane::testing::kEventDeadlineMs))
            << "the mark moves while it shows";
        const qsizetype shownFrames = frames.size();
        scene.root->setVisible(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() > shownFrames; },
                                    korvane::testing::kEventDeadlineMs))
            << "no frame took the mark away";
        frames.clear();
        QTest::qWait(500);
        EXPECT_EQ(frames.size(), 0) << "a hidden mark keeps its window drawing";
        scene.root->setVisible(true);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return frames.size() >= 3; }, korvane::testing::kEventDeadlineMs))
            << "the mark moves again once it shows";
    }
}

// A title too long for its place rests, then moves at 26 points a second a whole pixel at a time:
// its window draws only when the text has moved. It had moved by each frame's share of a pixel,
// so that its window drew at every frame of the animation clock, 60 a second.
TEST_F(IslandMarksViewsTest, AScrollingTitleMovesAWholePixelAtATime) {
    korvane::testing::SteppedAnimationClock clock;
    testing::QmlScene scene;
    const auto problem = scene.load(
        "import QtQuick\nimport Korvane.Island\n"
        "IslandMarqueeText { width: 40; text: \"A title far too long for its place\" }\n",
        {40, 20});
    ASSERT_TRUE(problem.empty()) << problem;
    QQuickItem* copies = nullptr;
    for (QQuickItem* child : scene.root->childItems())
        if (QByteArray(child->metaObject()->className()).startsWith("QQuickRow"))
            copies = child;
    ASSERT_NE(copies, nullptr);
    ASSERT_EQ(scene.window.devicePixelRatio(), 1.0);
    // The title rests first: with only a pause to run, Qt stops the animation clock and waits on
    // a timer of its own, which starts the clock again once the pass begins. That timer runs on
    // the machine's time, so on a busy machine the pass may already be a few pixels on at its
    // first frame. From there it is followed a 16 ms frame at a time until it has moved 20 points.
    constexpr double kMoved = 20;
    std::vector<double> shown{copies->x()};
    std::vector<int> movedAtFrame{0};
    int frames = 0;
    while (shown.back() > -kMoved && frames < 200) {
        if (!clock.isRunning()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return clock.isRunning(); },
                                        korvane::testing::kEventDeadlineMs))
                << "the title does not scroll";
        }
        clock.step(16);
        ++frames;
        if (shown.back() != copies->x()) {
            shown.push_back(copies->x());
            movedAtFrame.push_back(frames);
        }
    }
    for (double x : shown)
        EXPECT_EQ(x, std::round(x)) << "the title shows between two pixels";
    EXPECT_EQ(shown.back(), -kMoved);
    ASSERT_GE(shown.size(), 10u) << "the title does not move a pixel at a time";
    // At 26 points a second a frame moves it 0.42 points: one pixel every 2 or 3 frames, once
    // the first frame has set where within a pixel the pass stands.
    for (std::size_t i = 2; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i - 1] - shown[i], 1) << "at place " << i;
        const int between = movedAtFrame[i] - movedAtFrame[i - 1];
        if (i > 2)
            EXPECT_TRUE(between == 2 || between == 3) << between << " frames before place " << i;
    }
}

}  // namespace
}  // namespace korvane
