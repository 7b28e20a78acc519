// Island cards on the open island's black, for the pictures of the views: a card filling a box of
// fixed size (its border inside that size), and a background of another radius used directly.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    implicitWidth: row.implicitWidth + 2 * ThemeMetrics.spacingXxxl
    implicitHeight: row.implicitHeight + 2 * ThemeMetrics.spacingXxxl
    color: ThemeColours.islandFill

    Row {
        id: row

        anchors.centerIn: parent
        spacing: ThemeMetrics.spacingXxxl

        IslandCard {
            width: 240
            height: 120

            Column {
                anchors.fill: parent
                anchors.margins: ThemeMetrics.spacingXl
                spacing: ThemeMetrics.spacingXs

                Text {
                    text: qsTr("Up Next")
                    color: ThemeColours.islandTextSecondary
                    font.pixelSize: ThemeType.fontCaption
                    font.weight: Font.DemiBold
                }
                Text {
                    text: qsTr("Design review")
                    color: ThemeColours.islandText
                    font.pixelSize: ThemeType.fontBody
                    font.weight: Font.DemiBold
                }
            }
        }

        IslandCardBackground {
            width: 120
            height: 120
            cornerRadius: ThemeMetrics.radiusMedium
        }
    }
}
