// The meeting session panel's Setup tab: whether the session has a setup of its own, the kind of
// write-up, the notes shape (the picker the panel hands in), participants, role, background, the
// recurring-series label, the calendar meeting, the conversation language and model pickers,
// and the links to the settings. Every decision is the view model's.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

ScrollView {
    id: tab

    required property IslandMeetingSetupTabModel viewModel
    // The notes-shape picker of the same coordinator; none leaves its section empty.
    property Component notesShapePicker: null

    ScrollBar.vertical.policy: ScrollBar.AlwaysOff
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    contentWidth: availableWidth
    Component.onCompleted: tab.viewModel.appear()

    component HelpText: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.meetingSetupHelpFont
        color: Theme.withAlpha(Theme.islandText, 0.4)
    }

    component Tag: Rectangle {
        property string text
        property color tint

        implicitWidth: tagText.implicitWidth + 2 * Theme.meetingSetupTagPaddingX
        implicitHeight: tagText.implicitHeight + 2 * Theme.meetingSetupTagPaddingY
        radius: Theme.meetingSetupTagRadius
        color: "transparent"
        border.width: 1
        border.color: Theme.withAlpha(tint, 0.5)

        Text {
            id: tagText

            anchors.centerIn: parent
            text: parent.text
            textFormat: Text.PlainText
            font.pixelSize: Theme.meetingSetupTagFont
            font.weight: Font.DemiBold
            color: parent.tint
        }
    }

    component LinkButton: IslandButton {
        id: linkButton

        property string title
        property color resting: Theme.islandMeetingBlue

        kind: IslandButtonStyle.Text
        Accessible.name: title
        contentItem: Text {
            text: linkButton.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.meetingSetupLinkFont
            font.weight: Font.DemiBold
            color: linkTint.color

            IslandHoverColor {
                id: linkTint

                resting: linkButton.resting
                hovered: Theme.islandText
            }
        }
    }

    component PickerButton: IslandButton {
        id: picker

        property string symbol
        property string value
        property bool open

        Layout.fillWidth: true
        kind: IslandButtonStyle.Rounded
        cornerRadius: Theme.meetingSetupPickerRadius
        Accessible.name: value
        contentItem: Item {
            implicitHeight: Theme.meetingSetupPickerHeight
            implicitWidth: pickerRow.implicitWidth + 2 * Theme.meetingSetupPickerPaddingX

            IslandFieldBackground {
                anchors.fill: parent
            }
            RowLayout {
                id: pickerRow

                anchors.fill: parent
                anchors.leftMargin: Theme.meetingSetupPickerPaddingX
                anchors.rightMargin: Theme.meetingSetupPickerPaddingX
                spacing: Theme.meetingSetupPickerSpacing

                SymbolIcon {
                    symbol: picker.symbol
                    size: Theme.meetingSetupPickerSymbol
                    weight: Font.DemiBold
                    color: Theme.withAlpha(Theme.islandText, 0.5)
                }
                Text {
                    Layout.fillWidth: true
                    text: picker.value
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.pixelSize: Theme.meetingSetupPickerValueFont
                    font.weight: Font.Medium
                    color: Theme.withAlpha(Theme.islandText, 0.88)
                }
                SymbolIcon {
                    symbol: picker.open ? "chevron.up" : "chevron.down"
                    size: Theme.meetingSetupPickerChevron
                    weight: Font.Bold
                    color: Theme.withAlpha(Theme.islandText, 0.45)
                }
            }
        }
    }

    ColumnLayout {
        width: tab.availableWidth - Theme.meetingSetupTrailingPadding
        spacing: Theme.meetingSetupBlockSpacing

        // 1. Setup state.
        ColumnLayout {
            spacing: Theme.meetingSetupStateSpacing

            Rectangle {
                implicitWidth: badgeText.implicitWidth + 2 * Theme.meetingSetupBadgePaddingX
                implicitHeight: badgeText.implicitHeight + 2 * Theme.meetingSetupBadgePaddingY
                radius: Theme.meetingSetupBadgeRadius
                color: "transparent"
                border.width: 1
                border.color: tab.viewModel.followsDefaults
                              ? Theme.withAlpha(Theme.islandText, 0.2)
                              : Theme.withAlpha(Theme.islandAccent, 0.5)

                HoverHandler {
                    id: badgeHover
                }
                ToolTip.visible: badgeHover.hovered
                ToolTip.text: tab.viewModel.badgeTooltip

                Text {
                    id: badgeText

                    anchors.centerIn: parent
                    text: tab.viewModel.badgeText
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.meetingSetupBadgeFont
                    font.weight: Font.DemiBold
                    color: tab.viewModel.followsDefaults
                           ? Theme.withAlpha(Theme.islandText, 0.55) : Theme.islandAccent
                }
            }
            IslandFlowLayout {
                Layout.fillWidth: true
                spacing: Theme.meetingSetupStateSpacing

                IslandChip {
                    title: qsTr("Save as my defaults")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Start new meetings from this setup. It stays on this session too.")
                    onClicked: tab.viewModel.saveAsDefaults()
                }
                IslandChip {
                    visible: !tab.viewModel.followsDefaults
                    title: qsTr("Use my defaults")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Go back to the setup new meetings start from, dropping this session's own.")
                    onClicked: tab.viewModel.useDefaults()
                }
            }
        }

        // 2. Meeting output.
        ColumnLayout {
            spacing: Theme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Meeting output")
            }
            IslandChipFlow {
                Layout.fillWidth: true

                Repeater {
                    model: tab.viewModel.outputs

                    delegate: IslandChip {
                        required property var modelData
                        required property int index

                        title: modelData.title
                        symbol: modelData.symbol
                        selected: modelData.marked
                        ToolTip.visible: hovered
                        ToolTip.text: modelData.help
                        onClicked: tab.viewModel.chooseOutput(index)
                    }
                }
            }
            HelpText {
                text: qsTr("What Korvane writes when you stop recording, and when you press the button over the notes.")
            }
        }

        // 3. Notes shape.
        ColumnLayout {
            spacing: Theme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Notes shape")
            }
            Loader {
                Layout.fillWidth: true
                active: tab.notesShapePicker !== null
                sourceComponent: tab.notesShapePicker
            }
            HelpText {
                text: qsTr("A lecture has no decisions and no owners; a meeting does. Left on automatic, each session is read for what it is — and the notes say which shape they used, so a wrong guess is one change away.")
            }
        }

        // 4. Participants.
        ColumnLayout {
            spacing: Theme.meetingSetupSectionSpacing

            RowLayout {
                spacing: Theme.meetingSetupStateSpacing

                IslandSectionTitle {
                    text: qsTr("Who else is in the meeting")
                }
                Tag {
                    visible: tab.viewModel.guestsFromCalendar
                    text: qsTr("From Calendar")
                    tint: Theme.islandMeetingBlue
                }
                Tag {
                    visible: tab.viewModel.partialGuestsText !== ""
                    text: tab.viewModel.partialGuestsText
                    tint: Theme.meetingSetupPartialOrange

                    HoverHandler {
                        id: partialHover
                    }
                    ToolTip.visible: partialHover.hovered
                    ToolTip.text: qsTr("The calendar gave no name for the rest of the invitation")
                }
                Item {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 4
                }
                LinkButton {
                    visible: tab.viewModel.hasCalendar
                    title: qsTr("Revert")
                    resting: Theme.withAlpha(Theme.islandText, 0.45)
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Put the meeting's own list of people back")
                    onClicked: tab.viewModel.revertGuests()
                }
            }
            AttendeeChipsField {
                Layout.fillWidth: true
                names: tab.viewModel.guestNames
                prompt: qsTr("Maya (design lead), Tom (backend), Priya (PM)")
                maxHeight: Theme.meetingSetupParticipantsMaxHeight
                textColour: Theme.islandText
                accent: Theme.islandAccent
            }
            HelpText {
                text: tab.viewModel.participantsHelp
            }
        }

        // 5. Who you are.
        ColumnLayout {
            spacing: Theme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Who you are")
            }
            IslandTextField {
                Layout.fillWidth: true
                label: qsTr("Who you are")
                prompt: qsTr("e.g. Product manager on the Payments team")
                text: tab.viewModel.role
                onTextEdited: tab.viewModel.role = text
            }
        }

        // 6. Background.
        ColumnLayout {
            spacing: Theme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Background")
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.meetingSetupEditorHeight
                background: IslandFieldBackground {}

                TextArea {
                    text: tab.viewModel.background
                    wrapMode: TextEdit.Wrap
                    color: Theme.islandText
                    font.pixelSize: Theme.meetingSetupEditorFont
                    padding: Theme.meetingSetupEditorPadding
                    background: null
                    Accessible.name: qsTr("Background")
                    onTextChanged: {
                        if (activeFocus)
                            tab.viewModel.background = text
                    }
                }
            }
            HelpText {
                text: qsTr("The project, the agenda, product or team names the transcriber tends to mangle.")
            }
        }

        // 7. Recurring series.
        ColumnLayout {
            spacing: Theme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Recurring series")
            }
            IslandTextField {
                Layout.fillWidth: true
                label: qsTr("Recurring series")
                prompt: qsTr("e.g. Daily standup")
                text: tab.viewModel.seriesLabel
                onTextEdited: tab.viewModel.seriesLabel = text
            }
            HelpText {
                text: qsTr("New meetings are filed under this label automatically, so a year of dailies stays findable as one series. Clear it for a one-off.")
            }
        }

        // 8. Calendar.
        ColumnLayout {
            visible: tab.viewModel.hasCalendar
            spacing: Theme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Calendar")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.meetingSetupCalendarSpacing

                SymbolIcon {
                    symbol: "calendar"
                    size: Theme.meetingSetupCalendarSymbol
                    color: Theme.islandMeetingBlue
                }
                Text {
                    Layout.fillWidth: true
                    text: tab.viewModel.calendarTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: Theme.meetingSetupCalendarTitleFont
                    font.weight: Font.Medium
                    color: Theme.withAlpha(Theme.islandText, 0.85)
                }
                IslandChip {
                    title: qsTr("Unlink meeting")
                    symbol: "calendar.badge.minus"
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("This isn't the right meeting — unfile this session")
                    onClicked: tab.viewModel.unlinkMeeting()
                }
            }
        }

        // 9. Conversation language.
        ColumnLayout {
            spacing: Theme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Conversation language")
            }
            PickerButton {
                symbol: "globe"
                value: tab.viewModel.languageValue
                open: tab.viewModel.choosingLanguage
                onClicked: tab.viewModel.toggleLanguageList()
            }
            IslandChoiceList {
                visible: tab.viewModel.choosingLanguage
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                maxHeight: Theme.meetingSetupListMaxHeight

                Repeater {
                    model: tab.viewModel.languageRows

                    delegate: IslandChoiceRow {
                        required property var modelData

                        title: modelData.title
                        selected: modelData.marked
                        onClicked: tab.viewModel.chooseLanguage(modelData.key)
                    }
                }
            }
        }

        // 10. Model.
        ColumnLayout {
            spacing: Theme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Model")
            }
            PickerButton {
                symbol: "cpu"
                value: tab.viewModel.modelSummary
                open: tab.viewModel.choosingModel
                onClicked: tab.viewModel.toggleModelList()
            }
            IslandChoiceList {
                visible: tab.viewModel.choosingModel
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                maxHeight: Theme.meetingSetupListMaxHeight

                Repeater {
                    model: tab.viewModel.modelRows

                    delegate: IslandChoiceRow {
                        required property var modelData

                        title: modelData.title
                        selected: modelData.marked
                        onClicked: tab.viewModel.chooseModel(modelData.key)
                    }
                }
            }
            LinkButton {
                visible: tab.viewModel.choosingModel
                title: qsTr("Manage Models…")
                onClicked: tab.viewModel.manageModels()
            }
        }

        // 11. Footer.
        Text {
            Layout.fillWidth: true
            text: qsTr("This setup belongs to this session. New meetings start from your defaults, which you can change in Settings ▸ AI Assistant.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.meetingSetupHelpFont
            color: Theme.withAlpha(Theme.islandText, 0.35)
        }

        // 12. Assistant Settings.
        LinkButton {
            Layout.bottomMargin: Theme.meetingSetupBottomPadding
            title: qsTr("Assistant Settings…")
            onClicked: tab.viewModel.openAssistantSettings()
        }
    }
}
