// The meeting session panel's Setup tab on the island's black, for the pictures of the views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    required property IslandMeetingSetupTabModel viewModel

    implicitWidth: 460
    implicitHeight: 900
    color: ThemeColours.islandFill

    IslandMeetingSetupTab {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXl
        viewModel: preview.viewModel
    }
}
