// The answers pane on its card, with the panel's hidden shortcuts, for the pictures of the views.
import QtQuick
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantPanelViewModel viewModel

    implicitWidth: 520
    implicitHeight: 560
    color: ThemeColours.islandFill

    IslandCardBackground {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXl
        cornerRadius: ThemeMetrics.islandCardRadius
        clip: true

        AssistantAnswersPane {
            anchors.fill: parent
            panel: root.viewModel
        }
    }

    AssistantPanelShortcutLayer {
        panel: root.viewModel
        opacity: 0
    }
}
