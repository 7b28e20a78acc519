#pragma once

// IslandPopOutPlace: where a pop-out of an island button (the assistant and record menus, the
// recording and screenshot cards) stands in the area it is drawn in, as QML reads it by name: its
// top-left corner, whether its pointer points up, the pointer's distance from its leading edge
// and whether the pointer shows (IslandPopOutPlacement). Without the button's bounds the pop-out
// waits at the area's corner, without a pointer.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <optional>

#include "core/geometry.h"
#include "island/presentation/island_edge.h"

namespace korvane {

struct IslandPopOutPlace {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double x MEMBER x)
    Q_PROPERTY(double y MEMBER y)
    Q_PROPERTY(bool pointsUp MEMBER pointsUp)
    Q_PROPERTY(double pointerX MEMBER pointerX)
    Q_PROPERTY(bool showsPointer MEMBER showsPointer)

public:
    double x = 0;
    double y = 0;
    bool pointsUp = true;
    double pointerX = 0;
    bool showsPointer = false;

    // A pop-out `popOut` large beside the button whose bounds in the window are `anchor` (none:
    // not published yet), in an area `area` large whose top-left corner is `origin` in the window,
    // at the island's `edge`; clear of `clearOf` (in the area's own coordinates) when given.
    static IslandPopOutPlace of(const std::optional<QRectF>& anchor, QPointF origin, Size area,
                                Size popOut, IslandEdge edge,
                                std::optional<Rect> clearOf = std::nullopt);
};

}  // namespace korvane
