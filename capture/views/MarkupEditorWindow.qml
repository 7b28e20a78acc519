// Qt 6.4's qmllint finds neither Qt.callLater nor the roles DialogButtonBox takes from its dialog
// helper: the lines that use them turn its type check off.
import QtQuick
import QtQuick.Controls
import Korvane.Capture
import Korvane.Ui

// A markup editor's window: the editor, and over it the question asked when the window is closed
// with changes.
Item {
    id: root

    property MarkupEditorWindowModel viewModel

    MarkupEditor {
        objectName: "editor"
        anchors.fill: parent
        viewModel: root.viewModel ? root.viewModel.editor : null
    }

    Dialog {
        id: keepQuestion

        objectName: "keepQuestion"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        visible: root.viewModel ? root.viewModel.asking : false
        title: qsTr("Keep the changes to this screenshot?")
        closePolicy: Popup.CloseOnEscape
        // Escape, or the dialog closed any other way, is Cancel.
        onRejected: {
            if (root.viewModel && root.viewModel.asking)
                root.viewModel.answer(2)
        }
        onOpened: keepButton.forceActiveFocus()

        Label {
            width: ThemeMetrics.questionTextWidth
            text: qsTr("Your changes will be lost if you don’t keep them.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
        footer: DialogButtonBox {
            PushButton {
                id: keepButton

                objectName: "keepChanges"
                text: qsTr("Keep Changes")
                highlighted: true
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole // qmllint disable type
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: root.viewModel.answer(0)
            }
            PushButton {
                objectName: "dontKeep"
                text: qsTr("Don’t Keep")
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole // qmllint disable type
                onClicked: root.viewModel.answer(1)
            }
            PushButton {
                objectName: "cancel"
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
                onClicked: root.viewModel.answer(2)
            }
        }
    }
}
