// Bars that move like a voice's level: `count` capsules in the tint, each 3 points wide, rippling
// out of step under a slower swell, redrawn at most 15 times a second while shown; with reduced
// motion they stand still, all at the same height.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified
// names.
// qmllint disable unqualified
import QtQuick
import Korvane.Ui

Item {
    id: bars

    property color tint
    property int count: 5
    property real tallest: 11
    property bool still: false
    // Seconds since the start of 2001, UTC, of the frame on show.
    property real frameTime: Date.now() / 1000 - 978307200

    readonly property real level: 0.42 + 0.22 * Math.sin(2.3 * frameTime) + 0.12 * Math.sin(5.1 * frameTime)
    readonly property real room: Math.max(tallest - 3, 0)

    implicitWidth: row.implicitWidth
    implicitHeight: tallest
    Accessible.ignored: true

    Timer {
        interval: 67
        repeat: true
        running: !bars.still && bars.visible
        onTriggered: bars.frameTime = Date.now() / 1000 - 978307200
    }

    Row {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        spacing: OnboardingFilmTheme.barSpacing

        Repeater {
            model: bars.count

            Rectangle {
                required property int index

                readonly property real m: 1.3 * index
                readonly property real wave: Math.sin(9.1 * bars.frameTime + m) + Math.sin(5.3 * bars.frameTime + 2 * m)
                readonly property real lift: bars.still
                                             ? Math.min(1.6 * bars.level, 1) * bars.room
                                             : Math.min(1.7 * bars.level + 0.12, 1) * (0.35 + 0.65 * (0.5 + 0.25 * wave)) * bars.room

                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: lift + 3
                radius: width / 2
                color: bars.tint
            }
        }
    }
}
