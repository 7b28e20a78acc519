// The tile that ends the Apps page's grid: a dashed well with a plus over "Add Apps", on the
// island's surface look. It draws only what the page passes in; the grid's pointer area opens the
// picker for it.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: tile

    property IslandAppsPageModel apps

    width: apps ? apps.tileWidth : 0
    height: IslandAppsTheme.tile
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Add Apps")
    Accessible.onPressAction: tile.apps.openPicker()

    IslandSurface {
        anchors.fill: parent
        cornerRadius: IslandAppsTheme.tileRadius
        isLit: tile.apps !== null && tile.apps.addLit
        isPressed: tile.apps !== null && tile.apps.addPressed

        Column {
            width: tile.width
            topPadding: ThemeMetrics.spacingS
            spacing: 0

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: IslandAppsTheme.icon
                height: IslandAppsTheme.icon

                Canvas {
                    id: well

                    anchors.centerIn: parent
                    width: IslandAppsTheme.well
                    height: IslandAppsTheme.well
                    onPaint: {
                        const context = getContext("2d")
                        context.reset()
                        context.strokeStyle = IslandAppsTheme.wellEdge
                        context.lineWidth = 1.5
                        context.setLineDash([4 / 1.5, 3 / 1.5])
                        context.roundedRect(0.75, 0.75, width - 1.5, height - 1.5,
                                            IslandAppsTheme.wellRadius, IslandAppsTheme.wellRadius)
                        context.stroke()
                    }
                }
                IslandSymbol {
                    anchors.centerIn: parent
                    symbol: "plus"
                    size: ThemeType.fontSubheadline + ThemeMetrics.spacingS + 1
                    weight: Font.DemiBold
                    color: IslandAppsTheme.plus
                }
            }
            Text {
                width: parent.width
                topPadding: ThemeMetrics.spacingXs
                leftPadding: ThemeMetrics.spacingXs
                rightPadding: ThemeMetrics.spacingXs
                horizontalAlignment: Text.AlignHCenter
                //: Under the + that ends the Apps page's grid of apps. As short as it can be: the
                //: line is about 66 points wide at 11 points — a verb alone is fine.
                text: qsTr("Add Apps")
                elide: Text.ElideRight
                maximumLineCount: 1
                color: IslandAppsTheme.plus
                font.pixelSize: ThemeType.fontSubheadline
                font.weight: Font.Medium
            }
        }
    }
}
