// The assistant panel's header on the panel's black backdrop, inside the panel's padding, with
// the layer that shows an open card under its chip: for the pictures of the views.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantPanelViewModel viewModel

    implicitWidth: 780
    implicitHeight: header.implicitHeight + 2 * ThemeMetrics.spacingXl
    color: ThemeColours.islandFill

    AssistantPanelHeader {
        id: header

        x: ThemeMetrics.spacingXl
        y: ThemeMetrics.spacingXl
        width: root.width - 2 * ThemeMetrics.spacingXl
        height: implicitHeight
        viewModel: root.viewModel.header
    }

    AssistantCardLayer {
        anchors.fill: parent
        viewModel: root.viewModel.header
    }
}
