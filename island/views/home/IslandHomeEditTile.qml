// The Edit Widgets tile after the last widget on Home: a dashed rounded outline with the grid
// symbol and its label, brightening over the button's hover fade while the pointer is over it,
// and its help in a tip.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: tile

    kind: IslandButtonStyle.Rounded
    cornerRadius: ThemeMetrics.islandHomeTileRadius
    Accessible.name: qsTr("Edit Widgets")
    Accessible.description: help
    readonly property string help: qsTr("Choose the widgets on Home, their order and their sizes.")
    HoverToolTip {
        control: tile
        hovering: tile.hovered
        text: tile.help
    }

    contentItem: Item {
        IslandHoverColor {
            id: tint

            resting: IslandHomeTheme.editRest
            hovered: IslandHomeTheme.editHover
        }

        IslandHomeDashedOutline {
            anchors.fill: parent
            edge: IslandHomeTheme.dashedEdge
            cornerRadius: ThemeMetrics.islandHomeTileRadius
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * ThemeMetrics.spacingL
            spacing: ThemeMetrics.spacingM

            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "square.grid.2x2"
                size: IslandHomeTheme.editSymbol
                weight: Font.DemiBold
                color: tint.color
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Edit Widgets")
                font.pixelSize: IslandHomeTheme.editLabel
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                color: tint.color
            }
        }
    }
}
