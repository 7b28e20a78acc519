// The result of a colour pick as the colour picker's peek shows it: on the island's black.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model, which hands the result its model.
    property var viewModel

    implicitWidth: Theme.islandColorsResultWidth + 2 * Theme.spacingL
    implicitHeight: Theme.islandColorsResultHeight + 2 * Theme.spacingL
    color: Theme.islandFill

    IslandColorResult {
        anchors.fill: parent
        anchors.margins: Theme.spacingL
        result: preview.viewModel.colorResult
    }
}
