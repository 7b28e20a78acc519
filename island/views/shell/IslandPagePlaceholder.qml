// Stands in the page slot for a page whose view is not built: the page's symbol and title, dimmed.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: placeholder

    // The page slot's view model.
    property IslandContentViewModel viewModel: null

    Column {
        anchors.centerIn: parent
        spacing: Theme.spacingS
        visible: placeholder.viewModel !== null

        IslandSymbol {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: placeholder.viewModel ? placeholder.viewModel.pageSymbol : ""
            size: Theme.islandPagePlaceholderSymbol
            color: Theme.islandSymbolResting
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: placeholder.viewModel ? placeholder.viewModel.pageTitle : ""
            color: Theme.islandTextSecondary
            font.pixelSize: Theme.fontCallout
            font.weight: Font.DemiBold
        }
    }
}
