// The "Cleanup" page of the dictation settings: polishing on or off, the engine that polishes,
// the way to set that engine up while it cannot run, an example, and whether the on-device model
// stays loaded.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

SettingsForm {
    id: page

    required property CleanupSettingsViewModel viewModel

    implicitWidth: 520
    implicitHeight: 640

    SettingsSection {
        Layout.fillWidth: true
        footer: page.viewModel.statusFooter

        SwitchRow {
            // Greyed out, still showing its position, while the engine cannot run.
            enabled: page.viewModel.switchEnabled
            title: qsTr("Polish Transcriptions")
            caption: qsTr("Remove fillers and false starts, fix punctuation and capitalization. Your wording stays untouched.")
            checked: page.viewModel.cleanupEnabled
            onToggled: on => page.viewModel.cleanupEnabled = on
        }
    }
    EnginePickerSection {
        Layout.fillWidth: true
        picker: page.viewModel.enginePicker
        header: qsTr("Cleanup Engine")
        footer: qsTr("Choose what polishes your transcriptions \u2014 the on-device model, or one of your models from Engine Models. Correct Selection and Edit Selection use this engine too.")
    }
    EngineSetupHint {
        Layout.fillWidth: true
        visible: page.viewModel.setupHintVisible
        symbol: page.viewModel.setupHintSymbol
        message: page.viewModel.setupHintText
        onOpenRequested: page.viewModel.openEngineModels()
    }
    SettingsSection {
        Layout.fillWidth: true
        visible: page.viewModel.exampleVisible
        header: qsTr("Example")

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: ThemeMetrics.spacingXs
            Layout.bottomMargin: ThemeMetrics.spacingXs
            spacing: SettingsWindowTheme.exampleSpacing

            ExampleBlock {
                Layout.fillWidth: true
                label: qsTr("You Say")
                sentence: qsTr("um so basically I think we should uh move the the meeting to thursday because friday is really packed")
            }
            ExampleBlock {
                Layout.fillWidth: true
                label: qsTr("Korvane Inserts")
                sentence: qsTr("I think we should move the meeting to Thursday because Friday is really packed.")
                isResult: true
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true
        visible: page.viewModel.advancedVisible
        header: qsTr("Advanced")

        SwitchRow {
            title: qsTr("Keep Cleanup Model Ready")
            caption: qsTr("Loads the model at launch and keeps it in memory, so polished dictation starts instantly. Uses more RAM while Korvane is running.")
            checked: page.viewModel.keepModelReady
            onToggled: on => page.viewModel.keepModelReady = on
        }
    }
}
