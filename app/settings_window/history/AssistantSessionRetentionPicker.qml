// The "Keep Sessions For" picker over how long saved assistant sessions are kept, shown by the
// History pane and the AI Assistant pane alike. A choice that would delete saved sessions now
// asks "Delete older sessions now?" first; until the answer the picker shows the stored value.
import QtQuick
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Ui

RowLayout {
    id: pickerRow

    required property SessionRetentionSectionModel model

    Layout.fillWidth: true

    Text {
        Layout.fillWidth: true
        text: qsTr("Keep Sessions For")
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontBody
        color: ThemeColours.textPrimary
    }
    SettingsPicker {
        id: retentionPicker

        Accessible.name: qsTr("Keep Sessions For")
        model: pickerRow.model.choices
        currentIndex: pickerRow.model.currentIndex
        font.pixelSize: ThemeType.fontBody
        onActivated: index => {
            pickerRow.model.choose(index)
            // A choice that waits for the question shows the stored value meanwhile.
            retentionPicker.currentIndex = Qt.binding(() => pickerRow.model.currentIndex)
        }
    }

    QuestionDialog {
        id: deleteQuestion

        visible: pickerRow.model.asking
        title: qsTr("Delete older sessions now?")
        message: qsTr("Saved sessions not used within the time you chose are deleted now, with their screenshots. This can't be undone.")
        onClosed: pickerRow.model.dismiss()

        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("Cancel")
                onClicked: pickerRow.model.dismiss()
            }

            PushButton {
                text: qsTr("Delete Sessions")
                destructive: true
                onClicked: pickerRow.model.applyPending()
            }
        }
    }
}
