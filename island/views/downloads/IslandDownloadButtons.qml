// The round buttons a download's cell shows while the pointer is over it or its menu is open:
// Show in File Manager and More (More white while the menu is open).
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Row {
    id: buttons

    property var kinds: []
    property real diameter: IslandDownloadsTheme.rowButton
    property bool menuOpen: false
    // The pointer is over one of the buttons.
    readonly property bool hovered: hoveredButtons > 0
    property int hoveredButtons: 0

    // `opensMenu`: the More button, which opens or closes the cell's menu.
    signal pressed(int kind, bool opensMenu)

    spacing: ThemeMetrics.spacingXs

    Repeater {
        model: buttons.kinds

        IslandButton {
            id: button

            required property var modelData
            readonly property bool lit: buttons.menuOpen && button.modelData.opensMenu

            kind: IslandButtonStyle.Tool
            // The pointer's: assistive tools find these as the cell's actions.
            Accessible.ignored: true
            Accessible.name: button.modelData.title
            HoverToolTip {
                control: button
                hovering: button.hovered
                text: button.modelData.title
                delay: 0
            }
            onClicked: buttons.pressed(button.modelData.kind, button.modelData.opensMenu)
            onHoveredChanged: buttons.hoveredButtons += hovered ? 1 : -1
            Component.onDestruction: if (hovered) buttons.hoveredButtons -= 1

            contentItem: Rectangle {
                implicitWidth: buttons.diameter
                implicitHeight: buttons.diameter
                radius: width / 2
                color: button.lit ? ThemeColours.islandText : IslandDownloadsTheme.buttonFill

                IslandSymbol {
                    anchors.centerIn: parent
                    symbol: button.modelData.symbol
                    size: buttons.diameter * 0.43
                    weight: Font.Bold
                    color: button.lit ? ThemeColours.islandOnAccent : ThemeColours.islandText
                }
            }
        }
    }
}
