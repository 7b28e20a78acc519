// The label picker over the assistant panel's dark backdrop, for the pictures of the views.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantLabelPickerModel viewModel

    implicitWidth: picker.implicitWidth + 2 * ThemeMetrics.spacingXxxl
    implicitHeight: picker.implicitHeight + 2 * ThemeMetrics.spacingXxxl + 6
    color: ThemeColours.islandFill

    AssistantLabelPicker {
        id: picker

        x: ThemeMetrics.spacingXxxl
        y: ThemeMetrics.spacingXxxl
        width: implicitWidth
        height: implicitHeight
        viewModel: root.viewModel
    }
}
