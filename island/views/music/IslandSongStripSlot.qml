// The song strip in the island's strip slot, over the root view model's song, timer and
// downloads.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island

Item {
    id: slot

    // The IslandViewModel, handed over by the slot once the strip is made.
    property var viewModel: null

    Loader {
        anchors.fill: parent
        active: slot.viewModel !== null && slot.viewModel.song !== null

        sourceComponent: IslandSongStrip {
            song: slot.viewModel.song
            timer: slot.viewModel.timer ?? null
            downloads: slot.viewModel.downloadActivity ?? null
        }
    }
}
