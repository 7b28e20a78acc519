// The camera mirror's tool button as the island's tool row shows it: on the island's black.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // An IslandCameraMirrorButtonModel.
    property var viewModel

    implicitWidth: ThemeMetrics.islandToolButtonSize + 2 * ThemeMetrics.spacingL
    implicitHeight: ThemeMetrics.islandToolButtonSize + 2 * ThemeMetrics.spacingL
    color: ThemeColours.islandFill

    IslandCameraMirrorButton {
        anchors.centerIn: parent
        cameraMirror: preview.viewModel
    }
}
