// The transcript pane on its card over the assistant panel's black backdrop, for the pictures of
// the views.
import QtQuick
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantTranscriptPaneModel viewModel

    implicitWidth: 320
    implicitHeight: 560
    color: ThemeColours.islandFill

    IslandCardBackground {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXl
        cornerRadius: ThemeMetrics.islandCardRadius
        clip: true

        AssistantTranscriptPane {
            anchors.fill: parent
            viewModel: root.viewModel
        }
    }
}
