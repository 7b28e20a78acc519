// A diagram card on an answers pane's card, for the pictures of the views.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantDiagramViewModel viewModel

    implicitWidth: 460
    implicitHeight: card.implicitHeight + 2 * Theme.spacingXxl
    color: Theme.islandCard

    AssistantDiagramView {
        id: card

        x: Theme.spacingXxl
        y: Theme.spacingXxl
        width: parent.width - 2 * Theme.spacingXxl
        height: implicitHeight
        viewModel: root.viewModel
    }
}
