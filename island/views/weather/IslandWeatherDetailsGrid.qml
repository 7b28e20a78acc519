// The now card's six detail tiles in three rows of two: a symbol and a short value each, with the
// whole sentence as its hover help and spoken label; an empty tile keeps its cell.
// Qt 6.4's qmllint sees neither the delegates' required properties nor the ids used inside them.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Grid {
    id: grid

    property var tiles: []

    columns: 2
    columnSpacing: IslandWeatherLook.gap8
    rowSpacing: IslandWeatherLook.gap5

    Repeater {
        model: grid.tiles

        Item {
            id: tile

            required property var modelData

            width: (grid.width - grid.columnSpacing) / 2
            height: tile.modelData.empty ? 1 : 14
            Accessible.role: Accessible.StaticText
            Accessible.name: tile.modelData.description
            Accessible.ignored: tile.modelData.empty

            Row {
                anchors.verticalCenter: parent.verticalCenter
                visible: !tile.modelData.empty
                spacing: IslandWeatherLook.gap5

                SymbolIcon {
                    width: 16
                    symbol: tile.modelData.symbol
                    size: 11
                    weight: Font.DemiBold
                    color: tile.modelData.multicolour ? ThemeColours.islandText
                                                      : tile.modelData.tint
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.modelData.value
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    font.pixelSize: IslandWeatherLook.valueFont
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
            HoverToolTip {
                control: tile
                hovering: hover.hovered && !tile.modelData.empty
                text: tile.modelData.description
                delay: 0
            }
        }
    }
}
