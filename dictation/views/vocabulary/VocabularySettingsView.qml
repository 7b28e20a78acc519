// The "Vocabulary" page of the dictation settings: the spoken commands switch with the commands it
// enables, the user's replacement rules, and four examples.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

SettingsForm {
    id: page

    required property VocabularySettingsViewModel viewModel

    implicitWidth: 520
    implicitHeight: 640

    // Spoken commands.
    SettingsSection {
        Layout.fillWidth: true

        RowLayout {
            Layout.fillWidth: true

            ColumnLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingXxs

                Text {
                    text: qsTr("Voice Commands")
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Say these English phrases while dictating to control the text.")
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textSecondary
                }
            }
            SettingsSwitch {
                Accessible.name: qsTr("Voice Commands")
                checked: page.viewModel.voiceCommandsEnabled
                onToggled: page.viewModel.voiceCommandsEnabled = checked
            }
        }
        GridLayout {
            Layout.fillWidth: true
            Layout.topMargin: ThemeMetrics.spacingXs
            Layout.bottomMargin: ThemeMetrics.spacingXs
            visible: page.viewModel.voiceCommandsEnabled
            columns: 2
            rowSpacing: ThemeMetrics.spacingS
            columnSpacing: ThemeMetrics.spacingM

            Repeater {
                model: page.viewModel.commands

                RowLayout {
                    id: command

                    required property var modelData

                    Layout.fillWidth: true
                    Layout.minimumWidth: 10
                    spacing: ThemeMetrics.spacingS

                    Text {
                        text: command.modelData.phrase
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontCaption
                        color: ThemeColours.textSecondary
                    }
                    SymbolIcon {
                        symbol: "arrow.right"
                        size: ThemeMetrics.spacingM
                        color: ThemeColours.textQuaternary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: command.modelData.result
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: ThemeType.fontCaption
                        font.weight: Font.Medium
                        color: ThemeColours.textPrimary
                    }
                }
            }
        }
    }

    // Replacements.
    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Replacements")
        footer: qsTr("Fix words the model gets wrong \u2014 names, brands, technical terms. When a transcription contains the spoken phrase, it's replaced before the text is inserted. Matching is case-insensitive and applies to whole words only.")

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: ThemeMetrics.spacingXxxl + ThemeMetrics.spacingM
            Layout.bottomMargin: ThemeMetrics.spacingXxxl + ThemeMetrics.spacingM
            visible: page.viewModel.showsEmptyState
            spacing: ThemeMetrics.spacingS

            SymbolIcon {
                Layout.alignment: Qt.AlignHCenter
                symbol: "character.book.closed"
                size: 26
                weight: Font.Light
                color: ThemeColours.textTertiary
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("No Replacements Yet")
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.DemiBold
                color: ThemeColours.textSecondary
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Teach Korvane how to spell the words it mishears.")
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textTertiary
            }
        }
        Repeater {
            model: page.viewModel.rules

            RuleRow {
                required property int index

                Layout.fillWidth: true
                onPhraseEdited: text => page.viewModel.setPhrase(index, text)
                onReplacementEdited: text => page.viewModel.setReplacement(index, text)
                onDeleteRequested: page.viewModel.removeRule(index)
            }
        }
        PushButton {
            id: addButton

            flat: true
            text: qsTr("Add Replacement")
            onClicked: page.viewModel.addRule()
            contentItem: RowLayout {
                spacing: ThemeMetrics.spacingXs

                SymbolIcon {
                    symbol: "plus"
                    size: ThemeType.fontBody
                    color: ThemeColours.link
                }
                Text {
                    text: addButton.text
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.link
                }
            }
        }
    }

    // Examples.
    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Examples")

        Repeater {
            model: page.viewModel.examples

            RowLayout {
                id: example

                required property var modelData

                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingM

                Text {
                    text: example.modelData.spoken
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCallout
                    color: ThemeColours.textSecondary
                }
                SymbolIcon {
                    symbol: "arrow.right"
                    size: ThemeType.fontCaption
                    color: ThemeColours.textTertiary
                }
                Text {
                    text: example.modelData.written
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCallout
                    font.weight: Font.Medium
                    color: ThemeColours.textPrimary
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }

}
