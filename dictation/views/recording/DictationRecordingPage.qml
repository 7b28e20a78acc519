// The "Recording" page of the dictation settings: stopping on silence with the microphone level
// test, what Escape does, the start and stop sounds, and how the text is put in.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

SettingsForm {
    id: page

    required property DictationRecordingPageModel viewModel
    // The Fine-tune group's disclosure, open only while the page lives.
    property bool fineTuneOpen: false

    implicitWidth: 520
    implicitHeight: 760

    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Stopping")

        SwitchRow {
            title: qsTr("Stop on Silence")
            caption: qsTr("Automatically stop recording when you go quiet.")
            checked: page.viewModel.stopOnSilence
            onToggled: on => page.viewModel.stopOnSilence = on
        }
        ColumnLayout {
            Layout.fillWidth: true
            enabled: page.viewModel.stopOnSilence
            spacing: ThemeMetrics.spacingXs

            RowLayout {
                Layout.fillWidth: true

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Sensitivity")
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontBody
                    color: parent.enabled ? ThemeColours.textPrimary : ThemeColours.textTertiary
                }
                SettingsSlider {
                    Layout.preferredWidth: SettingsWindowTheme.secondsSliderWidth
                    Accessible.name: qsTr("Sensitivity")
                    from: 0.02
                    to: 0.8
                    value: page.viewModel.sensitivity
                    onMoved: page.viewModel.sensitivity = value
                }
                ResetButton {
                    onClicked: page.viewModel.resetSensitivity()
                }
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Raise it if recording stops while you're still talking; lower it if background noise keeps it going. Speech has to reach the mark on the input meter.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textSecondary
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
        SecondsSliderRow {
            Layout.fillWidth: true
            enabled: page.viewModel.stopOnSilence
            title: qsTr("Stop After")
            valueText: page.viewModel.stopAfterText
            value: page.viewModel.stopAfter
            from: 0.5
            to: 3
            caption: qsTr("Recording stops after this many seconds of silence.")
            onMoved: value => page.viewModel.stopAfter = value
            onReset: page.viewModel.resetStopAfter()
        }
        ColumnLayout {
            Layout.fillWidth: true
            enabled: page.viewModel.stopOnSilence
            spacing: ThemeMetrics.spacingXs

            ItemDelegate {
                Layout.fillWidth: true
                padding: 0
                // Tab reaches the disclosure (a click does not focus it), where a frame
                // shows it; Space, Return or Enter then open or close it.
                focusPolicy: Qt.TabFocus
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Fine-tune")
                Accessible.onPressAction: page.fineTuneOpen = !page.fineTuneOpen
                onClicked: page.fineTuneOpen = !page.fineTuneOpen
                Keys.onReturnPressed: page.fineTuneOpen = !page.fineTuneOpen
                Keys.onEnterPressed: page.fineTuneOpen = !page.fineTuneOpen

                FocusFrame {}

                contentItem: RowLayout {
                    spacing: ThemeMetrics.spacingXs

                    SymbolIcon {
                        symbol: page.fineTuneOpen ? "chevron.down" : "chevron.forward"
                        size: ThemeType.fontCaption
                        color: ThemeColours.textSecondary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Fine-tune")
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontBody
                        color: parent.enabled ? ThemeColours.textPrimary : ThemeColours.textTertiary
                    }
                }
                background: Item {}
            }
            SecondsSliderRow {
                Layout.fillWidth: true
                visible: page.fineTuneOpen
                title: qsTr("Min Speech Duration")
                valueText: page.viewModel.minSpeechText
                value: page.viewModel.minSpeech
                from: 0
                to: 5
                caption: qsTr("Speak at least this many seconds before an automatic stop can trigger.")
                onMoved: value => page.viewModel.minSpeech = value
                onReset: page.viewModel.resetMinSpeech()
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true
        footer: page.viewModel.escapeExplanation

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Esc While Recording")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            SettingsPicker {
                Layout.preferredWidth: 200
                Accessible.name: qsTr("Esc While Recording")
                model: page.viewModel.escapeChoices
                currentIndex: page.viewModel.escapeIndex
                font.pixelSize: ThemeType.fontBody
                onActivated: index => page.viewModel.escapeIndex = index
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Sound")

        SwitchRow {
            title: qsTr("Play Sound Effect")
            checked: page.viewModel.playSound
            onToggled: on => page.viewModel.playSound = on
        }
        RowLayout {
            Layout.fillWidth: true
            visible: page.viewModel.playSound

            Text {
                Layout.fillWidth: true
                text: qsTr("Sound")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            SettingsPicker {
                Layout.preferredWidth: 200
                Accessible.name: qsTr("Sound")
                model: page.viewModel.soundThemes
                currentIndex: page.viewModel.soundThemeIndex
                font.pixelSize: ThemeType.fontBody
                onActivated: index => page.viewModel.soundThemeIndex = index
            }
            ToolButton {
                id: previewButton

                flat: true
                Accessible.name: qsTr("Preview")
                Accessible.onPressAction: page.viewModel.playPreview()
                onClicked: page.viewModel.playPreview()
                contentItem: SymbolIcon {
                    symbol: "play.circle"
                    size: ThemeType.fontBody
                    color: ThemeColours.textSecondary
                }

                HoverToolTip {
                    control: previewButton
                    hovering: previewButton.hovered
                    text: qsTr("Preview")
                }
            }
        }
    }
    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Inserting Text")

        SwitchRow {
            title: qsTr("Type Text Instead of Pasting")
            caption: qsTr("Slower; for apps that block pasting.")
            checked: page.viewModel.directInput
            onToggled: on => page.viewModel.directInput = on
        }
        SwitchRow {
            title: qsTr("Keep Dictated Text on the Clipboard")
            caption: qsTr("When this is off, what you'd copied comes back after Korvane pastes.")
            checked: page.viewModel.keepOnClipboard
            onToggled: on => page.viewModel.keepOnClipboard = on
        }
    }
}
