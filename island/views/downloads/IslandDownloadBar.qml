// A download's thin progress bar: filled from the leading edge to its fraction, in the accent
// while it runs and grey while held; without a total, a quarter bar at the leading edge (still
// while held or under reduced motion), or, while it runs, a quarter bar that sweeps from just
// before the leading edge to just past the trailing one and starts again. Each sweep is made anew
// as the bar starts to sweep, so it starts from the leading edge whatever the bar was before, and
// runs only while the bar shows; the fill never moves from the leading edge.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: bar

    // 0 to 1, or below 0 without a total.
    property real fraction: -1
    property bool moving: false
    readonly property bool sweeps: fraction < 0 && moving && !IslandAccessibility.reduceMotion

    radius: height / 2
    color: IslandDownloadsTheme.track
    clip: true
    Accessible.ignored: true

    Rectangle {
        x: 0
        visible: !bar.sweeps
        height: parent.height
        radius: height / 2
        width: bar.fraction >= 0 ? Math.max(bar.height, bar.width * bar.fraction)
                                 : bar.width * IslandDownloadsTheme.barQuarter
        color: bar.moving ? IslandDownloadsTheme.accent : IslandDownloadsTheme.heldBar

        Behavior on width {
            enabled: bar.fraction >= 0
            NumberAnimation {
                duration: IslandDownloadsTheme.barFillMotion
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: bar.sweeps && bar.visible
        sourceComponent: Item {
            id: sweep

            // How far the sweep has come: 0 just before the leading edge, 1 just past the
            // trailing edge.
            property real travelled

            Rectangle {
                x: (sweep.travelled * (1 + IslandDownloadsTheme.barQuarter)
                    - IslandDownloadsTheme.barQuarter) * sweep.width
                width: sweep.width * IslandDownloadsTheme.barQuarter
                height: sweep.height
                radius: height / 2
                color: IslandDownloadsTheme.accent
            }

            NumberAnimation on travelled {
                running: sweep.visible
                loops: Animation.Infinite
                from: 0
                to: 1
                duration: IslandDownloadsTheme.barSweepMotion
            }
        }
    }
}
