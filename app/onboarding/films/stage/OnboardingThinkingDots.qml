// Three dots that pulse from left to right: the mock island's "working" mark; still with reduced
// motion.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified
// names.
// qmllint disable unqualified
import QtQuick
import Korvane.Ui

Row {
    id: dots

    property color tint: OnboardingFilmTheme.islandInk
    property real diameter: 4
    property bool still: false
    property int lead: 0

    spacing: 0.7 * dots.diameter
    Accessible.ignored: true

    Timer {
        interval: 350
        repeat: true
        running: !dots.still && dots.visible
        onTriggered: dots.lead = (dots.lead + 1) % 3
    }

    Repeater {
        model: 3

        Rectangle {
            required property int index

            width: dots.diameter
            height: dots.diameter
            radius: dots.diameter / 2
            color: dots.tint
            opacity: dots.still || index === dots.lead ? 1 : 0.35
        }
    }
}
