#include "platform/linux/windows/internal/resize_grips.h"

namespace korvane::platform {

Qt::Edges resizeEdgesAt(const QPointF& point, const QSize& size) {
    const auto within = [](double distance, int grip) { return distance >= 0 && distance < grip; };
    const double fromLeft = point.x();
    const double fromRight = size.width() - 1 - point.x();
    const double fromTop = point.y();
    const double fromBottom = size.height() - 1 - point.y();
    Qt::Edges edges;
    if (within(fromLeft, kResizeEdgeGrip))
        edges |= Qt::LeftEdge;
    if (within(fromRight, kResizeEdgeGrip))
        edges |= Qt::RightEdge;
    if (within(fromTop, kResizeEdgeGrip))
        edges |= Qt::TopEdge;
    if (within(fromBottom, kResizeEdgeGrip))
        edges |= Qt::BottomEdge;
    if (!edges)
        return edges;
    // On an edge, near a corner: the corner's other edge too.
    if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        if (within(fromTop, kResizeCornerGrip))
            edges |= Qt::TopEdge;
        if (within(fromBottom, kResizeCornerGrip))
            edges |= Qt::BottomEdge;
    }
    if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
        if (within(fromLeft, kResizeCornerGrip))
            edges |= Qt::LeftEdge;
        if (within(fromRight, kResizeCornerGrip))
            edges |= Qt::RightEdge;
    }
    return edges;
}

Qt::CursorShape resizeCursorFor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top-left and bottom-right corners resize along the falling diagonal.
        const bool falling = (edges.testFlag(Qt::LeftEdge) && edges.testFlag(Qt::TopEdge)) ||
                             (edges.testFlag(Qt::RightEdge) && edges.testFlag(Qt::BottomEdge));
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

}  // namespace korvane::platform
