// The now card's six detail tiles in three rows of two: a symbol and a short value each, with the
// whole sentence as its hover help and spoken label; an empty tile keeps its cell.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Grid {
    id: grid

    property var tiles: []

    columns: 2
    columnSpacing: 8
    rowSpacing: 5

    Repeater {
        model: grid.tiles

        Item {
            id: tile

            required property var modelData

            width: (grid.width - grid.columnSpacing) / 2
            height: modelData.empty ? 1 : 16
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.description
            Accessible.ignored: modelData.empty

            Row {
                anchors.verticalCenter: parent.verticalCenter
                visible: !tile.modelData.empty
                spacing: 5

                SymbolIcon {
                    width: 16
                    symbol: tile.modelData.symbol
                    size: 11
                    weight: Font.DemiBold
                    color: tile.modelData.multicolour
                           ? ThemeColours.islandText
                           : Qt.rgba(tile.modelData.red, tile.modelData.green,
                                     tile.modelData.blue, tile.modelData.opacity)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.modelData.value
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.88)
                }
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: tile.modelData.arrowShown
                    symbol: "arrow.down"
                    size: 8.5
                    weight: Font.Black
                    rotation: tile.modelData.arrowDegrees
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                }
            }
            HoverHandler { id: hover }
            ToolTip.visible: hover.hovered && !modelData.empty
            ToolTip.text: modelData.description
        }
    }
}
