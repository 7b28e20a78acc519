// The Selected Text pane: the three selection shortcuts, the language selections are translated
// into, and links to the engines they use.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

SettingsForm {
    id: page

    required property SelectedTextSettingsViewModel viewModel

    SettingsSection {
        Layout.fillWidth: true

        Repeater {
            model: page.viewModel.rows

            delegate: ShortcutRowView {
                required property var modelData

                model: modelData
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true
        footer: qsTr("Usually your own language, since it's foreign text you're reading. Your selected text is never changed.")

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Translate Selected Text Into")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            SettingsPicker {
                Layout.preferredWidth: Math.min(implicitWidth, ThemeMetrics.pickerMaxWidth)
                model: page.viewModel.languages
                currentIndex: page.viewModel.languageIndex
                Accessible.name: qsTr("Translate Selected Text Into")
                onActivated: index => page.viewModel.languageIndex = index
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true
        footer: qsTr("Correct Selection and Edit Selection use the Cleanup engine, and Translate Selection the Translation engine. With the on-device model, nothing leaves this computer.")

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Cleanup Engine")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            LinkText {
                text: page.viewModel.cleanupEngine
                Accessible.name: qsTr("Cleanup Engine") + ": " + page.viewModel.cleanupEngine
                onActivated: page.viewModel.openCleanup()
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Translation Engine")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            LinkText {
                text: page.viewModel.translationEngine
                Accessible.name: qsTr("Translation Engine") + ": " + page.viewModel.translationEngine
                onActivated: page.viewModel.openTranslation()
            }
        }
    }
}
