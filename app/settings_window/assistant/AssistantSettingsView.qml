// The Assistant pane of the settings window: one grouped form of the introduction, the engine of
// each mode (with a hint while one cannot run yet), the session templates, the setup new meetings
// start from, the audio sources, the languages, automatic answers, session history and the panel.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Assistant
import Korvane.Dictation
import Korvane.Ui

SettingsForm {
    id: page

    required property AssistantSettingsViewModel viewModel

    // A labelled picker over a list of choices, each optionally with a symbol; -1 shows `unlisted`
    // (what a stored value not offered stands for), never an empty box.
    component PickerRow: RowLayout {
        id: pickerRow

        property string label
        property var choices
        property var symbols: []
        property int chosen
        property string unlisted
        signal picked(int index)

        Layout.fillWidth: true

        Text {
            Layout.fillWidth: true
            text: pickerRow.label
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textPrimary
        }
        SettingsPicker {
            id: picker

            Accessible.name: pickerRow.label
            model: pickerRow.choices
            currentIndex: pickerRow.chosen
            displayText: currentIndex < 0 ? pickerRow.unlisted : currentText
            font.pixelSize: ThemeType.fontBody
            onActivated: index => pickerRow.picked(index)

            delegate: ItemDelegate {
                id: choiceRow

                required property var modelData
                required property int index

                width: ListView.view ? ListView.view.width : implicitWidth
                Accessible.name: choiceRow.modelData
                Accessible.onPressAction: choiceRow.clicked()
                highlighted: picker.highlightedIndex === choiceRow.index
                contentItem: RowLayout {
                    spacing: ThemeMetrics.spacingS

                    SymbolIcon {
                        visible: pickerRow.symbols.length > choiceRow.index
                        symbol: visible ? pickerRow.symbols[choiceRow.index] : ""
                        size: ThemeType.fontBody
                        color: ThemeColours.textSecondary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: choiceRow.modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: ThemeType.fontBody
                        color: ThemeColours.textPrimary
                    }
                }
            }
        }
    }

    // A switch with a title and a description that wraps but is never cut short.
    component SwitchRow: RowLayout {
        id: switchRow

        property string label
        property string detail
        property bool on
        signal flipped(bool on)

        Layout.fillWidth: true

        ColumnLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingXxs

            Text {
                Layout.fillWidth: true
                text: switchRow.label
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            Text {
                Layout.fillWidth: true
                visible: switchRow.detail !== ""
                text: switchRow.detail
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textSecondary
            }
        }
        SettingsSwitch {
            id: toggle

            Accessible.name: switchRow.label
            checked: switchRow.on
            onToggled: switchRow.flipped(checked)
        }
    }

    // A labelled text field that writes its setting as it is typed: one line, or up to
    // `maximumLines` as its text wraps, the label centred beside it. Laid out by hand: in a row
    // layout the field kept the height its text had at an earlier, narrower width (two lines for
    // a text that fits one), standing over the row below it.
    component FieldRow: Item {
        id: fieldRow

        property string label
        property string placeholder
        property string value
        property int maximumLines: 1
        // The most the field holds; by default the most any field holds.
        property int bound: field.TextBound.longest
        signal edited(string text)

        Layout.fillWidth: true
        implicitWidth: fieldLabel.implicitWidth + ThemeMetrics.spacingS + field.implicitWidth
        implicitHeight: Math.max(fieldLabel.implicitHeight, field.height)

        Text {
            id: fieldLabel

            anchors.verticalCenter: parent.verticalCenter
            text: fieldRow.label
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textPrimary
        }
        FormTextArea {
            id: field

            TextBound.length: fieldRow.bound
            anchors.left: fieldLabel.right
            anchors.leftMargin: ThemeMetrics.spacingS
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: Math.min(contentHeight, fieldRow.maximumLines * metrics.lineSpacing)
                    + topPadding + bottomPadding
            Accessible.name: fieldRow.label
            placeholderText: fieldRow.placeholder
            placeholderTextColor: ThemeColours.textSecondary
            wrapMode: fieldRow.maximumLines > 1 ? TextEdit.Wrap : TextEdit.NoWrap
            textFormat: TextEdit.PlainText
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textPrimary
            text: fieldRow.value
            onTextChanged: if (text !== fieldRow.value) fieldRow.edited(text)
            Keys.onReturnPressed: (event) => { event.accepted = fieldRow.maximumLines === 1 }
            Keys.onEnterPressed: (event) => { event.accepted = fieldRow.maximumLines === 1 }

            FontMetrics {
                id: metrics

                font: field.font
            }
        }
    }

    // A borderless button showing only a symbol, with its help text.
    component SymbolButton: ToolButton {
        id: symbolButton

        property string symbol
        property string help

        implicitWidth: SettingsWindowTheme.assistantSettingsButtonFrame
        Accessible.name: symbolButton.help
        // Assistive tools press it as a click does.
        Accessible.onPressAction: symbolButton.clicked()
        HoverToolTip {
            control: symbolButton
            hovering: symbolButton.hovered
            text: symbolButton.help
            delay: 0
        }
        background: Item {}
        contentItem: SymbolIcon {
            symbol: symbolButton.symbol
            size: SettingsWindowTheme.assistantSettingsButtonGlyph
            color: ThemeColours.textSecondary
        }
    }

    implicitWidth: 560
    implicitHeight: 720

    Component.onCompleted: page.viewModel.pageShown()

    SettingsSection {
        Layout.fillWidth: true

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: ThemeMetrics.spacingXxs
            Layout.bottomMargin: ThemeMetrics.spacingXxs
            spacing: ThemeMetrics.spacingS

            Text {
                Layout.fillWidth: true
                text: qsTr("AI Assistant")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.DemiBold
                color: ThemeColours.textPrimary
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Get live help during calls and interviews, or take notes on meetings. The assistant transcribes the conversation as it happens — Assist suggests what to say in its panel, and Meeting Notes writes up the summary, decisions and action items on the Meetings page in the Island. A plain conversation with the model is Chat, also in the Island.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontCallout
                color: ThemeColours.textSecondary
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Open Assist with “Show AI Assistant” in the tray icon's menu. Your meetings are on the Meetings page in the Island.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textTertiary
            }
        }
    }

    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Models")
        footer: qsTr("Each mode picks its own model — the on-device one, or one of your models from Engine Models. A larger remote model gives noticeably better answers and handles longer conversations; screenshots need a remote model with vision. You can also switch models from the panel's toolbar.")

        PickerRow {
            label: qsTr("Assist")
            choices: page.viewModel.engineNames
            chosen: page.viewModel.liveEngineIndex
            unlisted: page.viewModel.chosenEngineNames[0]
            onPicked: index => page.viewModel.chooseEngine(0, index)
        }
        PickerRow {
            label: qsTr("Meeting Notes")
            choices: page.viewModel.engineNames
            chosen: page.viewModel.meetingEngineIndex
            unlisted: page.viewModel.chosenEngineNames[1]
            onPicked: index => page.viewModel.chooseEngine(1, index)
        }
        PickerRow {
            label: qsTr("Chat in the Island")
            choices: page.viewModel.engineNames
            chosen: page.viewModel.chatEngineIndex
            unlisted: page.viewModel.chosenEngineNames[2]
            onPicked: index => page.viewModel.chooseEngine(2, index)
        }
    }

    EngineSetupHint {
        Layout.fillWidth: true
        visible: page.viewModel.showsEngineHint
        symbol: page.viewModel.engineHintSymbol
        message: page.viewModel.engineHintMessage
        onOpenRequested: page.viewModel.openEngineModels()
    }

    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Session Templates")
        footer: qsTr("A template describes the session to the assistant: the kind of conversation, who you are in it, and any extra context. Pick one in the assistant panel — its fields become part of the assistant's instructions. Sessions work without a template too.")

        Repeater {
            model: page.viewModel.templates

            RowLayout {
                id: templateRow

                required property var modelData
                required property int index

                Layout.fillWidth: true
                Layout.topMargin: ThemeMetrics.spacingXxs
                Layout.bottomMargin: ThemeMetrics.spacingXxs
                spacing: ThemeMetrics.spacingL

                SymbolIcon {
                    Layout.preferredWidth: SettingsWindowTheme.assistantSettingsTemplateSymbolFrame
                    symbol: templateRow.modelData.symbol
                    size: ThemeType.fontBody
                    color: ThemeColours.textSecondary
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: ThemeMetrics.spacingXxs

                    Text {
                        Layout.fillWidth: true
                        text: templateRow.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: ThemeType.fontBody
                        color: ThemeColours.textPrimary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: templateRow.modelData.subtitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: ThemeType.fontCaption
                        color: ThemeColours.textTertiary
                    }
                }
                SymbolButton {
                    symbol: "pencil"
                    help: qsTr("Edit")
                    onClicked: page.viewModel.editTemplate(templateRow.index)
                }
                SymbolButton {
                    symbol: "trash"
                    help: qsTr("Delete")
                    onClicked: page.viewModel.deleteTemplate(templateRow.index)
                }
            }
        }
        ToolButton {
            id: addTemplate

            Accessible.name: qsTr("Add Template…")
            Accessible.onPressAction: addTemplate.clicked()
            background: Item {}
            onClicked: page.viewModel.addTemplate()
            contentItem: RowLayout {
                spacing: ThemeMetrics.spacingS

                SymbolIcon {
                    symbol: "plus"
                    size: ThemeType.fontBody
                    color: ThemeColours.link
                }
                Text {
                    text: qsTr("Add Template…")
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.link
                }
            }
        }
    }

    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("New Meetings Start From")
        footer: qsTr("Everyone but you is captured on one channel, so the transcript can't tell voices apart. Naming the participants is what lets an action item say who owns it — the notes use a name only when the meeting actually names that person, and write “Unassigned” otherwise. Each meeting then keeps its own copy of this setup: change it for one meeting on its Setup tab, on the Meetings page in the Island, and every other meeting stays as it was recorded.")

        PickerRow {
            label: qsTr("Meeting Output")
            choices: page.viewModel.meetingOutputLabels
            symbols: page.viewModel.meetingOutputSymbols
            chosen: page.viewModel.meetingOutputIndex
            onPicked: index => page.viewModel.meetingOutputIndex = index
        }
        PickerRow {
            label: qsTr("Notes Shape")
            choices: page.viewModel.notesFormatLabels
            symbols: page.viewModel.notesFormatSymbols
            chosen: page.viewModel.notesFormatIndex
            onPicked: index => page.viewModel.notesFormatIndex = index
        }
        FieldRow {
            label: qsTr("Recurring Series")
            placeholder: qsTr("e.g. Daily standup")
            bound: page.viewModel.labelBound
            value: page.viewModel.seriesLabel
            onEdited: text => page.viewModel.seriesLabel = text
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingXs

            RowLayout {
                spacing: SettingsWindowTheme.assistantSettingsBadgeGap

                Text {
                    text: qsTr("Who Else Is in the Meeting")
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textPrimary
                }
                RowLayout {
                    visible: page.viewModel.guestCount > 0
                    spacing: ThemeMetrics.spacingXxs
                    Accessible.role: Accessible.StaticText
                    Accessible.name: page.viewModel.guestBadgeName

                    SymbolIcon {
                        symbol: "person.2.fill"
                        size: SettingsWindowTheme.assistantSettingsBadgeSymbol
                        color: ThemeColours.textSecondary
                        Accessible.ignored: true
                    }
                    Text {
                        text: page.viewModel.guestCountText
                        textFormat: Text.PlainText
                        font.pixelSize: SettingsWindowTheme.assistantSettingsBadgeFont
                        font.weight: Font.DemiBold
                        color: ThemeColours.textSecondary
                        Accessible.ignored: true
                    }
                }
            }
            AttendeeChipsField {
                Layout.fillWidth: true
                names: page.viewModel.attendees
                prompt: qsTr("e.g. Maya (PM), Jonas (backend), Lea (design)")
                maxHeight: ThemeMetrics.attendeeSettingsMaxHeight
            }
        }
        FieldRow {
            label: qsTr("Who You Are")
            placeholder: qsTr("e.g. Product manager on the Payments team")
            maximumLines: 2
            value: page.viewModel.meetingRole
            onEdited: text => page.viewModel.meetingRole = text
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingXs

            Text {
                text: qsTr("Background")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            FormTextArea {
                id: background

                TextBound.length: TextBound.longest
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(SettingsWindowTheme.assistantSettingsBackgroundMinHeight,
                                                 contentHeight + topPadding + bottomPadding)
                Accessible.name: qsTr("Background")
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                font.pixelSize: ThemeType.fontCallout
                color: ThemeColours.textPrimary
                text: page.viewModel.meetingContext
                onTextChanged: if (text !== page.viewModel.meetingContext) page.viewModel.meetingContext = text
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("The project, the agenda, product or team names the transcriber tends to mangle.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textSecondary
            }
        }
        SettingsAttention {
            Layout.fillWidth: true
            visible: page.viewModel.meetingSetupError !== ""
            text: page.viewModel.meetingSetupError
        }
    }

    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Audio Sources")
        footer: qsTr("Your voice is captured from the microphone above. The other participants are captured from this computer's audio output — pick the device you actually hear the call on (e.g. your headphones), or leave System Default to follow the current output. All three settings apply the next time you start listening.")

        PickerRow {
            label: qsTr("Your Voice (Microphone)")
            choices: page.viewModel.inputDeviceNames
            chosen: page.viewModel.inputDeviceIndex
            onPicked: index => page.viewModel.inputDeviceIndex = index
        }
        PickerRow {
            label: qsTr("Other People (System Audio)")
            choices: page.viewModel.outputDeviceNames
            chosen: page.viewModel.outputDeviceIndex
            onPicked: index => page.viewModel.outputDeviceIndex = index
        }
        SwitchRow {
            label: qsTr("Cancel Speaker Echo")
            detail: qsTr("Pauses the microphone while the other side is coming out of your speakers, so they aren't transcribed a second time. Talking over them isn't picked up while it's active; with headphones you don't need it.")
            on: page.viewModel.echoCancellation
            onFlipped: on => page.viewModel.echoCancellation = on
        }
    }

    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Language")
        footer: qsTr("Each listening mode transcribes speech and writes its output in its own language, regardless of what's spoken — there's no auto-detection. Chat simply follows the language you type in.")

        PickerRow {
            label: qsTr("Assist")
            choices: page.viewModel.languageLabels
            chosen: page.viewModel.assistLanguageIndex
            onPicked: index => page.viewModel.assistLanguageIndex = index
        }
        PickerRow {
            label: qsTr("Meeting Notes")
            choices: page.viewModel.languageLabels
            chosen: page.viewModel.meetingLanguageIndex
            onPicked: index => page.viewModel.meetingLanguageIndex = index
        }
    }

    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Auto Mode")
        footer: qsTr("Questions are detected from the transcript's punctuation. You can also toggle this from the panel with the Auto button. Every automatic answer runs the assistant engine, so this uses more battery or API credits.")

        SwitchRow {
            label: qsTr("Answer Questions Automatically")
            detail: qsTr("When the other person asks a question, the assistant suggests an answer on its own — no need to press Answer.")
            on: page.viewModel.autoAnswer
            onFlipped: on => page.viewModel.autoAnswer = on
        }
    }

    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Session History")

        SwitchRow {
            label: qsTr("Save Assistant Sessions")
            detail: qsTr("Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.")
            on: page.viewModel.historyEnabled
            onFlipped: on => page.viewModel.historyEnabled = on
        }
        Loader {
            Layout.fillWidth: true
            active: page.viewModel.retention !== null
            visible: active

            sourceComponent: AssistantSessionRetentionPicker {
                model: page.viewModel.retention
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingL

            SymbolIcon {
                symbol: "clock"
                size: ThemeType.fontCallout
                color: ThemeColours.textSecondary
                Accessible.ignored: true
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Saved sessions can be browsed and cleared in History.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontCallout
                color: ThemeColours.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item {
                Layout.minimumWidth: ThemeMetrics.spacingM
                Layout.preferredHeight: 1
            }
            PushButton {
                text: qsTr("Open History")
                font.pixelSize: ThemeType.fontCallout
                onClicked: page.viewModel.openHistory()
            }
        }
    }

    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Panel")

        ColumnLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingXs

            Text {
                text: qsTr("Window Opacity")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            SettingsSlider {
                Layout.fillWidth: true
                Accessible.name: qsTr("Window Opacity")
                from: page.viewModel.panelOpacityMinimum
                to: page.viewModel.panelOpacityMaximum
                value: page.viewModel.panelOpacity
                onMoved: page.viewModel.panelOpacity = value
            }
        }
    }

}
