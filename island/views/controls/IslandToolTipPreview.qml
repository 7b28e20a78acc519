// Tooltips whose words follow their control, for the pictures of the views: a push button on a
// light window and a symbol button on the island, each with its tip open.
import QtQuick
import Korvane.Island
import Korvane.Ui

Row {
    id: root

    // A popup opens only in a window: the tips open once the picture has one, as a hover would.
    readonly property bool shown: Window.window !== null

    Rectangle {
        width: 300
        height: 120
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
        height: 120
        color: ThemeColours.islandFill

        IslandIconButton {
            id: listenButton

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: ThemeMetrics.spacingXl
            symbol: "stop.fill"

            HoverToolTip {
                control: listenButton
                hovering: root.shown
                delay: 0
                text: qsTr("Stop listening to the call.")
            }
        }
    }
}
