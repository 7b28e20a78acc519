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
    cornerRadius: IslandDisplaysTheme.optionRadius
    Accessible.name: title
    Accessible.description: caption
    Accessible.selected: isOn === true
    HoverToolTip {
        control: row
        hovering: row.hovered && row.help !== ""
        text: row.help
        delay: 0
    }

    contentItem: Item {
        implicitWidth: face.implicitWidth + 2 * ThemeMetrics.spacingS
        implicitHeight: IslandDisplaysTheme.optionRow

        Row {
            id: face

            anchors.verticalCenter: parent.verticalCenter
            x: ThemeMetrics.spacingS
            spacing: IslandDisplaysTheme.optionGap

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: IslandDisplaysTheme.powerButton
                height: width
                radius: width / 2
                color: row.isOn === true ? ThemeColours.islandHighlight
                                         : ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.12)

                IslandSymbol {
                    anchors.centerIn: parent
                    symbol: row.symbol
                    size: IslandDisplaysTheme.powerFont
                    weight: Font.DemiBold
                    color: row.isOn === true ? ThemeColours.islandFill
                                             : ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    text: row.title
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: ThemeColours.islandText
                    font.pixelSize: IslandDisplaysTheme.optionTitleFont
                    font.weight: Font.DemiBold
                }
                Text {
                    visible: row.caption !== ""
                    text: row.caption
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                    font.pixelSize: IslandDisplaysTheme.optionCaptionFont
                }
            }
        }
    }
}
