// The Camera Mirror widget as Home shows it, over the widget model of a preview.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // An IslandCameraMirrorWidgetModel.
    property var viewModel

    implicitWidth: 128 + 2 * ThemeMetrics.spacingL
    implicitHeight: 128 + 2 * ThemeMetrics.spacingL
    color: ThemeColours.islandFill

    IslandWidgetCell {
        x: ThemeMetrics.spacingL
        y: ThemeMetrics.spacingL
        width: 128
        height: 128
        tile: ({
            widget: "cameraMirror",
            title: preview.viewModel ? preview.viewModel.title : "",
            medium: false,
            opens: false,
            face: preview.viewModel
        })
    }
}
