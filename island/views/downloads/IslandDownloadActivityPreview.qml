// The running downloads outside the page, on the island's black: the band's Downloads button at
// rest and selected, and, while downloads run (the only time the island shows them), the compact
// strip at 24 and 40 points high and a ring of 24 points.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model: `activity`, an IslandDownloadActivityModel.
    property var viewModel

    implicitWidth: row.implicitWidth + 2 * ThemeMetrics.spacingL
    implicitHeight: row.implicitHeight + 2 * ThemeMetrics.spacingL
    color: ThemeColours.islandFill

    Row {
        id: row

        anchors.centerIn: parent
        spacing: ThemeMetrics.spacingL

        IslandDownloadsTabButton {
            anchors.verticalCenter: parent.verticalCenter
            item: ({selected: false})
            size: 26
            activity: preview.viewModel.activity
        }

        IslandDownloadsTabButton {
            anchors.verticalCenter: parent.verticalCenter
            item: ({selected: true})
            size: 30
            activity: preview.viewModel.activity
        }

        IslandDownloadStrip {
            anchors.verticalCenter: parent.verticalCenter
            width: 110
            height: 24
            visible: preview.viewModel.activity.running
            activity: preview.viewModel.activity
        }

        IslandDownloadStrip {
            anchors.verticalCenter: parent.verticalCenter
            width: 110
            height: 40
            visible: preview.viewModel.activity.running
            activity: preview.viewModel.activity
        }

        IslandDownloadRing {
            anchors.verticalCenter: parent.verticalCenter
            visible: preview.viewModel.activity.running
            activity: preview.viewModel.activity
            diameter: 24
        }
    }
}
