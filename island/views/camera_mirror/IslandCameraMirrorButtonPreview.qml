// The camera mirror's tool button as the island's tool row shows it: on the island's black.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // An IslandCameraMirrorButtonModel.
    property var viewModel

    implicitWidth: Theme.islandToolButtonSize + 2 * Theme.spacingL
    implicitHeight: Theme.islandToolButtonSize + 2 * Theme.spacingL
    color: Theme.islandFill

    IslandCameraMirrorButton {
        anchors.centerIn: parent
        cameraMirror: preview.viewModel
    }
}
