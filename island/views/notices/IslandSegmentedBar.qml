// A level bar of `count` segments of which `lit` are lit, white on a faint track; dimmed as a
// whole (a muted volume). `value` is the level the lit count was made from.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Ui

Item {
    id: bar

    property int count: 16
    property int lit: 0
    property real value: 0
    property bool dimmed: false

    implicitHeight: Theme.spacingS
    opacity: dimmed ? 0.4 : 1

    Row {
        id: segments

        anchors.fill: parent
        spacing: Theme.spacingXxs

        Repeater {
            model: bar.count

            Rectangle {
                required property int index

                width: (bar.width - (bar.count - 1) * segments.spacing) / bar.count
                height: bar.height
                radius: height / 2
                color: index < bar.lit ? Theme.islandText : Theme.withAlpha(Theme.islandText, 0.2)
            }
        }
    }
}
