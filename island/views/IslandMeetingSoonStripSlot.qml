// The meeting-soon strip in the island's strip slot, over the root view model's meetingSoon.
import QtQuick
import Korvane.Island

Item {
    id: slot

    // The IslandViewModel, handed over by the slot once the strip is made.
    property var viewModel: null

    Loader {
        anchors.fill: parent
        active: slot.viewModel !== null && slot.viewModel.meetingSoon !== null

        sourceComponent: IslandMeetingSoonStrip {
            soon: slot.viewModel.meetingSoon
        }
    }
}
