// The assistant panel's header on the panel's black backdrop, inside the panel's padding, with
// the layer that shows an open card under its chip: for the pictures of the views.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantPanelViewModel viewModel

    implicitWidth: 780
    implicitHeight: header.implicitHeight + 2 * Theme.spacingXl
    color: Theme.islandFill

    AssistantPanelHeader {
        id: header

        x: Theme.spacingXl
        y: Theme.spacingXl
        width: root.width - 2 * Theme.spacingXl
        height: implicitHeight
        viewModel: root.viewModel.header
    }

    AssistantCardLayer {
        anchors.fill: parent
        viewModel: root.viewModel.header
    }
}
