// The Dictation pane: the dictation shortcut, the microphone with its level test and the spoken
// language, then the rows of the seven dictation pages, each with its live value.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Dictation
import Korvane.Ui

SettingsForm {
    id: page

    required property DictationSettingsViewModel viewModel

    SettingsSection {
        Layout.fillWidth: true

        ShortcutRowView {
            model: page.viewModel.startRecordingRow
        }
        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Microphone")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            SettingsPicker {
                Layout.preferredWidth: Math.min(implicitWidth, ThemeMetrics.pickerMaxWidth)
                Accessible.name: qsTr("Microphone")
                model: page.viewModel.microphones
                currentIndex: page.viewModel.microphoneIndex
                onActivated: index => page.viewModel.microphoneIndex = index
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Input Level")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            MicrophoneLevelTest {
                test: page.viewModel.levelTest
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true
        footer: page.viewModel.languageFooter

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Spoken Language")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            SettingsPicker {
                Layout.preferredWidth: Math.min(implicitWidth, ThemeMetrics.pickerMaxWidth)
                visible: page.viewModel.languagePickable
                Accessible.name: qsTr("Spoken Language")
                model: page.viewModel.languages
                currentIndex: page.viewModel.languageIndex
                onActivated: index => page.viewModel.languageIndex = index
            }
            Text {
                visible: !page.viewModel.languagePickable
                text: page.viewModel.fixedLanguage
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textSecondary
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true

        Repeater {
            model: page.viewModel.firstRows

            delegate: SettingsPageRow {
                required property var modelData
                required property int index

                title: modelData.title
                symbol: modelData.symbol
                tint: modelData.tint
                value: modelData.value
                attention: modelData.attention
                onActivated: page.viewModel.openPage(index)
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true

        Repeater {
            model: page.viewModel.secondRows

            delegate: SettingsPageRow {
                required property var modelData
                required property int index

                title: modelData.title
                symbol: modelData.symbol
                tint: modelData.tint
                value: modelData.value
                attention: modelData.attention
                onActivated: page.viewModel.openPage(5 + index)
            }
        }
    }
}
