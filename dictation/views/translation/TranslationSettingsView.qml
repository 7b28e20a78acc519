// The "Translation" page of the dictation settings: the translate-dictation shortcut and the
// language it writes in, the engine that translates, and, while that engine cannot run yet, the
// way to set it up.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

SettingsForm {
    id: page

    required property TranslationSettingsViewModel viewModel

    implicitWidth: 520
    implicitHeight: 520

    SettingsSection {
        Layout.fillWidth: true
        footer: page.viewModel.languageFooter

        TranslateDictationRow {
            Layout.fillWidth: true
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
                model: page.viewModel.languages
                textRole: "label"
                currentIndex: page.viewModel.targetLanguageIndex
                font.pixelSize: ThemeType.fontBody
                onActivated: index => page.viewModel.chooseTargetLanguage(index)
            }
        }
    }
    EnginePickerSection {
        Layout.fillWidth: true
        picker: page.viewModel.enginePicker
        header: qsTr("Translation Engine")
        footer: qsTr("Choose what translates your dictation \u2014 the on-device model, or one of your models from Engine Models. Translate Selection uses this engine too.")
    }
    EngineSetupHint {
        Layout.fillWidth: true
        visible: page.viewModel.setupHintVisible
        symbol: page.viewModel.setupHintSymbol
        message: page.viewModel.setupHintText
        onOpenRequested: page.viewModel.openEngineModels()
    }
}
