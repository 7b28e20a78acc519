// A round recording dot in the capture tools' red, hidden from accessibility. Given a `blink` (an
// IslandAssistantViewModel), it follows that blink: bright on even seconds, at 35% on odd ones,
// eased over 0.4 seconds. Without one it blinks so on its own, once every 2 seconds: a second at
// full, a second at 35%, each change eased over 0.4 seconds. Either way it stays steady when the
// desktop asks for reduced motion.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: dot

    property real diameter: 7
    property bool reduceMotion: IslandAccessibility.reduceMotion
    property var blink: null

    width: diameter
    height: diameter
    radius: diameter / 2
    color: ThemeColours.stopRed
    // A hidden dot neither follows the blink nor animates: each change of a shown or hidden item
    // makes the window draw a frame.
    opacity: dot.blink && dot.visible ? dot.blink.dotOpacity : 1
    Accessible.ignored: true

    Behavior on opacity {
        enabled: dot.blink !== null && dot.visible

        NumberAnimation {
            duration: ThemeMotion.assistantDotFade
            easing.type: Easing.InOutQuad
        }
    }

    SequentialAnimation on opacity {
        running: dot.blink === null && dot.visible && !dot.reduceMotion
        loops: Animation.Infinite

        NumberAnimation { to: 0.35; duration: ThemeMotion.assistantDotFade; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 1000 - ThemeMotion.assistantDotFade }
        NumberAnimation { to: 1; duration: ThemeMotion.assistantDotFade; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 1000 - ThemeMotion.assistantDotFade }
    }
}
