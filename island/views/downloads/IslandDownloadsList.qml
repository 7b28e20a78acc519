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
    // The view's highlight (an empty item of its own, as none is given) does not follow the
    // current row: a new model makes the first row current, and the highlight followed that row's
    // every change of width on an animation, drawing frames after each step while the page's
    // width moved.
    highlightFollowsCurrentItem: false
    // Only the shown arrangement holds cells, so that one cell alone stands for a download; each
    // keeps its cell while the list changes.
    model: visible && downloads ? downloads.cellModel : null

    delegate: IslandDownloadRow {
        id: shown

        required property var row
        required property int index

        width: list.width
        cell: shown.row
        shaded: shown.index % 2 === 0
        downloads: list.downloads
        page: list.page
    }
}
