// The screen-cleaning panel's guide as the program draws it: while Escape is held the island's
// Escape ring, 40 across with a 2.5-point line in the keyboard lock's tint, fills round the Esc key
// over the two seconds that end cleaning, the faint ring standing in for it while Escape is up; a
// new hint fades in over the last as that fades out, easing in and out over 0.2 s; the guide fades
// over 1 s once all is quiet, taking no clicks and leaving what assistive tools read, and comes
// back over 0.25 s.

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <chrono>
#include <memory>

#include "app/testing/registered_view_test.h"
#include "app/windows/tools/screen_cleaning_view_model.h"
#include "tools/screen_cleaning/screen_cleaning_model.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/stepped_animation_clock.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

class ScreenCleaningViewTest : public RegisteredViewTest {
protected:
    // The panel over `shown` (the guide that stays, unless said), drawn as the program draws it.
    std::unique_ptr<LoadedView> show(ScreenCleaningModel* shown = nullptr) {
        ScreenCleaningModel& over = shown ? *shown : model;
        const ViewEntry entry{
            .name = "ScreenCleaningViewUnderTest",
            .source = QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/ScreenCleaningView.qml")),
            .makeViewModel = [&over](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                return std::make_unique<ScreenCleaningViewModel>(over);
            },
            .size = QSize(1024, 640)};
        auto loaded = loadView(engine, entry, sim.ports());
        if (!loaded) {
            ADD_FAILURE() << loaded.error().message;
            return nullptr;
        }
        return std::move(*loaded);
    }

    static QQuickItem* part(const LoadedView& view, const char* name) {
        return view.root().findChild<QQuickItem*>(QString::fromLatin1(name));
    }

    korvane::testing::SteppedAnimationClock clock;
    ScreenCleaningModel model{sim.mainQueue, true};
};

TEST_F(ScreenCleaningViewTest, TheEscapeRingFillsOverTheTwoSecondHold) {
    auto view = show();
    ASSERT_NE(view, nullptr);
    QQuickItem* ring = part(*view, "escapeRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->isVisible()) << "no ring while Escape is up";

    model.escapeHoldChanged(sim.mainQueue.clock().now(), true);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_DOUBLE_EQ(ring->property("diameter").toDouble(), 40);
    EXPECT_DOUBLE_EQ(ring->property("lineWidth").toDouble(), 2.5);
    EXPECT_EQ(ring->property("color").value<QColor>(), QColor::fromRgbF(0.45f, 0.78f, 1.0f));
    const struct {
        std::chrono::milliseconds after;
        double filled;
    } holds[] = {{0ms, 0}, {500ms, 0.25}, {1000ms, 0.5}, {2000ms, 1}, {3000ms, 1}};
    std::chrono::milliseconds held{0};
    for (const auto& hold : holds) {
        sim.mainQueue.advanceBy(hold.after - held);
        held = hold.after;
        // The ring reads its fill at each frame.
        QMetaObject::invokeMethod(ring, "readProgress");
        EXPECT_DOUBLE_EQ(ring->property("progress").toDouble(), hold.filled)
            << "held " << hold.after.count() << " ms";
    }

    model.escapeHoldChanged(std::nullopt, true);
    EXPECT_FALSE(ring->isVisible()) << "let go: the ring goes";
    model.escapeHoldChanged(sim.mainQueue.clock().now(), true);
    EXPECT_DOUBLE_EQ(ring->property("progress").toDouble(), 0) << "a new hold starts empty";
}

TEST_F(ScreenCleaningViewTest, ANewHintCrossFadesWithTheLastOverAFifthOfASecond) {
    auto view = show();
    ASSERT_NE(view, nullptr);
    QQuickItem* shown = part(*view, "hintText");
    QQuickItem* leaving = part(*view, "leavingHint");
    ASSERT_TRUE(shown && leaving);
    EXPECT_EQ(shown->property("text").toString(), "Hold Esc to finish");
    EXPECT_DOUBLE_EQ(shown->opacity(), 1) << "the first hint shows at once";
    const QColor colour = shown->property("color").value<QColor>();
    EXPECT_EQ(colour.rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(colour.alphaF(), 0.85, 0.01);

    model.escapeHoldChanged(sim.mainQueue.clock().now(), true);
    EXPECT_EQ(shown->property("text").toString(), "Keep holding\u2026");
    EXPECT_EQ(leaving->property("text").toString(), "Hold Esc to finish");
    ASSERT_TRUE(clock.waitForMotion());
    // Eased in and out: a quarter of the way in, an eighth of the change; done at 0.2 s.
    const struct {
        qint64 atMs;
        double shownOpacity;
    } frames[] = {{50, 0.125}, {100, 0.5}, {150, 0.875}, {200, 1}, {250, 1}};
    qint64 ran = 0;
    for (const auto& frame : frames) {
        for (; ran < frame.atMs; ran += 10)
            clock.step(10);
        EXPECT_NEAR(shown->opacity(), frame.shownOpacity, 0.01) << frame.atMs << " ms";
        EXPECT_NEAR(leaving->opacity(), 1 - frame.shownOpacity, 0.01) << frame.atMs << " ms";
    }
}

TEST_F(ScreenCleaningViewTest, TheQuietGuideFadesOutOfTheSceneAndComesBack) {
    ScreenCleaningModel quiet{sim.mainQueue, false};
    auto view = show(&quiet);
    ASSERT_NE(view, nullptr);
    QQuickItem* guide = part(*view, "guide");
    ASSERT_NE(guide, nullptr);
    const QVariant fadeOut = korvane::testing::easedMotion(1000, QEasingCurve::InOutQuad);
    const QVariant comeBack = korvane::testing::easedMotion(250, QEasingCurve::InOutQuad);
    korvane::testing::expectItemValues({
        {"six quiet seconds on, it fades over a second, easing in and out",
         [&] {
             return korvane::testing::observedMotion(
                 clock, guide, "opacity", [&] { sim.mainQueue.advanceBy(6s); }, fadeOut);
         },
         fadeOut},
        {"faded, it has left the scene", [&] { return guide->isVisible(); }, false},
        {"a key press brings it back over a quarter of a second",
         [&] {
             return korvane::testing::observedMotion(
                 clock, guide, "opacity", [&] { quiet.noteActivity(); }, comeBack);
         },
         comeBack},
        {"taking clicks again", [&] { return guide->isVisible() && guide->isEnabled(); }, true},
    });
}

}  // namespace
}  // namespace korvane::app
