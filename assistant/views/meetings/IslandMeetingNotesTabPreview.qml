// The Notes tab on the island's black, for the pictures of the views.
import QtQuick
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandMeetingNotesTabModel viewModel

    color: ThemeColours.islandFill

    IslandMeetingNotesTab {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXxl
        model: root.viewModel
    }
}
