// The sheet that edits one Claude Code engine: whether the tool is installed, the engine's
// set-up, its Health Check with the last result, and Cancel and Save.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Dictation
import Korvane.Ui

Rectangle {
    id: sheet

    required property RemoteModelEditViewModel viewModel

    implicitWidth: 560
    implicitHeight: 760
    color: ThemeColours.windowBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollView {
            id: scroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                width: scroll.availableWidth - 2 * ThemeMetrics.spacingXxxl
                x: ThemeMetrics.spacingXxxl
                spacing: ThemeMetrics.spacingXxxl

                Item {
                    implicitHeight: ThemeMetrics.spacingXs
                }
                Text {
                    text: sheet.viewModel.title
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontTitle3
                    font.weight: Font.DemiBold
                    color: ThemeColours.textPrimary
                }
                ClaudeCodeInstallHelp {
                    Layout.fillWidth: true
                    installed: sheet.viewModel.installed
                    onCopyRequested: command => sheet.viewModel.setup.copyCommand(command)
                }
                ClaudeCodeSetupSection {
                    Layout.fillWidth: true
                    model: sheet.viewModel.setup
                }
                Item {
                    implicitHeight: ThemeMetrics.spacingXs
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: ThemeColours.separator
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: ThemeMetrics.spacingXl
            spacing: ThemeMetrics.spacingM

            PushButton {
                text: qsTr("Health Check")
                Accessible.name: qsTr("Health Check")
                enabled: sheet.viewModel.check !== RemoteModelEditViewModel.Running
                onClicked: sheet.viewModel.runHealthCheck()
            }
            ProgressSpinner {
                visible: sheet.viewModel.check === RemoteModelEditViewModel.Running
                implicitWidth: ThemeType.fontBody
                implicitHeight: ThemeType.fontBody
                color: ThemeColours.textSecondary
            }
            Text {
                Layout.fillWidth: true
                text: sheet.viewModel.checkText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: ThemeType.fontCaption
                color: sheet.viewModel.check === RemoteModelEditViewModel.Failed ? ThemeColours.failure
                       : sheet.viewModel.check === RemoteModelEditViewModel.Passed ? ThemeColours.success
                                                                                   : ThemeColours.textSecondary
            }
            PushButton {
                text: qsTr("Cancel")
                Accessible.name: qsTr("Cancel")
                onClicked: sheet.viewModel.cancel()
            }
            PushButton {
                text: qsTr("Save")
                Accessible.name: qsTr("Save")
                highlighted: true
                onClicked: sheet.viewModel.save()
            }
        }
    }
}
