// How far the user has got holding Escape to unlock the keyboard: a faint full circle with, over
// it, an arc from the top clockwise that fills over the two-second hold, redrawn every frame while
// shown. The fill is read each frame from `source`, a view model with escapeProgress() (the
// keyboard lock's); the strokes take `color`, the colour of their surroundings.
import QtQuick
import QtQuick.Shapes
import Korvane.Ui

Item {
    id: ring

    property real diameter: 11
    property real lineWidth: 2
    property color color: ThemeColours.islandFill
    // The view model the fill is read from; null: empty.
    property var source: null
    property real progress: 0

    function readProgress() {
        ring.progress = ring.source ? ring.source.escapeProgress() : 0
    }

    implicitWidth: diameter
    implicitHeight: diameter
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Keep holding…")

    FrameAnimation {
        running: ring.visible
        onTriggered: ring.readProgress()
    }
    Component.onCompleted: readProgress()
    // Shown again for a new hold: its first frame shows that hold, not the end of the last.
    onVisibleChanged: if (visible) readProgress()

    // The track, faint.
    Shape {
        anchors.fill: parent
        antialiasing: true
        opacity: 0.3

        ShapePath {
            strokeColor: ring.color
            strokeWidth: ring.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: ring.diameter / 2
                centerY: ring.diameter / 2
                radiusX: (ring.diameter - ring.lineWidth) / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }
    }
    // The progress, from the top clockwise.
    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            strokeColor: ring.color
            strokeWidth: ring.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.diameter / 2
                centerY: ring.diameter / 2
                radiusX: (ring.diameter - ring.lineWidth) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * ring.progress
            }
        }
    }
}
