import QtQuick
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

    QuestionDialog {
        id: keepQuestion

        objectName: "keepQuestion"
        visible: root.viewModel ? root.viewModel.asking : false
        title: qsTr("Keep the changes to this screenshot?")
        message: qsTr("Your changes will be lost if you don’t keep them.")
        // Escape, or the dialog closed any other way, is Cancel.
        onRejected: {
            if (root.viewModel && root.viewModel.asking)
                root.viewModel.answer(2)
        }

        buttons: QuestionDialogButtons {
            PushButton {
                objectName: "dontKeep"
                text: qsTr("Don’t Keep")
                destructive: true
                onClicked: root.viewModel.answer(1)
            }

            PushButton {
                objectName: "cancel"
                text: qsTr("Cancel")
                onClicked: root.viewModel.answer(2)
            }

            PushButton {
                objectName: "keepChanges"
                text: qsTr("Keep Changes")
                highlighted: true
                onClicked: root.viewModel.answer(0)
            }
        }
    }
}
