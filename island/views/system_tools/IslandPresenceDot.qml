// The small green dot that says the user is shown as active: a circle `diameter` across on a disc
// of the `ring` colour that reaches `ringWidth` beyond it on every side. Decorative.
import QtQuick
import Korvane.Ui

Item {
    id: dot

    property real diameter: 6
    property color ring: ThemeColours.keepAwakeAmber
    property real ringWidth: 1

    width: diameter + 2 * ringWidth
    height: width
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: dot.ring
    }
    Rectangle {
        anchors.centerIn: parent
        width: dot.diameter
        height: dot.diameter
        radius: width / 2
        color: ThemeColours.presenceGreen
    }
}
