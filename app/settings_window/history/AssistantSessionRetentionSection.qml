// The History pane's first section: whether assistant sessions are saved, and the "Keep Sessions
// For" picker, which asks "Delete older sessions now?" before a choice that deletes sessions.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Dictation
import Korvane.Ui

SettingsSection {
    id: section

    required property SessionRetentionSectionModel model

    header: qsTr("Session History")
    footer: qsTr("Counted from the last time a session was used. An expired session is deleted with its screenshots, but never while it is open or recording.")

    RowLayout {
        Layout.fillWidth: true

        ColumnLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingXxs

            Text {
                Layout.fillWidth: true
                text: qsTr("Save Assistant Sessions")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textSecondary
            }
        }
        SettingsSwitch {
            id: saveToggle

            Accessible.name: qsTr("Save Assistant Sessions")
            checked: section.model.historyEnabled
            onToggled: section.model.historyEnabled = checked
        }
    }
    RowLayout {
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
            model: section.model.choices
            currentIndex: section.model.currentIndex
            font.pixelSize: ThemeType.fontBody
            onActivated: index => {
                section.model.choose(index)
                // A choice that waits for the question shows the stored value meanwhile.
                retentionPicker.currentIndex = Qt.binding(() => section.model.currentIndex)
            }
        }
    }

    QuestionDialog {
        id: deleteQuestion

        visible: section.model.asking
        title: qsTr("Delete older sessions now?")
        message: qsTr("Saved sessions not used within the time you chose are deleted now, with their screenshots. This can't be undone.")
        onClosed: section.model.dismiss()

        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("Cancel")
                onClicked: section.model.dismiss()
            }

            PushButton {
                text: qsTr("Delete Sessions")
                destructive: true
                onClicked: section.model.applyPending()
            }
        }
    }
}
