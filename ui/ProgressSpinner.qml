// A small indeterminate progress mark, drawn over the whole of its size: a ring whose colour fades
// from full to nothing round its circle, turning once a second. Give it a size and, on a dark
// surface, a light colour. Built on Qt Quick's templates alone: the styles' busy indicators turn
// theirs with an animator, which asks its window for a new frame as soon as one is drawn (hundreds
// a second where frames come at once); this one turns on the animation clock, one step a frame.
import QtQuick
import QtQuick.Templates as T

T.BusyIndicator {
    id: spinner

    property color color: palette.text

    // Spins only while it shows: a running animation keeps its window drawing, seen or not.
    running: spinner.visible
    padding: 0
    // Where no size is given, the desktop style's 28 pixels.
    implicitWidth: 28
    implicitHeight: 28

    contentItem: Canvas {
        readonly property color color: spinner.color

        opacity: spinner.running ? 1 : 0
        onColorChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        RotationAnimation on rotation {
            running: spinner.running
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }

        onPaint: {
            const context = getContext("2d")
            context.reset()
            const size = Math.min(width, height)
            // The ring's line: a seventh of the mark, in whole pixels, at least two.
            const line = 2 * Math.max(1, Math.floor(size / 14))
            const radius = (size - line) / 2
            if (radius <= 0)
                return
            const fade = context.createConicalGradient(width / 2, height / 2, 0)
            fade.addColorStop(0, color)
            fade.addColorStop(0.8, "transparent")
            context.lineWidth = line
            context.lineCap = "round"
            context.strokeStyle = fade
            context.beginPath()
            context.arc(width / 2, height / 2, radius, 0, 2 * Math.PI)
            context.stroke()
        }
    }
}
