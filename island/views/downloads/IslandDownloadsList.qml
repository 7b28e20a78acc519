// The downloads as a scrolling list of rows, every other one shaded.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

ListView {
    id: list

    property IslandDownloadsPageModel downloads
    // The page, which keeps the cell whose menu is open.
    property Item page

    clip: true
    spacing: 0
    boundsBehavior: Flickable.StopAtBounds
    // Qt's unseen highlight jumps: its glide kept the window drawing.
    highlightMoveDuration: 0
    highlightResizeDuration: 0
    // Only the shown arrangement holds cells, so that one cell alone stands for a download.
    model: visible && downloads ? downloads.cells : []

    delegate: IslandDownloadRow {
        id: shown

        required property var modelData
        required property int index

        width: list.width
        cell: shown.modelData
        shaded: shown.index % 2 === 0
        downloads: list.downloads
        page: list.page
    }
}
