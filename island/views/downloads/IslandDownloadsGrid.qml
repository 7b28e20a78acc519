// The downloads as a scrolling grid of icon tiles: as many columns of at least 86 points as fit,
// 6 apart, sharing the width. The grid stands 6 points wider than its place, so that each column
// holds a tile and the gap after it: the last column's gap lies past the place's edge.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

GridView {
    id: grid

    property IslandDownloadsPageModel downloads
    property Item page
    readonly property int columns: Math.max(1, Math.floor(width / (IslandDownloadsTheme.tileWidth
                                                                   + ThemeMetrics.spacingS)))
    readonly property real tileWidth: width / columns - ThemeMetrics.spacingS

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // Qt's unseen highlight jumps: its glide kept the window drawing.
    highlightMoveDuration: 0
    cellWidth: width / columns
    cellHeight: IslandDownloadsTheme.tile + ThemeMetrics.spacingS
    // Only the shown arrangement holds cells, so that one cell alone stands for a download; each
    // keeps its cell while the list changes.
    model: visible && downloads ? downloads.cellModel : null

    delegate: IslandDownloadTile {
        id: shown

        required property var row

        width: grid.tileWidth
        cell: shown.row
        downloads: grid.downloads
        page: grid.page
    }
}
