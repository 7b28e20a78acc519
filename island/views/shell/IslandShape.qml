import QtQuick
import QtQuick.Shapes
import Korvane.Ui

// The island's outline, filled: a body of bodyWidth x bodyHeight hanging from its attached edge,
// with corners of topRadius there and bottomRadius at the free edge. With ears the attached edge
// flares into the sides instead of rounding, and the item is 2 * ear wider than the body, the
// body starting at x = ear. Drawn hanging from the top; `flipped` mirrors it for an island
// standing on the bottom edge.
Shape {
    id: island

    property real ear: 0
    property real topRadius: 0
    property real bottomRadius: 0
    property bool flipped: false
    property real bodyWidth: 0
    property real bodyHeight: 0

    readonly property real free: Math.min(bottomRadius, bodyHeight / 2)
    readonly property real w: bodyWidth
    readonly property real h: bodyHeight
    readonly property bool flared: ear > 0

    width: w + 2 * ear
    height: h
    // The path is worked out once a step's numbers are all in, before the frame (a second frame
    // otherwise, ui/motion/polish_before_frame.h).
    property PolishBeforeFrame pathAhead: PolishBeforeFrame {
        target: island
    }
    onEarChanged: pathAhead.moved()
    onTopRadiusChanged: pathAhead.moved()
    onBottomRadiusChanged: pathAhead.moved()
    onFlippedChanged: pathAhead.moved()
    onBodyWidthChanged: pathAhead.moved()
    onBodyHeightChanged: pathAhead.moved()
    transform: Scale {
        origin.y: island.height / 2
        yScale: island.flipped ? -1 : 1
    }

    ShapePath {
        fillColor: ThemeColours.islandFill
        strokeWidth: -1
        // The attached edge, flaring into the sides when the outline has ears.
        startX: island.flared ? 0 : island.topRadius
        startY: 0
        PathLine {
            x: island.flared ? 2 * island.ear + island.w : island.w - island.topRadius
            y: 0
        }
        PathQuad {
            x: island.ear + island.w
            y: island.flared ? island.ear : island.topRadius
            controlX: island.ear + island.w
            controlY: 0
        }
        PathLine { x: island.ear + island.w; y: island.h - island.free }
        PathQuad {
            x: island.ear + island.w - island.free
            y: island.h
            controlX: island.ear + island.w
            controlY: island.h
        }
        PathLine { x: island.ear + island.free; y: island.h }
        PathQuad {
            x: island.ear
            y: island.h - island.free
            controlX: island.ear
            controlY: island.h
        }
        PathLine { x: island.ear; y: island.flared ? island.ear : island.topRadius }
        PathQuad {
            x: island.flared ? 0 : island.topRadius
            y: 0
            controlX: island.flared ? island.ear : 0
            controlY: 0
        }
    }
}
