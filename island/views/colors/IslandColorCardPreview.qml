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
    color: Theme.islandFill

    Rectangle {
        id: button

        x: 96
        y: Theme.spacingL
        width: Theme.islandToolButtonSize
        height: Theme.islandToolButtonSize
        radius: width / 2
        color: Theme.islandToolRowFill

        IslandSymbol {
            anchors.centerIn: parent
            symbol: "eyedropper"
            size: Theme.fontBody
            color: Theme.islandText
        }
    }

    IslandColorCard {
        anchors.fill: parent
        result: preview.viewModel.colorResult
        anchorItem: button
    }
}
