import QtQuick
import QtQuick.Controls
import Korvane.Capture
import Korvane.Ui

// The markup canvas: the picture and its markup, drawn and driven in C++, with the in-place text
// field over the text item being typed.
Item {
    id: root

    property MarkupCanvasModel viewModel

    MarkupCanvasItem {
        id: canvas

        anchors.fill: parent
        model: root.viewModel
        accentColor: ThemeColours.activeFill
        focus: true
        Accessible.role: Accessible.Canvas
        Accessible.name: qsTr("Markup")
    }

    TextField {
        id: field

        TextBound.length: TextBound.longest
        visible: root.viewModel !== null && root.viewModel.textFieldShown
        x: root.viewModel ? root.viewModel.textFieldX : 0
        y: root.viewModel ? root.viewModel.textFieldY : 0
        width: root.viewModel ? root.viewModel.textFieldWidth : 0
        height: root.viewModel ? root.viewModel.textFieldHeight : 0
        padding: 0
        font.bold: true
        font.pixelSize: root.viewModel ? root.viewModel.textFieldFontPixelSize : ThemeType.fontBody
        color: root.viewModel ? root.viewModel.textFieldColor : ThemeColours.textPrimary
        // Taken again each time a text item opens for typing; typing then changes it here.
        text: root.viewModel ? root.viewModel.textFieldText : ""
        placeholderText: qsTr("Text")
        background: Rectangle {
            color: CaptureTheme.markupTextFieldFill
        }
        Accessible.name: qsTr("Text")

        onTextEdited: root.viewModel.textEdited(text)
        Keys.onReturnPressed: root.viewModel.commitText()
        Keys.onEnterPressed: root.viewModel.commitText()
        Keys.onEscapePressed: root.viewModel.cancelText()
        onActiveFocusChanged: {
            if (!activeFocus && visible)
                root.viewModel.commitText()
        }

        Connections {
            target: root.viewModel

            function onTextFieldOpened() {
                field.forceActiveFocus()
            }
        }

        Component.onCompleted: {
            if (visible)
                forceActiveFocus()
        }
    }
}
