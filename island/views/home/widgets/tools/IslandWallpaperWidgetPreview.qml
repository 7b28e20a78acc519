// The Wallpaper widget in a small Home tile, on the island's black.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model, which hands the tile its widget model.
    property var viewModel

    implicitWidth: 150 + 2 * ThemeMetrics.spacingL
    implicitHeight: 128 + 2 * ThemeMetrics.spacingL
    color: ThemeColours.islandFill

    IslandWidgetBackground {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingL

        IslandWallpaperWidgetLayout {
            anchors.fill: parent
            face: preview.viewModel ? preview.viewModel.widget : null
        }
    }
}
