// The label picker over the assistant panel's dark backdrop, for the pictures of the views.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantLabelPickerModel viewModel

    implicitWidth: picker.implicitWidth + 2 * Theme.spacingXxxl
    implicitHeight: picker.implicitHeight + 2 * Theme.spacingXxxl + 6
    color: Theme.islandFill

    AssistantLabelPicker {
        id: picker

        x: Theme.spacingXxxl
        y: Theme.spacingXxxl
        width: implicitWidth
        height: implicitHeight
        viewModel: root.viewModel
    }
}
