// The open island's content (band, tool rows and page slot) on the island's black, for the
// pictures of the views; the drag area lies behind the band and the tools while the island can be
// moved, with the grabber at the top.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    // The preview's own record (app/previews/island), no type of this module: its `band` and
    // `content`.
    required property var viewModel

    implicitWidth: content.width
    implicitHeight: content.height
    color: ThemeColours.islandFill

    IslandContent {
        id: content

        viewModel: root.viewModel.content
        band: root.viewModel.band
    }
}
