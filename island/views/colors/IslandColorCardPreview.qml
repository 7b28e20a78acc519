// The colour card as the open island shows it after a pick: hanging from a stand-in of the colour
// picker's button in the tools row, over the island's black.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model, which hands the card its result model.
    property var viewModel

    implicitWidth: 640
    implicitHeight: 240
    color: ThemeColours.islandFill

    Rectangle {
        id: button

        x: 96
        y: ThemeMetrics.spacingL
        width: ThemeMetrics.islandToolButtonSize
        height: ThemeMetrics.islandToolButtonSize
        radius: width / 2
        color: ThemeColours.islandToolRowFill

        IslandSymbol {
            anchors.centerIn: parent
            symbol: "eyedropper"
            size: ThemeType.fontBody
            color: ThemeColours.islandText
        }
    }

    IslandColorCard {
        anchors.fill: parent
        result: preview.viewModel.colorResult
        anchorItem: button
    }
}
