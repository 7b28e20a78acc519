// A round recording dot in the capture tools' red. It blinks once a second between full and 35%
// opacity, eased over 0.4 seconds, and stays steady when the desktop asks for reduced motion.
// Hidden from accessibility.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: dot

    property real diameter: 7
    property bool reduceMotion: IslandAccessibility.reduceMotion

    width: diameter
    height: diameter
    radius: diameter / 2
    color: Theme.stopRed
    Accessible.ignored: true

    SequentialAnimation on opacity {
        running: !dot.reduceMotion
        loops: Animation.Infinite

        NumberAnimation { to: 0.35; duration: 400; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 100 }
        NumberAnimation { to: 1; duration: 400; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 100 }
    }
}
