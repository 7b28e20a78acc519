// The Wallpaper page's pictures: as many columns of tiles as the width holds, 8 points apart,
// built as their rows come into view; it scrolls, or shows only the rows that fit. Its columns
// fill `areaWidth`; the view itself is one gap wider, for the gap after the last column.
// Qt 6.4's qmllint takes ids used in this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island

GridView {
    id: grid

    property IslandWallpaperPageModel page: null
    property real areaWidth: 0
    readonly property var layout: page ? page.columns(areaWidth) : ({count: 1, width: 0})

    clip: true
    interactive: page !== null && page.scrolls
    boundsBehavior: Flickable.StopAtBounds
    // Qt's unseen highlight jumps: its glide kept the window drawing.
    highlightMoveDuration: 0
    cellWidth: layout.width + 8
    cellHeight: 78
    model: page ? page.tiles : null
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Pictures")

    delegate: IslandWallpaperTile {
        page: grid.page
        tileWidth: grid.layout.width
    }
}
