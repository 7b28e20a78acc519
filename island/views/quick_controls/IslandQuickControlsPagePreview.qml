// The Quick Controls page as the island's open panel shows it: on the island's black.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model, which hands the page its model.
    property var viewModel

    implicitWidth: page.implicitWidth + 2 * ThemeMetrics.spacingL
    implicitHeight: page.implicitHeight + 2 * ThemeMetrics.spacingL
    color: ThemeColours.islandFill

    IslandQuickControlsPage {
        id: page

        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingL
        viewModel: preview.viewModel
    }
}
