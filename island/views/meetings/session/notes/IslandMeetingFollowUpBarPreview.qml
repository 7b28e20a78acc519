// The follow-up bar on the island's black, for the pictures of the views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandMeetingFollowUpBarModel viewModel

    color: Theme.islandFill

    IslandMeetingFollowUpBar {
        x: Theme.spacingXxl
        y: Theme.spacingXxl
        width: root.width - 2 * Theme.spacingXxl
        model: root.viewModel
    }
}
