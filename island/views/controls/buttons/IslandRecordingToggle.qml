// One switched option of an island menu (the record menu's, the camera mirror's options): a
// rounded button with the option's symbol and title, black on white while on, white at 85 % on a
// faint fill while off; a click flips the option. Its tooltip names the state ("Microphone: On").
// Assistive tools read it as a toggle, checked while on: Qt Quick 6.4 reads every button by its
// own kind, so a checkable button around the island's one (which only draws the option and takes
// the pointer) has the keyboard, the name and the state, and the option's own state, not a click,
// decides whether it is checked.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Templates as T
import Korvane.Island
import Korvane.Ui

T.Button {
    id: toggle

    // An IslandToggleRow (island_button_rows.h): title, symbol, isOn, help, value.
    required property var option

    readonly property real radiusSize: 10
    readonly property color content: option.isOn ? ThemeColours.islandFill
                                                 : ThemeColours.withAlpha(ThemeColours.islandText, 0.85)

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    padding: 0
    focusPolicy: Qt.StrongFocus
    checkable: true
    checked: toggle.option.isOn
    Accessible.name: option.title
    Accessible.description: option.value
    Accessible.onPressAction: toggle.clicked()

    contentItem: IslandButton {
        id: face

        kind: IslandButtonStyle.Rounded
        cornerRadius: toggle.radiusSize
        focusPolicy: Qt.NoFocus
        keyboardFocused: toggle.visualFocus
        Accessible.ignored: true
        onClicked: toggle.clicked()

        HoverToolTip {
            control: face
            hovering: face.hovered
            text: toggle.option.help
            delay: 500
        }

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
}
