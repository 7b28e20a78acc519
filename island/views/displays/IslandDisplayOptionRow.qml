// A row of the Displays page's side column: a symbol on a circle (black on white while `isOn`),
// a title and, when given, a caption under it. One button for assistive tools, named by its
// title, its caption as value, selected while on.
// The content item it gives its button carries an id and so is made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: row

    property string symbol
    property string title
    property string caption
    // Undefined: a plain command, no switch.
    property var isOn
    property string help

    kind: IslandButtonStyle.Rounded
    cornerRadius: Theme.islandDisplayOptionRadius
    Accessible.name: title
    Accessible.description: caption
    Accessible.selected: isOn === true
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help

    contentItem: Item {
        implicitWidth: face.implicitWidth + 2 * Theme.spacingS
        implicitHeight: Theme.islandDisplayOptionRow

        Row {
            id: face

            anchors.verticalCenter: parent.verticalCenter
            x: Theme.spacingS
            spacing: Theme.spacingM

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.islandDisplayPowerButton
                height: width
                radius: width / 2
                color: row.isOn === true ? Theme.islandHighlight
                                         : Theme.withAlpha(Theme.islandHighlight, 0.12)

                IslandSymbol {
                    anchors.centerIn: parent
                    symbol: row.symbol
                    size: Theme.islandDisplayPowerFont
                    weight: Font.DemiBold
                    color: row.isOn === true ? Theme.islandFill
                                             : Theme.withAlpha(Theme.islandText, 0.9)
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    text: row.title
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.islandText
                    font.pixelSize: Theme.islandDisplayOptionTitleFont
                    font.weight: Font.DemiBold
                }
                Text {
                    visible: row.caption !== ""
                    text: row.caption
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.withAlpha(Theme.islandText, 0.5)
                    font.pixelSize: Theme.islandDisplayOptionCaptionFont
                }
            }
        }
    }
}
