// The running downloads' ring: a faint track, the combined progress in the accent from the top
// clockwise (a dot at the top at 0 %), or a 30 % arc that turns once every 1.2 seconds while some
// running download has no total (standing still at the top under reduced motion, and while it is
// hidden), and a down arrow in the middle. Exactly `diameter` wide and high; hidden from
// assistive tools, which read the control that holds it.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: ring

    required property IslandDownloadActivityModel activity
    property real diameter: 18
    property real lineWidth: 2
    readonly property bool spins: activity.fraction < 0

    width: diameter
    height: diameter
    Accessible.ignored: true

    Canvas {
        id: drawing

        // Follows the raw fraction, so a change animates even where the arc stays at its floor.
        property real fraction: Math.max(0, ring.activity.fraction)
        readonly property real arc: ring.spins ? 0.3 : Math.max(fraction, 0.02)

        anchors.fill: parent
        onArcChanged: requestPaint()
        onWidthChanged: requestPaint()

        Behavior on fraction {
            NumberAnimation {
                duration: 250
                easing.type: Easing.Linear
            }
        }

        // A spinner starts again at the top each time the fraction goes missing. It turns only
        // while shown: a running animation keeps the window drawing frames, seen or not.
        RotationAnimation on rotation {
            running: ring.spins && ring.visible && !IslandAccessibility.reduceMotion
            from: 0
            to: 360
            duration: 1200
            loops: Animation.Infinite
            onRunningChanged: if (!running) drawing.rotation = 0
        }

        onPaint: {
            const context = getContext("2d")
            const line = ring.lineWidth
            // Strokes centred on the circle's outline, half the line outside the frame.
            const radius = Math.min(width, height) / 2
            context.reset()
            if (radius <= 0)
                return
            context.lineWidth = line
            context.lineCap = "butt"
            context.strokeStyle = IslandDownloadsTheme.ringTrack
            context.beginPath()
            context.arc(width / 2, height / 2, radius, 0, 2 * Math.PI)
            context.stroke()
            context.lineCap = "round"
            context.strokeStyle = IslandDownloadsTheme.accent
            context.beginPath()
            context.arc(width / 2, height / 2, radius, -Math.PI / 2,
                        -Math.PI / 2 + 2 * Math.PI * arc)
            context.stroke()
        }
    }

    SymbolIcon {
        anchors.centerIn: parent
        symbol: "arrow.down"
        size: ring.activity.arrowSize(ring.diameter)
        weight: Font.Bold
        color: IslandDownloadsTheme.accent
    }
}
