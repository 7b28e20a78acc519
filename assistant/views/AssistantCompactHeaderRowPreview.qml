// The assistant panel's compact header row on the panel's black backdrop, for the pictures of
// the views; the listening control and the Answer capsule belong to the panes and are not shown.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantPanelViewModel viewModel

    implicitWidth: 420
    implicitHeight: row.implicitHeight + 2 * Theme.spacingXl
    color: Theme.islandFill

    AssistantCompactHeaderRow {
        id: row

        x: Theme.spacingXl
        y: Theme.spacingXl
        width: root.width - 2 * Theme.spacingXl
        viewModel: root.viewModel.header
    }
}
