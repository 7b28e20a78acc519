// The Transcript tab with its tools above it, on the island's dark surface, for the pictures of
// the views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandMeetingTranscriptTabModel viewModel

    implicitWidth: 460
    implicitHeight: 420
    color: ThemeColours.islandFill

    Column {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXl
        spacing: ThemeMetrics.spacingM

        IslandMeetingTranscriptTools {
            anchors.right: parent.right
            viewModel: root.viewModel
        }

        IslandMeetingTranscriptTab {
            width: parent.width
            height: parent.height - y
            viewModel: root.viewModel
        }
    }
}
