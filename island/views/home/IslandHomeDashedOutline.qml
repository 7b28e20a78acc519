// A dashed rounded outline (5 on, 4 off unless given) drawn inside its frame, for the Edit Widgets
// tile, the editor's empty page, the drop area over the shelf and the icon of a quick control that
// cannot run. It takes no pointer input.
import QtQuick
import QtQuick.Shapes
import Korvane.Ui

Shape {
    id: outline

    property color edge: IslandHomeTheme.dashedEdge
    property real cornerRadius: ThemeMetrics.islandHomeTileRadius
    property real dashOn: 5
    property real dashOff: 4
    readonly property real inset: 0.75

    Accessible.ignored: true
    // Qt's software scene graph paints a shape that its clip hides whole (the Edit Widgets tile
    // scrolled out of the Home grid) without that clip, and the pixels stay until that part of
    // the window is drawn again. Through a layer the outline is an image the clip applies to.
    layer.enabled: GraphicsInfo.api === GraphicsInfo.Software

    ShapePath {
        strokeColor: outline.edge
        strokeWidth: 1.5
        fillColor: "transparent"
        strokeStyle: ShapePath.DashLine
        dashPattern: [outline.dashOn / 1.5, outline.dashOff / 1.5]
        capStyle: ShapePath.FlatCap
        startX: outline.inset + outline.cornerRadius
        startY: outline.inset

        PathLine {
            x: outline.width - outline.inset - outline.cornerRadius
            y: outline.inset
        }
        PathArc {
            x: outline.width - outline.inset
            y: outline.inset + outline.cornerRadius
            radiusX: outline.cornerRadius
            radiusY: outline.cornerRadius
        }
        PathLine {
            x: outline.width - outline.inset
            y: outline.height - outline.inset - outline.cornerRadius
        }
        PathArc {
            x: outline.width - outline.inset - outline.cornerRadius
            y: outline.height - outline.inset
            radiusX: outline.cornerRadius
            radiusY: outline.cornerRadius
        }
        PathLine {
            x: outline.inset + outline.cornerRadius
            y: outline.height - outline.inset
        }
        PathArc {
            x: outline.inset
            y: outline.height - outline.inset - outline.cornerRadius
            radiusX: outline.cornerRadius
            radiusY: outline.cornerRadius
        }
        PathLine {
            x: outline.inset
            y: outline.inset + outline.cornerRadius
        }
        PathArc {
            x: outline.inset + outline.cornerRadius
            y: outline.inset
            radiusX: outline.cornerRadius
            radiusY: outline.cornerRadius
        }
    }
}
