// The screenshots page's modes row and timer row on the island's black, for the pictures of the
// views, as the page's left column shows them.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandViewModel viewModel

    implicitWidth: 360
    implicitHeight: 140
    color: ThemeColours.islandFill

    Column {
        anchors.centerIn: parent
        width: modes.implicitWidth
        spacing: ThemeMetrics.spacingXl

        IslandScreenshotModes {
            id: modes

            screenshot: root.viewModel.screenshot
        }
        IslandScreenshotTimerRow {
            width: modes.implicitWidth
            screenshot: root.viewModel.screenshot
        }
    }
}
