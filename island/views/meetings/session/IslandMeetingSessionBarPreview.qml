// The meeting session panel's capture control over its tab bar, on the island's dark surface, for
// the pictures of the views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandMeetingSessionPanelModel viewModel

    implicitWidth: 460
    implicitHeight: 96
    color: Theme.islandFill

    Column {
        anchors.fill: parent
        anchors.margins: Theme.spacingXl
        spacing: Theme.spacingM

        IslandMeetingCaptureControl {
            height: 28
            viewModel: root.viewModel.captureControl
        }

        IslandMeetingTabBar {
            width: parent.width
            viewModel: root.viewModel.tabBar
            transcript: root.viewModel.transcript
        }
    }
}
