// The muted-microphone strip in the island's strip slot, over the root view model's (or the drawn
// ridud's) microphone strip model.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island

Item {
    id: slot

    // The IslandViewModel or IslandStandInRidudViewModel, handed over once the strip is made.
    property var viewModel: null

    Loader {
        anchors.fill: parent
        active: slot.viewModel !== null && slot.viewModel.microphoneStrip !== null

        sourceComponent: IslandMicrophoneStrip {
            microphone: slot.viewModel.microphoneStrip
        }
    }
}
