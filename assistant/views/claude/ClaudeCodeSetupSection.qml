// The set-up of one Claude Code engine: its Claude model and effort, the project folder the tool
// reads, and its connectors.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Dictation
import Korvane.Ui

ColumnLayout {
    id: setup

    required property ClaudeCodeSetupModel model

    spacing: ThemeMetrics.spacingXxxl

    SettingsSection {
        Layout.fillWidth: true
        footer: qsTr("Opus is the strongest for hard reasoning; Sonnet answers sooner. Effort sets how much Claude reads and thinks before replying — raise it for depth, lower it when you need an answer mid-call.")

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Claude Model")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            SettingsPicker {
                Layout.preferredWidth: 220
                Accessible.name: qsTr("Claude Model")
                model: setup.model.modelOptions
                currentIndex: setup.model.modelIndex
                font.pixelSize: ThemeType.fontBody
                onActivated: index => setup.model.modelIndex = index
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Effort")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            SettingsPicker {
                Layout.preferredWidth: 220
                Accessible.name: qsTr("Effort")
                model: setup.model.effortOptions
                currentIndex: setup.model.effortIndex
                font.pixelSize: ThemeType.fontBody
                onActivated: index => setup.model.effortIndex = index
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true
        footer: qsTr("Claude reads this folder before answering, so the assistant can talk about your actual project. Access to your files is read-only — Claude can read and search, never write.")

        RowLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingM

            Text {
                text: qsTr("Project Folder")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            Text {
                id: folderText

                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: setup.model.folderText
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: ThemeType.fontBody
                color: !setup.model.folderChosen ? ThemeColours.textSecondary
                                                 : setup.model.folderValid ? ThemeColours.textPrimary
                                                                           : ThemeColours.failure
                HoverToolTip {
                    control: folderText
                    hovering: setup.model.folderChosen && folderHover.hovered
                    text: setup.model.folderPath
                    delay: 0
                }

                HoverHandler {
                    id: folderHover
                }
            }
            PushButton {
                text: qsTr("Choose…")
                Accessible.name: qsTr("Choose…")
                onClicked: setup.model.chooseFolder()
            }
        }
        MessageLabel {
            Layout.fillWidth: true
            visible: setup.model.folderChosen && !setup.model.folderValid
            message: qsTr("This folder no longer exists. Choose it again.")
        }
    }
    ConnectorToolsSection {
        Layout.fillWidth: true
        model: setup.model
    }
}
