// The outline a view keeps on a small window of its own: the card's rounded rectangle, in the
// window's device pixels, followed as the card grows; the window is handed once to the desktop's
// clipping.

#include "ui/windows/window_drawn_outline.h"

#include <gtest/gtest.h>

#include <QRegion>
#include <QWindow>
#include <vector>

#include "platform/windows/window_drawn_shape.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

QRegion keptOn(const QWindow& window) {
    return window.property(platform::kWindowDrawnShapeProperty).value<QRegion>();
}

TEST(WindowDrawnOutline, KeepsTheRoundedCardOnItsWindowAndHandsTheWindowToTheDesktopOnce) {
    ui::testing::testApplication();
    std::vector<QWindow*> clipped;
    WindowDrawnOutline::useDesktopClip([&](QWindow& window) { clipped.push_back(&window); });
    QWindow window;
    {
        WindowDrawnOutline outline;
        outline.setRect(QRectF(10, 10, 40, 20));
        outline.setRadius(5);
        outline.setWindow(&window);
        const QRegion card = keptOn(window);
        EXPECT_EQ(card.boundingRect(), QRect(10, 10, 40, 20));
        EXPECT_TRUE(card.contains(QPoint(30, 20)));
        EXPECT_TRUE(card.contains(QPoint(10, 20))) << "the middle of its left side";
        EXPECT_FALSE(card.contains(QPoint(10, 10))) << "beyond its rounded corner";

        outline.setRect(QRectF(10, 10, 60, 20));
        EXPECT_EQ(keptOn(window).boundingRect(), QRect(10, 10, 60, 20));
        EXPECT_EQ(clipped, std::vector<QWindow*>{&window});
    }
    WindowDrawnOutline::useDesktopClip({});

    // On a display of two pixels to the point the outline is twice as large.
    EXPECT_EQ(WindowDrawnOutline::outline(QRectF(10, 10, 40, 20), 5, 2).boundingRect(),
              QRect(20, 20, 80, 40));
}

}  // namespace
}  // namespace korvane
