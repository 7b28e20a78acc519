// Island cards on the open island's black, for the pictures of the views: a card filling a box of
// fixed size (its border inside that size), and a background of another radius used directly.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    implicitWidth: row.implicitWidth + 2 * Theme.spacingXxxl
    implicitHeight: row.implicitHeight + 2 * Theme.spacingXxxl
    color: Theme.islandFill

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.spacingXxxl

        IslandCard {
            width: 240
            height: 120

            Column {
                anchors.fill: parent
                anchors.margins: Theme.spacingXl
                spacing: Theme.spacingXs

                Text {
                    text: qsTr("Up Next")
                    color: Theme.islandTextSecondary
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                }
                Text {
                    text: qsTr("Design review")
                    color: Theme.islandText
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                }
            }
        }

        IslandCardBackground {
            width: 120
            height: 120
            cornerRadius: Theme.radiusMedium
        }
    }
}
