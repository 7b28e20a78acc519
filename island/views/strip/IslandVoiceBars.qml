// A live level meter: `count` thin capsules in `tint` in one row, `tallest` high, following the
// recorder's level and wobbling while the user speaks. The timeline moves at most 15 times a
// second and samples the level on its frames; with reduced motion it stands still, the bars
// standing equal at the level's height, and they follow each new level at once. Hidden from
// assistive tools.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island

Item {
    id: meter

    property color tint: "white"
    property int count: 5
    property real tallest: 14
    // Anything with a `level` (an IslandVoiceLevel); none draws silence.
    property var recorder: null
    property bool reduceMotion: IslandAccessibility.reduceMotion
    // Stops the timeline at `frameTime`, for still pictures of the meter.
    property bool paused: false
    // The frame on show, in seconds since 1 January 2001.
    property real frameTime: IslandMarks.frameTime()

    readonly property real level: recorder ? recorder.level : 0
    readonly property bool animates: !reduceMotion && !paused && visible
    property real sampledLevel: level
    readonly property real shownLevel: animates ? sampledLevel : level

    implicitWidth: IslandMarks.barsWidth(count)
    implicitHeight: tallest
    height: tallest
    Accessible.ignored: true

    onAnimatesChanged: sampledLevel = level

    Timer {
        interval: IslandMarks.barFrameInterval
        repeat: true
        running: meter.animates
        onTriggered: {
            meter.frameTime = IslandMarks.frameTime()
            meter.sampledLevel = meter.level
        }
    }

    // Placed by hand rather than by a Row, whose layout pass after a change of height would
    // draw a second frame.
    Repeater {
        model: Math.max(0, meter.count)

        Rectangle {
            required property int index

            x: index * (IslandMarks.barWidth + IslandMarks.barGap)
            y: (meter.height - height) / 2
            width: IslandMarks.barWidth
            height: IslandMarks.barHeight(index, meter.frameTime, meter.shownLevel, meter.tallest,
                                          meter.reduceMotion)
            radius: width / 2
            color: meter.tint
        }
    }
}
