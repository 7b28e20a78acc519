// Three dots in `tint` that pulse from left to right, one wave about every 1.05 seconds: the
// island's "working" mark. The timeline moves at most 20 times a second; with reduced motion the
// dots stand still, fully opaque, at 1.1 times their diameter. Hidden from assistive tools.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island

Item {
    id: dots

    property color tint: "white"
    property real diameter: 5
    property bool reduceMotion: IslandAccessibility.reduceMotion
    // Stops the timeline at `frameTime`, for still pictures of the dots.
    property bool paused: false
    // The frame on show, in seconds since 1 January 2001.
    property real frameTime: IslandMarks.frameTime()

    implicitWidth: row.implicitWidth
    implicitHeight: diameter
    Accessible.ignored: true

    Timer {
        interval: IslandMarks.dotFrameInterval
        repeat: true
        running: !dots.reduceMotion && !dots.paused && dots.visible
        onTriggered: dots.frameTime = IslandMarks.frameTime()
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 0.7 * dots.diameter

        Repeater {
            model: 3

            Rectangle {
                required property int index

                anchors.verticalCenter: parent.verticalCenter
                width: dots.diameter
                height: dots.diameter
                radius: dots.diameter / 2
                color: dots.tint
                opacity: IslandMarks.dotOpacity(index, dots.frameTime, dots.reduceMotion)
                scale: IslandMarks.dotScale(index, dots.frameTime, dots.reduceMotion)
            }
        }
    }
}
