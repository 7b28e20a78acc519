// The Music page on the island's black, for the pictures of the views. `viewModel` stands in for
// the island's content view model and holds the page's model as `music`.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    property var viewModel: null

    color: ThemeColours.islandFill

    IslandMusicPage {
        anchors.fill: parent
        viewModel: preview.viewModel
    }
}
