// A circle of the timer views: a track in white at `trackOpacity` and, over it, the share
// `fraction` of the circle from the top clockwise in `color`, with round caps. A change of the
// fraction moves the arc linearly over a second, so that it runs on between the once-a-second
// redraws. Hidden from assistive tools, which read the view that holds it.
import QtQuick
import Korvane.Ui

Canvas {
    id: arc

    property real fraction: 0
    property color color: IslandTimerTheme.accent
    property real trackOpacity: 0.1
    property real lineWidth: 2
    property bool still: false
    property real shown: fraction

    Accessible.ignored: true
    onShownChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()

    Behavior on shown {
        enabled: !arc.still

        NumberAnimation {
            duration: 1000
            easing.type: Easing.Linear
        }
    }

    onPaint: {
        const context = getContext("2d")
        context.reset()
        // The stroke lies inside the frame.
        const radius = Math.min(width, height) / 2 - lineWidth / 2
        if (radius <= 0)
            return
        context.lineWidth = lineWidth
        context.lineCap = "butt"
        context.strokeStyle = ThemeColours.withAlpha(ThemeColours.islandText, trackOpacity)
        context.beginPath()
        context.arc(width / 2, height / 2, radius, 0, 2 * Math.PI)
        context.stroke()
        if (shown <= 0)
            return
        context.lineCap = "round"
        context.strokeStyle = color
        context.beginPath()
        context.arc(width / 2, height / 2, radius, -Math.PI / 2,
                    -Math.PI / 2 + 2 * Math.PI * Math.min(shown, 1))
        context.stroke()
    }
}
