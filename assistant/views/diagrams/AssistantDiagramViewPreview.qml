// A diagram card on an answers pane's card, for the pictures of the views.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantDiagramViewModel viewModel

    implicitWidth: 460
    implicitHeight: card.implicitHeight + 2 * ThemeMetrics.spacingXxl
    color: ThemeColours.islandCard

    AssistantDiagramView {
        id: card

        x: ThemeMetrics.spacingXxl
        y: ThemeMetrics.spacingXxl
        width: parent.width - 2 * ThemeMetrics.spacingXxl
        height: implicitHeight
        viewModel: root.viewModel
    }
}
