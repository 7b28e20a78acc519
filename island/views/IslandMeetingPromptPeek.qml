// The meeting prompt's peek: the meeting countdown on the island's card, below the resting island
// (above it at the bottom edge).
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: peek

    // The IslandViewModel, handed over by the slot once the peek is made.
    property var viewModel: null

    Loader {
        anchors.fill: parent
        anchors.topMargin: peek.viewModel && peek.viewModel.attachedAtTop
                           ? peek.viewModel.peekStripHeight + Theme.spacingS : 0
        anchors.bottomMargin: peek.viewModel && !peek.viewModel.attachedAtTop
                              ? peek.viewModel.peekStripHeight + Theme.spacingS : 0
        active: peek.viewModel !== null

        sourceComponent: IslandMeetingPromptContent {
            countdown: peek.viewModel.meetingPrompt
        }
    }
}
