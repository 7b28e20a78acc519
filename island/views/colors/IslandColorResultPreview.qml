// The result of a colour pick as the colour picker's peek shows it: on the island's black.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model, which hands the result its model.
    property var viewModel

    implicitWidth: IslandColorsTheme.resultWidth + 2 * ThemeMetrics.spacingL
    implicitHeight: IslandColorsTheme.resultHeight + 2 * ThemeMetrics.spacingL
    color: ThemeColours.islandFill

    IslandColorResult {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingL
        result: preview.viewModel.colorResult
    }
}
