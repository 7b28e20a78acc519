// The assistant panel's resize grips on a 600 x 400 window: its edges five pixels in, and its
// corners along both their edges past the rounding, where a press on the corner's diagonal would
// fall outside the clipped outline.

#include "platform/linux/windows/internal/resize_grips.h"

#include <gtest/gtest.h>

namespace korvane::platform {
namespace {

TEST(ResizeGripsTest, EdgesFiveInAndCornersAlongBothEdgesPastTheRounding) {
    const QSize size(600, 400);
    const struct {
        const char* where;
        QPointF point;
        Qt::Edges edges;
    } cases[] = {
        {"the middle", {300, 200}, {}},
        {"just inside the right grip", {594, 200}, {}},
        {"the right edge", {597, 200}, Qt::RightEdge},
        {"the left edge", {0, 200}, Qt::LeftEdge},
        {"the top edge", {300, 2}, Qt::TopEdge},
        {"the bottom edge", {300, 399}, Qt::BottomEdge},
        {"the right edge 20 above the bottom", {597, 379}, Qt::RightEdge | Qt::BottomEdge},
        {"the bottom edge 20 left of the right", {579, 397}, Qt::RightEdge | Qt::BottomEdge},
        {"the right edge past the corner's grip", {597, 370}, Qt::RightEdge},
        {"the top edge near the left", {10, 1}, Qt::TopEdge | Qt::LeftEdge},
        {"the left edge near the bottom", {2, 390}, Qt::LeftEdge | Qt::BottomEdge},
        {"the top edge near the right", {590, 3}, Qt::TopEdge | Qt::RightEdge},
        {"inside, near a corner but off the edges", {585, 385}, {}},
        {"outside the window", {-1, 200}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resizeEdgesAt(c.point, size), c.edges) << c.where;
}

TEST(ResizeGripsTest, CornersShowTheirDiagonalAndEdgesTheirAxis) {
    EXPECT_EQ(resizeCursorFor(Qt::RightEdge | Qt::BottomEdge), Qt::SizeFDiagCursor);
    EXPECT_EQ(resizeCursorFor(Qt::LeftEdge | Qt::TopEdge), Qt::SizeFDiagCursor);
    EXPECT_EQ(resizeCursorFor(Qt::RightEdge | Qt::TopEdge), Qt::SizeBDiagCursor);
    EXPECT_EQ(resizeCursorFor(Qt::LeftEdge), Qt::SizeHorCursor);
    EXPECT_EQ(resizeCursorFor(Qt::BottomEdge), Qt::SizeVerCursor);
}

}  // namespace
}  // namespace korvane::platform
