// A text field that has just refused a character typed past its bound, for the view registry: the
// field's tip over it says why, as any field of the program says it at once.
import QtQuick
import Korvane.Ui

Rectangle {
    id: preview

    // Types into the field as the keyboard does (preview_key_typing.h).
    required property var viewModel

    color: ThemeColours.windowBackground

    FormTextArea {
        id: field

        x: ThemeMetrics.spacingXl
        y: preview.height - height - ThemeMetrics.spacingXl
        width: preview.width - 2 * ThemeMetrics.spacingXl
        text: qsTr("Candidate Screens")
        Accessible.name: qsTr("Label")
        TextBound.length: 17
        focus: true
        Component.onCompleted: {
            forceActiveFocus()
            cursorPosition = length
            preview.viewModel.type(field, "s")
        }
    }
}
