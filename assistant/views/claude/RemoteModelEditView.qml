// The sheet that adds or edits a remote engine: for a new one the provider that fills in the
// address; the server's fields or the Claude Code set-up; the test with its result and the note
// on where the text goes; and Delete, Cancel (Escape) and Save. It opens with the keyboard on its
// first control.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Assistant
import Korvane.Dictation
import Korvane.Ui

Rectangle {
    id: sheet

    required property RemoteModelEditViewModel viewModel

    implicitWidth: 460
    implicitHeight: sheet.viewModel.sheetHeight
    color: ThemeColours.windowBackground

    // Why a field's text cannot be saved, under it; only while there is a reason.
    component FieldNote: Text {
        Layout.fillWidth: true
        visible: text !== ""
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: ThemeType.fontCaption
        color: ThemeColours.warning
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollArea {
            id: scroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                width: scroll.availableWidth - 2 * ThemeMetrics.spacingXl
                x: ThemeMetrics.spacingXl
                spacing: ThemeMetrics.spacingXl

                Item {
                    implicitHeight: ThemeMetrics.spacingXs
                }
                Text {
                    text: sheet.viewModel.title
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontTitle3
                    font.weight: Font.DemiBold
                    color: ThemeColours.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                SettingsSection {
                    Layout.fillWidth: true
                    visible: sheet.viewModel.isNew
                    footer: qsTr("Pick your server or provider to prefill the address below.")

                    RowLayout {
                        Layout.fillWidth: true

                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Provider")
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.fontBody
                            color: ThemeColours.textPrimary
                        }
                        SettingsPicker {
                            id: provider

                            Layout.preferredWidth: 220
                            Accessible.name: qsTr("Provider")
                            model: sheet.viewModel.providers
                            currentIndex: sheet.viewModel.providerIndex
                            font.pixelSize: ThemeType.fontBody
                            onActivated: index => sheet.viewModel.chooseProvider(index)
                            // The picker's own rows, each with its group's heading over the
                            // first provider of the group.
                            delegate: T.ItemDelegate {
                                id: providerRow

                                required property int index
                                required property string modelData

                                width: ListView.view ? ListView.view.width : implicitWidth
                                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                                leftPadding: ThemeMetrics.spacingM
                                rightPadding: ThemeMetrics.spacingM
                                topPadding: ThemeMetrics.spacingXs
                                bottomPadding: ThemeMetrics.spacingXs
                                highlighted: provider.highlightedIndex === index
                                Accessible.name: modelData
                                Accessible.onPressAction: {
                                    sheet.viewModel.chooseProvider(index)
                                    provider.popup.close()
                                }
                                background: Rectangle {
                                    radius: ThemeMetrics.radiusSmall
                                    color: providerRow.highlighted || providerRow.hovered
                                           ? ThemeColours.activeRowFill : "transparent"
                                }
                                contentItem: ColumnLayout {
                                    spacing: ThemeMetrics.spacingXxs

                                    Text {
                                        // The heading over the first provider of each group.
                                        visible: index > 0 && sheet.viewModel.providerGroups[index]
                                                 !== sheet.viewModel.providerGroups[index - 1]
                                        text: sheet.viewModel.providerGroups[index]
                                        textFormat: Text.PlainText
                                        font.pixelSize: ThemeType.fontCaption
                                        font.weight: Font.DemiBold
                                        color: ThemeColours.textSecondary
                                    }
                                    Text {
                                        text: modelData
                                        textFormat: Text.PlainText
                                        font.pixelSize: ThemeType.fontBody
                                        color: ThemeColours.textPrimary
                                    }
                                }
                            }
                        }
                    }
                }
                ClaudeCodeInstallHelp {
                    Layout.fillWidth: true
                    visible: sheet.viewModel.claudeCode
                    installed: sheet.viewModel.installed
                    onCopyRequested: command => sheet.viewModel.setup.copyCommand(command)
                }
                SettingsSection {
                    Layout.fillWidth: true
                    visible: sheet.viewModel.claudeCode
                    footer: qsTr("What this engine is called in the assistant's model pickers.")

                    RemoteFieldRow {
                        label: qsTr("Name")
                        prompt: "Claude Code CLI"
                        value: sheet.viewModel.name
                        onEdited: value => sheet.viewModel.name = value
                    }
                }
                ClaudeCodeSetupSection {
                    Layout.fillWidth: true
                    visible: sheet.viewModel.claudeCode
                    model: sheet.viewModel.setup
                }
                SettingsSection {
                    Layout.fillWidth: true
                    visible: !sheet.viewModel.claudeCode
                    footer: qsTr("The model name as your server lists it (e.g. in Ollama or LM Studio).") + "\n"
                            + qsTr("The context window is how much conversation the model can hold, in tokens. Test Connection fills it in when the server reports it; otherwise enter it, or leave it blank and a cautious default is assumed. Getting it right is what lets long meetings be summarized in as few passes as possible.")
                            + (sheet.viewModel.keyRequired ? "\n" + qsTr("This provider requires an API key.") : "")

                    RemoteFieldRow {
                        label: qsTr("Model Name")
                        prompt: "llama3.1"
                        value: sheet.viewModel.name
                        onEdited: value => sheet.viewModel.name = value
                    }
                    RemoteFieldRow {
                        label: qsTr("URL")
                        prompt: sheet.viewModel.urlPrompt
                        value: sheet.viewModel.host
                        onEdited: value => sheet.viewModel.host = value
                    }
                    RemoteFieldRow {
                        label: qsTr("Port")
                        prompt: "11434"
                        bound: sheet.viewModel.portBound
                        digits: true
                        rule: sheet.viewModel.portRule
                        value: sheet.viewModel.portText
                        onEdited: value => sheet.viewModel.portText = value
                    }
                    FieldNote {
                        text: sheet.viewModel.portNote
                    }
                    RemoteFieldRow {
                        enabled: sheet.viewModel.keyRead
                        label: sheet.viewModel.keyLabel
                        masked: true
                        value: sheet.viewModel.apiKey
                        onEdited: value => sheet.viewModel.apiKey = value
                    }
                    FieldNote {
                        text: sheet.viewModel.keyNote
                    }
                    RemoteFieldRow {
                        label: qsTr("Context Window")
                        prompt: qsTr("Detect Automatically")
                        bound: sheet.viewModel.contextBound
                        digits: true
                        rule: sheet.viewModel.contextRule
                        value: sheet.viewModel.contextText
                        onEdited: value => sheet.viewModel.contextText = value
                    }
                    FieldNote {
                        text: sheet.viewModel.contextNote
                    }
                }
                SettingsSection {
                    Layout.fillWidth: true

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: ThemeMetrics.spacingM

                        PushButton {
                            text: sheet.viewModel.testTitle
                            enabled: sheet.viewModel.canTest
                            onClicked: sheet.viewModel.runTest()
                        }
                        ProgressSpinner {
                            visible: sheet.viewModel.testState === RemoteModelEditViewModel.Testing
                            implicitWidth: ThemeType.fontBody
                            implicitHeight: ThemeType.fontBody
                            color: ThemeColours.textSecondary
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        SymbolIcon {
                            visible: sheet.viewModel.testMessage !== ""
                            symbol: sheet.viewModel.testState === RemoteModelEditViewModel.Success
                                    ? "checkmark.circle.fill" : "exclamationmark.triangle.fill"
                            size: ThemeType.fontCaption
                            color: testResult.color
                        }
                        Text {
                            id: testResult

                            Layout.maximumWidth: 260
                            visible: sheet.viewModel.testMessage !== ""
                            text: sheet.viewModel.testMessage
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignRight
                            font.pixelSize: ThemeType.fontCaption
                            color: sheet.viewModel.testState === RemoteModelEditViewModel.Success ? ThemeColours.success
                                 : sheet.viewModel.testState === RemoteModelEditViewModel.Warning ? ThemeColours.leavesComputer
                                 : ThemeColours.failure
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: sheet.viewModel.privacyShown
                        spacing: ThemeMetrics.spacingS

                        SymbolIcon {
                            Layout.alignment: Qt.AlignTop
                            symbol: sheet.viewModel.privacySymbol
                            size: ThemeType.fontCaption
                            color: privacy.color
                        }
                        Text {
                            id: privacy

                            Layout.fillWidth: true
                            text: sheet.viewModel.privacyText
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: ThemeType.fontCaption
                            color: sheet.viewModel.privacyTone === "unencrypted" ? ThemeColours.failure
                                 : sheet.viewModel.privacyTone === "leaves" ? ThemeColours.leavesComputer
                                 : ThemeColours.textSecondary
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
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
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: ThemeMetrics.spacingL
            Layout.rightMargin: ThemeMetrics.spacingL
            Layout.topMargin: ThemeMetrics.spacingS
            visible: sheet.viewModel.saveError !== ""
            text: sheet.viewModel.saveError
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.failure
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: ThemeMetrics.spacingL
            spacing: ThemeMetrics.spacingM

            PushButton {
                visible: !sheet.viewModel.isNew
                enabled: !sheet.viewModel.busy
                text: qsTr("Delete")
                onClicked: deleteConfirmation.open()
            }
            Item {
                Layout.fillWidth: true
            }
            PushButton {
                text: qsTr("Cancel")
                onClicked: sheet.viewModel.cancel()
            }
            PushButton {
                text: qsTr("Save")
                highlighted: true
                enabled: sheet.viewModel.canSave && !sheet.viewModel.busy
                onClicked: sheet.viewModel.save()
            }
        }
    }
    // Escape from any of its controls closes it as Cancel does; an open list or question takes
    // its own Escape first.
    Shortcut {
        sequence: "Escape"
        enabled: !deleteConfirmation.visible && !provider.popup.visible
        onActivated: sheet.viewModel.cancel()
    }
    // The sheet opens with the keyboard on its first control: the provider of a new engine, else
    // its first field.
    Component.onCompleted: Qt.callLater(sheet.takeTheKeyboard) // qmllint disable type
    function takeTheKeyboard() {
        const first = sheet.nextItemInFocusChain(true)
        if (first && first !== sheet)
            first.forceActiveFocus(Qt.TabFocusReason)
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: sheet.viewModel.canSave && !sheet.viewModel.busy && !deleteConfirmation.visible
        onActivated: sheet.viewModel.save()
    }
    QuestionDialog {
        id: deleteConfirmation

        title: qsTr("Delete this model?")

        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("Cancel")
                onClicked: deleteConfirmation.close()
            }

            PushButton {
                text: qsTr("Delete Model")
                destructive: true
                onClicked: {
                    deleteConfirmation.close()
                    sheet.viewModel.deleteModel()
                }
            }
        }
    }
}
