// The "Translation" page of the dictation settings: the translate-dictation shortcut's row (its
// switch and its well, as the Shortcut pane shows it) and the language it writes in, the engine
// that translates, and, while that engine cannot run yet, the way to set it up.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Dictation
import Korvane.Ui

SettingsForm {
    id: page

    required property TranslationPageModel viewModel
    readonly property TranslationSettingsViewModel translation: viewModel.settings

    implicitWidth: 520
    implicitHeight: 520

    SettingsSection {
        Layout.fillWidth: true
        footer: page.translation.languageFooter

        ShortcutRowView {
            model: page.viewModel.translateDictationRow
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: ThemeColours.separator
        }
        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Translate Dictation Into")
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            SettingsPicker {
                Layout.preferredWidth: 220
                Accessible.name: qsTr("Translate Dictation Into")
                model: page.translation.languages
                textRole: "label"
                currentIndex: page.translation.targetLanguageIndex
                font.pixelSize: ThemeType.fontBody
                onActivated: index => page.translation.chooseTargetLanguage(index)
            }
        }
    }
    EnginePickerSection {
        Layout.fillWidth: true
        picker: page.translation.enginePicker
        header: qsTr("Translation Engine")
        footer: qsTr("Choose what translates your dictation \u2014 the on-device model, or one of your models from Engine Models. Translate Selection uses this engine too.")
    }
    EngineSetupHint {
        Layout.fillWidth: true
        visible: page.translation.setupHintVisible
        symbol: page.translation.setupHintSymbol
        message: page.translation.setupHintText
        onOpenRequested: page.translation.openEngineModels()
    }
}
