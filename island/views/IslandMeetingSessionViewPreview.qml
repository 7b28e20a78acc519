// The meeting session panel on the island's dark surface, for the pictures of the views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandMeetingSessionPanelModel viewModel

    implicitWidth: 460
    implicitHeight: 360
    color: Theme.islandFill

    IslandMeetingSessionView {
        anchors.fill: parent
        viewModel: root.viewModel
    }
}
