// The screenshots page's timer row: the timer symbol and "Timer" in dimmed white at their natural
// size, a flexible space, and one 58 x 28 button per delay (3, 5 and 10 seconds) whose click
// captures the whole screen after that delay; each button's tooltip and accessible name say so.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: row

    // An IslandScreenshotViewModel.
    required property var screenshot

    implicitWidth: label.implicitWidth + ThemeMetrics.spacingXs + delays.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, delays.implicitHeight)

    Row {
        id: label

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: ThemeMetrics.islandRecordCapsuleSpacing

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "timer"
            size: ThemeType.fontSubheadline
            weight: Font.Bold
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Timer")
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontCallout
            font.weight: Font.DemiBold
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
            maximumLineCount: 1
        }
    }

    Row {
        id: delays

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: ThemeMetrics.spacingS

        Repeater {
            model: row.screenshot.delayButtons

            IslandButton {
                id: delay

                required property var modelData
                required property int index

                anchors.verticalCenter: parent.verticalCenter
                kind: IslandButtonStyle.Rounded
                cornerRadius: IslandScreenshotsTheme.delayRadius
                HoverToolTip {
                    control: delay
                    hovering: delay.hovered
                    text: delay.modelData.help
                    delay: 500
                }
                Accessible.name: modelData.help
                onClicked: row.screenshot.chooseDelay(index)

                contentItem: Rectangle {
                    implicitWidth: 58
                    implicitHeight: ThemeMetrics.islandToolButtonSize
                    radius: IslandScreenshotsTheme.delayRadius
                    color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.09)

                    Text {
                        anchors.centerIn: parent
                        width: parent.width - ThemeMetrics.spacingXs
                        horizontalAlignment: Text.AlignHCenter
                        text: delay.modelData.title
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontCallout
                        font.weight: Font.DemiBold
                        color: ThemeColours.islandText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
