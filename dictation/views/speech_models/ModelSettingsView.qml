// The "Speech Model" page of the dictation settings: every speech model with its state and
// controls, the leftover files of retired models, and the "Keep Model Ready" switch.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

SettingsForm {
    id: page

    required property ModelSettingsViewModel viewModel

    implicitWidth: 560
    implicitHeight: 760

    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Speech Recognition Model")
        footer: qsTr("The active model transcribes your voice on-device. Nothing is sent to a server.")

        // By count, so that a row's change (a download begun, failed) updates the row in place:
        // rebuilt, it would lose the keyboard focus its controls had.
        Repeater {
            model: page.viewModel.rows.length

            ModelRow {
                required property int index

                Layout.fillWidth: true
                row: page.viewModel.rows[index]
                viewModel: page.viewModel
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true
        visible: page.viewModel.retiredInstalls.length > 0
        header: qsTr("Storage")
        footer: qsTr("Files from a speech model Korvane no longer offers. They're kept until you remove them, since other apps on this computer may use them too.")

        Repeater {
            model: page.viewModel.retiredInstalls

            StrayInstallRow {
                required property var modelData

                Layout.fillWidth: true
                detail: qsTr("From a previous version of Korvane. Korvane no longer uses them.")
                name: modelData.name
                reclaimTitle: modelData.reclaimTitle
                confirmMessage: modelData.confirmMessage
                onDeleteRequested: page.viewModel.removeRetiredModel(modelData.id)
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Advanced")

        RowLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingXl

            ColumnLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingXxs

                Text {
                    text: qsTr("Keep Model Ready")
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Loads the active model at launch and keeps it in memory, so your first dictation starts instantly. Uses more RAM while Korvane is running.")
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textSecondary
                }
            }
            SettingsSwitch {
                Accessible.name: qsTr("Keep Model Ready")
                checked: page.viewModel.keepModelReady
                onToggled: page.viewModel.keepModelReady = checked
            }
        }
    }
}
