// The "Vocabulary" page of the dictation settings: the spoken commands switch with the commands it
// enables, the user's replacement rules, and four examples.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

Rectangle {
    id: page

    required property VocabularySettingsViewModel viewModel

    implicitWidth: 520
    implicitHeight: 640
    color: Theme.windowBackground

    ScrollView {
        id: scroll

        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroll.availableWidth - 2 * Theme.spacingXxxl
            x: Theme.spacingXxxl
            spacing: Theme.spacingXxxl

            Item {
                implicitHeight: Theme.spacingXs
            }

            // Spoken commands.
            SettingsSection {
                Layout.fillWidth: true

                RowLayout {
                    Layout.fillWidth: true

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacingXxs

                        Text {
                            text: qsTr("Voice Commands")
                            font.pixelSize: Theme.fontBody
                            color: Theme.textPrimary
                        }
                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Say these English phrases while dictating to control the text.")
                            wrapMode: Text.WordWrap
                            font.pixelSize: Theme.fontCaption
                            color: Theme.textSecondary
                        }
                    }
                    Switch {
                        Accessible.name: qsTr("Voice Commands")
                        // Assistive tools flip it as a click does.
                        Accessible.onToggleAction: {
                            toggle()
                            toggled()
                        }
                        checked: page.viewModel.voiceCommandsEnabled
                        onToggled: page.viewModel.voiceCommandsEnabled = checked
                    }
                }
                GridLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacingXs
                    Layout.bottomMargin: Theme.spacingXs
                    visible: page.viewModel.voiceCommandsEnabled
                    columns: 2
                    rowSpacing: Theme.spacingS
                    columnSpacing: Theme.spacingM

                    Repeater {
                        model: page.viewModel.commands

                        RowLayout {
                            id: command

                            required property var modelData

                            Layout.fillWidth: true
                            Layout.minimumWidth: 10
                            spacing: Theme.spacingS

                            Text {
                                text: command.modelData.phrase
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.fontCaption
                                color: Theme.textSecondary
                            }
                            SymbolIcon {
                                symbol: "arrow.right"
                                size: Theme.spacingM
                                color: Theme.textQuaternary
                            }
                            Text {
                                Layout.fillWidth: true
                                text: command.modelData.result
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Theme.fontCaption
                                font.weight: Font.Medium
                                color: Theme.textPrimary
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
                    Layout.topMargin: Theme.spacingXxxl + Theme.spacingM
                    Layout.bottomMargin: Theme.spacingXxxl + Theme.spacingM
                    visible: page.viewModel.showsEmptyState
                    spacing: Theme.spacingS

                    SymbolIcon {
                        Layout.alignment: Qt.AlignHCenter
                        symbol: "character.book.closed"
                        size: 26
                        weight: Font.Light
                        color: Theme.textTertiary
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("No Replacements Yet")
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                        color: Theme.textSecondary
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Teach Korvane how to spell the words it mishears.")
                        font.pixelSize: Theme.fontCaption
                        color: Theme.textTertiary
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
                        spacing: Theme.spacingXs

                        SymbolIcon {
                            symbol: "plus"
                            size: Theme.fontBody
                            color: Theme.link
                        }
                        Text {
                            text: addButton.text
                            font.pixelSize: Theme.fontBody
                            color: Theme.link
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
                        spacing: Theme.spacingM

                        Text {
                            text: example.modelData.spoken
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.fontCallout
                            color: Theme.textSecondary
                        }
                        SymbolIcon {
                            symbol: "arrow.right"
                            size: Theme.fontCaption
                            color: Theme.textTertiary
                        }
                        Text {
                            text: example.modelData.written
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.fontCallout
                            font.weight: Font.Medium
                            color: Theme.textPrimary
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                    }
                }
            }

            Item {
                implicitHeight: Theme.spacingXs
            }
        }
    }
}
