// The Home page as the island's open panel shows it: on the island's black.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model, which hands the page its model.
    property var viewModel

    color: Theme.islandFill

    IslandHomePage {
        anchors.fill: parent
        anchors.margins: Theme.spacingL
        viewModel: preview.viewModel
    }
}
