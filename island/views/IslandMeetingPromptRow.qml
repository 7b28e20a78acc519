// The meeting prompt's row in the open island: the meeting countdown on the island's card, beside
// the page that stays open.
import QtQuick
import Korvane.Island

Item {
    id: row

    // The IslandViewModel, handed over by the slot once the row is made.
    property var viewModel: null

    Loader {
        anchors.fill: parent
        active: row.viewModel !== null

        sourceComponent: IslandMeetingPromptContent {
            countdown: row.viewModel.meetingPrompt
        }
    }
}
