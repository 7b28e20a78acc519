// A screenshot of the meeting transcript whose picture is not in memory: an empty speaker column,
// then a small rounded label, "Screenshot" while its stored picture is read back and "Screenshot
// (not saved)" otherwise, with the remove button over its top trailing corner.
import QtQuick
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Row {
    id: line

    property real speakerColumnWidth: 30
    property string title

    signal remove()

    spacing: ThemeMetrics.spacingM

    Item {
        width: line.speakerColumnWidth
        height: 1
        anchors.verticalCenter: parent.verticalCenter
    }

    Item {
        width: label.width
        height: label.height

        Rectangle {
            id: label

            width: labelRow.implicitWidth + 2 * 10
            height: 28
            radius: ThemeMetrics.radiusTile
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.08)

            Row {
                id: labelRow

                anchors.centerIn: parent
                spacing: ThemeMetrics.spacingXs

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "camera.viewfinder"
                    size: 11
                    weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: line.title
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontSubheadline
                    font.weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                }
            }
        }

        IslandRemoveButton {
            x: label.width - width + 8
            y: -8
            label: qsTr("Remove Screenshot")
            onClicked: line.remove()
        }
    }
}
