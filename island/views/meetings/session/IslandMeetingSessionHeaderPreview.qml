// The meeting session panel's header on the island's black, for the pictures of the views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    required property IslandMeetingSessionHeaderModel viewModel

    implicitWidth: 520
    implicitHeight: header.implicitHeight + 2 * ThemeMetrics.spacingXl
    color: ThemeColours.islandFill

    IslandMeetingSessionHeader {
        id: header

        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXl
        viewModel: preview.viewModel
    }
}
