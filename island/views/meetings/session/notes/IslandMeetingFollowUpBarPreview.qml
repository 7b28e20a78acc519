// The follow-up bar on the island's black, for the pictures of the views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandMeetingFollowUpBarModel viewModel

    color: ThemeColours.islandFill

    IslandMeetingFollowUpBar {
        x: ThemeMetrics.spacingXxl
        y: ThemeMetrics.spacingXxl
        width: root.width - 2 * ThemeMetrics.spacingXxl
        model: root.viewModel
    }
}
