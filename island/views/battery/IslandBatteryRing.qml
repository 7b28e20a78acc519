// A device's ring: a faint circle with, when the device reports a level, an arc from 12 o'clock
// running clockwise as far as its charge, and the device's symbol in the middle. Decorative.
import QtQuick
import QtQuick.Shapes
import Korvane.Island
import Korvane.Ui

Item {
    id: ring

    // Whether the arc shows, how much of the circle it covers (0 to 1) and its colour.
    property bool shown: false
    property real fraction: 0
    property color arcColor: IslandBatteryLook.white
    property string symbol

    readonly property real lineWidth: IslandBatteryLook.ringLine
    readonly property real radius: (IslandBatteryLook.ringSize - lineWidth) / 2

    implicitWidth: IslandBatteryLook.ringSize
    implicitHeight: IslandBatteryLook.ringSize
    Accessible.ignored: true

    Shape {
        anchors.fill: parent
        // Qt's software scene graph paints a shape that its clip hides whole (a row scrolled out
        // of the devices card) without that clip, and the pixels stay until that part of the
        // window is drawn again. Through a layer the ring is an image the clip applies to.
        layer.enabled: GraphicsInfo.api === GraphicsInfo.Software

        ShapePath {
            strokeColor: IslandBatteryLook.ringTrack
            strokeWidth: ring.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: ring.shown && ring.fraction > 0 ? ring.arcColor : "transparent"
            strokeWidth: ring.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                startAngle: -90
                sweepAngle: 360 * ring.fraction
            }
        }
    }
    SymbolIcon {
        anchors.centerIn: parent
        symbol: ring.symbol
        size: IslandBatteryLook.ringSymbolFont
        weight: Font.Medium
        color: IslandBatteryLook.ringSymbol
    }
}
