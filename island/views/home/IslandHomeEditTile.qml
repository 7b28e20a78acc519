// The Edit Widgets tile after the last widget on Home: a dashed rounded outline with the grid
// symbol and its label, brighter while the pointer is over it.
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: tile

    kind: IslandButtonStyle.Rounded
    cornerRadius: ThemeMetrics.islandHomeTileRadius
    Accessible.name: qsTr("Edit Widgets")
    Accessible.description: qsTr("Choose the widgets on Home, their order and their sizes.")

    contentItem: Item {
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
                color: tile.hovered ? IslandHomeTheme.editHover : IslandHomeTheme.editRest
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Edit Widgets")
                font.pixelSize: IslandHomeTheme.editLabel
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                color: tile.hovered ? IslandHomeTheme.editHover : IslandHomeTheme.editRest
            }
        }
    }
}
