// A download's thin progress bar: filled to its fraction in the accent while it runs (grey while
// held); without a total, a quarter bar that sweeps along while it runs and stands still when
// held or under reduced motion, and while it is hidden.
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
        id: fill

        height: parent.height
        radius: height / 2
        width: bar.fraction >= 0 ? Math.max(bar.height, bar.width * bar.fraction)
                                 : bar.width * 0.25
        color: bar.moving ? IslandDownloadsTheme.accent : IslandDownloadsTheme.heldBar

        Behavior on width {
            enabled: bar.fraction >= 0
            NumberAnimation {
                duration: 250
            }
        }

        NumberAnimation on x {
            running: bar.sweeps && bar.visible
            loops: Animation.Infinite
            from: -bar.width * 0.25
            to: bar.width
            duration: 1400
        }
    }
}
