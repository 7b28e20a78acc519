// A toast on the open island's black, for the pictures of the views: a short text and one long
// enough to be cut short.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 2 * ThemeMetrics.spacingXxxl
    color: ThemeColours.islandFill

    Column {
        id: column

        anchors.centerIn: parent
        spacing: ThemeMetrics.spacingXl

        IslandToast {
            anchors.horizontalCenter: parent.horizontalCenter
            width: implicitWidth
            height: implicitHeight
            text: qsTr("Copied to Clipboard")
        }

        IslandToast {
            anchors.horizontalCenter: parent.horizontalCenter
            width: implicitWidth
            height: implicitHeight
            maximumWidth: 280
            text: qsTr("Saved “Quarterly planning with the design team” to Downloads")
        }
    }
}
