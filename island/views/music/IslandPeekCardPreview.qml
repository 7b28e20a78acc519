// The music peek on the island's black, for the pictures of the views. `viewModel` stands in for
// the island's view model (its song, content.music, actions, edge and band height).
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    property var viewModel: null

    color: ThemeColours.islandFill

    IslandPeekCard {
        anchors.fill: parent
        viewModel: preview.viewModel
    }
}
