// Tooltips whose words follow their control, for the pictures of the views: a push button on a
// light window, and on the island a button of a band over a tools row, its tip kept clear of both
// rows, each with its tip open.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Row {
    id: root

    // A popup opens only in a window: the tips open once the picture has one, as a hover would.
    readonly property bool shown: Window.window !== null

    Rectangle {
        width: 300
        height: 150
        color: ThemeColours.windowBackground

        PushButton {
            id: copyButton

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: ThemeMetrics.spacingXl
            text: qsTr("Copy")

            HoverToolTip {
                control: copyButton
                hovering: root.shown
                delay: 0
                text: qsTr("Copied")
            }
        }
    }
    Rectangle {
        width: 300
        height: 150
        color: ThemeColours.islandFill

        // The band and the tools row under it, which the pointer moves along.
        Column {
            id: rows

            anchors.horizontalCenter: parent.horizontalCenter
            y: ThemeMetrics.spacingS
            spacing: ThemeMetrics.spacingS

            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                Repeater {
                    model: ["house.fill", "calendar", "cloud.sun.fill", "photo", "doc.on.clipboard"]

                    IslandIconButton {
                        id: tab

                        required property string modelData
                        required property int index

                        symbol: tab.modelData

                        HoverToolTip {
                            control: tab
                            hovering: root.shown && tab.index === 2
                            delay: 0
                            text: qsTr("Partly Cloudy, 71°")
                            clearOf: rows
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                Repeater {
                    model: ["mic", "stopwatch", "timer", "web.camera", "lock"]

                    IslandIconButton {
                        required property string modelData

                        symbol: modelData
                    }
                }
            }
        }
    }
}
