// The sheet that edits one session template: its name and scenario, the series label sessions
// started from it are filed under, who the user is, the other participants and extra context for
// the assistant, in a grouped form; below a line, Cancel (Escape) and Save (Return in a one-line
// field), Save only while the name is not blank. The sheet stores nothing: Save hands the
// template to the view model; when the settings refuse it, the reason shows above the buttons and
// the sheet stays open.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Dictation
import Korvane.Ui

Rectangle {
    id: sheet

    required property AssistantTemplateEditorModel viewModel

    implicitWidth: 480
    implicitHeight: 560
    color: ThemeColours.windowBackground

    Shortcut {
        sequence: "Escape"
        onActivated: sheet.viewModel.cancel()
    }
    // The sheet opens with the keyboard in its first field: what the user types first names the
    // template.
    Component.onCompleted: nameField.forceActiveFocus()

    FocusInSight {}

    // A text field of the form: one line, or growing from `minimumLines` to `maximumLines`.
    component FormField: FormTextArea {
        id: field

        property int minimumLines: 1
        property int maximumLines: 1
        readonly property real lineHeight: fontMetrics.lineSpacing

        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(Math.max(contentHeight, minimumLines * lineHeight),
                                         maximumLines * lineHeight) + topPadding + bottomPadding
        wrapMode: maximumLines > 1 ? TextEdit.Wrap : TextEdit.NoWrap
        textFormat: TextEdit.PlainText
        font.pixelSize: ThemeType.fontBody
        color: ThemeColours.textPrimary
        placeholderTextColor: ThemeColours.textSecondary
        // One-line fields save on Return, as the sheet's default button does.
        Keys.onReturnPressed: (event) => {
            if (field.maximumLines > 1) {
                event.accepted = false
                return
            }
            sheet.viewModel.save()
        }
        Keys.onEnterPressed: (event) => {
            if (field.maximumLines > 1) {
                event.accepted = false
                return
            }
            sheet.viewModel.save()
        }

        FontMetrics {
            id: fontMetrics

            font: field.font
        }
    }

    // The field beside it carries the same name for assistive tools.
    component FieldLabel: Text {
        Accessible.ignored: true
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontBody
        color: ThemeColours.textPrimary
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
                x: ThemeMetrics.spacingXl
                width: scroll.availableWidth - 2 * ThemeMetrics.spacingXl
                spacing: ThemeMetrics.spacingXl

                Item {
                    implicitHeight: ThemeMetrics.spacingXs
                }
                Text {
                    Layout.leftMargin: ThemeMetrics.spacingM
                    text: sheet.viewModel.heading
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontTitle3
                    font.weight: Font.DemiBold
                    color: ThemeColours.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                SettingsSection {
                    Layout.fillWidth: true

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: ThemeMetrics.spacingM

                        FieldLabel {
                            text: qsTr("Name")
                        }
                        FormField {
                            id: nameField

                            TextBound.length: TextBound.longest
                            placeholderText: qsTr("e.g. Java interviews")
                            Accessible.name: qsTr("Name")
                            text: sheet.viewModel.name
                            onTextChanged: if (text !== sheet.viewModel.name) sheet.viewModel.name = text
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: ThemeMetrics.spacingM

                        FieldLabel {
                            text: qsTr("Scenario")
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        SettingsPicker {
                            id: scenario

                            Layout.preferredWidth: ThemeMetrics.templateScenarioWidth
                            model: sheet.viewModel.scenarios
                            textRole: "title"
                            symbolRole: "symbol"
                            currentIndex: sheet.viewModel.scenarioIndex
                            Accessible.name: qsTr("Scenario")
                            onActivated: (index) => sheet.viewModel.scenarioIndex = index
                        }
                    }
                }
                SettingsSection {
                    Layout.fillWidth: true
                    header: qsTr("Recurring Series")
                    footer: qsTr("Sessions started from this template are filed under this label automatically, so a year of them stays findable as one series. Leave empty for a one-off.")

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: ThemeMetrics.spacingM

                        FieldLabel {
                            text: qsTr("Label")
                        }
                        FormField {
                            TextBound.length: sheet.viewModel.labelBound
                            placeholderText: qsTr("e.g. Daily standup")
                            Accessible.name: qsTr("Label")
                            text: sheet.viewModel.defaultLabel
                            onTextChanged: if (text !== sheet.viewModel.defaultLabel) sheet.viewModel.defaultLabel = text
                        }
                    }
                }
                SettingsSection {
                    Layout.fillWidth: true
                    header: qsTr("Who You Are")
                    footer: qsTr("The assistant answers from this background — experience, skills, and perspective.")

                    FormField {
                        TextBound.length: TextBound.longest
                        minimumLines: 2
                        maximumLines: 4
                        placeholderText: qsTr("e.g. Senior Java developer, 8 years of backend work")
                        Accessible.name: qsTr("Who You Are")
                        text: sheet.viewModel.role
                        onTextChanged: if (text !== sheet.viewModel.role) sheet.viewModel.role = text
                    }
                }
                SettingsSection {
                    Layout.fillWidth: true
                    header: qsTr("Other Participants")
                    footer: qsTr("Everyone but you is captured on one channel, so the transcript can't tell voices apart. Naming people here is what lets the assistant tell them apart in what it writes.")

                    FormField {
                        TextBound.length: TextBound.longest
                        minimumLines: 1
                        maximumLines: 3
                        placeholderText: qsTr("e.g. Priya (PM), Tom (backend), Lena (design)")
                        Accessible.name: qsTr("Other Participants")
                        text: sheet.viewModel.attendees
                        onTextChanged: if (text !== sheet.viewModel.attendees) sheet.viewModel.attendees = text
                    }
                }
                SettingsSection {
                    Layout.fillWidth: true
                    header: qsTr("Extra Context")
                    footer: qsTr("Anything else the assistant should know or do — the company, the position, topics to emphasize or avoid. Becomes part of the assistant's instructions.")

                    FormTextArea {
                        TextBound.length: TextBound.longest
                        Layout.fillWidth: true
                        Layout.minimumHeight: ThemeMetrics.templateContextHeight
                        Layout.preferredHeight: Math.max(ThemeMetrics.templateContextHeight,
                                                         contentHeight + topPadding + bottomPadding)
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        font.pixelSize: ThemeType.fontCallout
                        color: ThemeColours.textPrimary
                        Accessible.name: qsTr("Extra Context")
                        text: sheet.viewModel.context
                        onTextChanged: if (text !== sheet.viewModel.context) sheet.viewModel.context = text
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
        SettingsAttention {
            Layout.fillWidth: true
            Layout.leftMargin: ThemeMetrics.spacingXl
            Layout.rightMargin: ThemeMetrics.spacingXl
            Layout.topMargin: ThemeMetrics.spacingM
            visible: sheet.viewModel.saveError !== ""
            text: sheet.viewModel.saveError
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: ThemeMetrics.spacingXl
            spacing: ThemeMetrics.spacingM

            Item {
                Layout.fillWidth: true
            }
            PushButton {
                text: qsTr("Cancel")
                Accessible.name: qsTr("Cancel")
                onClicked: sheet.viewModel.cancel()
            }
            PushButton {
                text: qsTr("Save")
                Accessible.name: qsTr("Save")
                highlighted: true
                enabled: sheet.viewModel.canSave
                onClicked: sheet.viewModel.save()
            }
        }
    }
}
