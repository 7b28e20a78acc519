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
    height: Theme.islandAppsTile
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Add Apps")
    Accessible.onPressAction: tile.apps.openPicker()

    IslandSurface {
        anchors.fill: parent
        cornerRadius: Theme.islandAppsTileRadius
        isLit: tile.apps !== null && tile.apps.addLit
        isPressed: tile.apps !== null && tile.apps.addPressed

        Column {
            width: tile.width
            topPadding: Theme.spacingS
            spacing: 0

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.islandAppsIcon
                height: Theme.islandAppsIcon

                Canvas {
                    id: well

                    anchors.centerIn: parent
                    width: Theme.islandAppsWell
                    height: Theme.islandAppsWell
                    onPaint: {
                        const context = getContext("2d")
                        context.reset()
                        context.strokeStyle = Theme.islandAppsWellEdge
                        context.lineWidth = 1.5
                        context.setLineDash([4 / 1.5, 3 / 1.5])
                        context.roundedRect(0.75, 0.75, width - 1.5, height - 1.5,
                                            Theme.islandAppsWellRadius, Theme.islandAppsWellRadius)
                        context.stroke()
                    }
                }
                IslandSymbol {
                    anchors.centerIn: parent
                    symbol: "plus"
                    size: Theme.fontSubheadline + Theme.spacingS + 1
                    weight: Font.DemiBold
                    color: Theme.islandAppsPlus
                }
            }
            Text {
                width: parent.width
                topPadding: Theme.spacingXs
                leftPadding: Theme.spacingXs
                rightPadding: Theme.spacingXs
                horizontalAlignment: Text.AlignHCenter
                //: Under the + that ends the Apps page's grid of apps. As short as it can be: the
                //: line is about 66 points wide at 11 points — a verb alone is fine.
                text: qsTr("Add Apps")
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.islandAppsPlus
                font.pixelSize: Theme.fontSubheadline
                font.weight: Font.Medium
            }
        }
    }
}
