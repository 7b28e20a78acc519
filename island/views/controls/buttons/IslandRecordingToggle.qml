// One switched option of an island menu (the record menu's, the camera mirror's options): a
// rounded button with the option's symbol and title, black on white while on, white at 85 % on a
// faint fill while off; a click flips the option. Its tooltip names the state ("Microphone: On").
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: toggle

    // An IslandToggleRow (island_button_rows.h): title, symbol, isOn, help, value.
    required property var option

    readonly property real radiusSize: 10
    readonly property color content: option.isOn ? ThemeColours.islandFill
                                                 : ThemeColours.withAlpha(ThemeColours.islandText, 0.85)

    kind: IslandButtonStyle.Rounded
    cornerRadius: radiusSize
    HoverToolTip {
        control: toggle
        hovering: toggle.hovered
        text: toggle.option.help
        delay: 500
    }
    Accessible.name: option.title
    Accessible.description: option.value
    Accessible.selected: option.isOn

    contentItem: Rectangle {
        implicitHeight: Math.max(36, row.implicitHeight + 8)
        radius: toggle.radiusSize
        color: toggle.option.isOn ? ThemeColours.islandText : ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.09)

        Row {
            id: row

            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 14)
            spacing: ThemeMetrics.spacingXs

            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: symbol.implicitHeight

                SymbolIcon {
                    id: symbol

                    anchors.centerIn: parent
                    symbol: toggle.option.symbol
                    size: 11
                    weight: Font.Bold
                    color: toggle.content
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, row.parent.width - 14 - 16 - row.spacing)
                text: toggle.option.title
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontSubheadline
                font.weight: Font.DemiBold
                color: toggle.content
                wrapMode: Text.WordWrap
                maximumLineCount: 2
            }
        }
    }
}
