// The muted-microphone strip alone at a given height, on the island's black: the symbol and the
// listening application's icon sized to it.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model: `microphone` (an IslandMicrophoneStripModel) and `stripHeight`.
    property var viewModel

    implicitWidth: 220
    implicitHeight: preview.viewModel.stripHeight
    color: ThemeColours.islandFill

    IslandMicrophoneStrip {
        anchors.fill: parent
        microphone: preview.viewModel.microphone
    }
}
