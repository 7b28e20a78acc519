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
        spacing: ThemeMetrics.spacingS
        visible: placeholder.viewModel !== null

        IslandSymbol {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: placeholder.viewModel ? placeholder.viewModel.pageSymbol : ""
            size: ThemeMetrics.islandPagePlaceholderSymbol
            color: ThemeColours.islandSymbolResting
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: placeholder.viewModel ? placeholder.viewModel.pageTitle : ""
            color: ThemeColours.islandTextSecondary
            font.pixelSize: ThemeType.fontCallout
            font.weight: Font.DemiBold
        }
    }
}
