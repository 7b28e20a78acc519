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
    color: ThemeColours.islandFill

    Column {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXl
        spacing: ThemeMetrics.spacingM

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
