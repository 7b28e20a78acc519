// The meeting session panel with all of its parts on the island's dark surface, for the pictures
// of the views.
import QtQuick
import Korvane.Island
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property IslandMeetingSessionPanelModel viewModel

    implicitWidth: 460
    implicitHeight: 520
    color: ThemeColours.islandFill

    IslandMeetingSessionPanel {
        anchors.fill: parent
        viewModel: root.viewModel
    }
}
