// The Battery widget as Home shows it, small beside medium, over the widget model of a preview.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model: `widget`, an IslandBatteryWidgetModel.
    property var viewModel
    readonly property var widget: viewModel ? viewModel.widget : null

    implicitWidth: 128 + ThemeMetrics.spacingS + 2 * 128 + 8 + 2 * ThemeMetrics.spacingL
    implicitHeight: 128 + 2 * ThemeMetrics.spacingL
    color: ThemeColours.islandFill

    Row {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingL
        spacing: ThemeMetrics.spacingS

        IslandWidgetCell {
            width: 128
            height: 128
            tile: ({
                widget: "battery",
                title: preview.widget ? preview.widget.title : "",
                medium: false,
                opens: true,
                face: preview.widget
            })
        }
        IslandWidgetCell {
            width: 2 * 128 + 8
            height: 128
            tile: ({
                widget: "battery",
                title: preview.widget ? preview.widget.title : "",
                medium: true,
                opens: true,
                face: preview.widget
            })
        }
    }
}
