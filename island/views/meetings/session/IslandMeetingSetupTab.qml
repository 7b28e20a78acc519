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
        font.pixelSize: IslandMeetingsTheme.meetingSetupHelpFont
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
    }

    component Tag: Rectangle {
        property string text
        property color tint

        implicitWidth: tagText.implicitWidth + 2 * IslandMeetingsTheme.meetingSetupTagPaddingX
        implicitHeight: tagText.implicitHeight + 2 * IslandMeetingsTheme.meetingSetupTagPaddingY
        radius: IslandMeetingsTheme.meetingSetupTagRadius
        color: "transparent"
        border.width: 1
        border.color: ThemeColours.withAlpha(tint, 0.5)

        Text {
            id: tagText

            anchors.centerIn: parent
            text: parent.text
            textFormat: Text.PlainText
            font.pixelSize: IslandMeetingsTheme.meetingSetupTagFont
            font.weight: Font.DemiBold
            color: parent.tint
        }
    }

    component LinkButton: IslandButton {
        id: linkButton

        property string title
        property color resting: ThemeColours.islandMeetingBlue

        kind: IslandButtonStyle.Text
        Accessible.name: title
        contentItem: Text {
            text: linkButton.title
            textFormat: Text.PlainText
            font.pixelSize: IslandMeetingsTheme.meetingSetupLinkFont
            font.weight: Font.DemiBold
            color: linkTint.color

            IslandHoverColor {
                id: linkTint

                resting: linkButton.resting
                hovered: ThemeColours.islandText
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
        cornerRadius: IslandMeetingsTheme.meetingSetupPickerRadius
        Accessible.name: value
        contentItem: Item {
            implicitHeight: IslandMeetingsTheme.meetingSetupPickerHeight
            implicitWidth: pickerRow.implicitWidth + 2 * IslandMeetingsTheme.meetingSetupPickerPaddingX

            IslandFieldBackground {
                anchors.fill: parent
            }
            RowLayout {
                id: pickerRow

                anchors.fill: parent
                anchors.leftMargin: IslandMeetingsTheme.meetingSetupPickerPaddingX
                anchors.rightMargin: IslandMeetingsTheme.meetingSetupPickerPaddingX
                spacing: IslandMeetingsTheme.meetingSetupPickerSpacing

                SymbolIcon {
                    symbol: picker.symbol
                    size: IslandMeetingsTheme.meetingSetupPickerSymbol
                    weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                }
                Text {
                    Layout.fillWidth: true
                    text: picker.value
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.pixelSize: IslandMeetingsTheme.meetingSetupPickerValueFont
                    font.weight: Font.Medium
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.88)
                }
                SymbolIcon {
                    symbol: picker.open ? "chevron.up" : "chevron.down"
                    size: IslandMeetingsTheme.meetingSetupPickerChevron
                    weight: Font.Bold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                }
            }
        }
    }

    ColumnLayout {
        width: tab.availableWidth - IslandMeetingsTheme.meetingSetupTrailingPadding
        spacing: IslandMeetingsTheme.meetingSetupBlockSpacing

        // 1. Setup state.
        ColumnLayout {
            spacing: IslandMeetingsTheme.meetingSetupStateSpacing

            Rectangle {
                id: badge

                implicitWidth: badgeText.implicitWidth + 2 * IslandMeetingsTheme.meetingSetupBadgePaddingX
                implicitHeight: badgeText.implicitHeight + 2 * IslandMeetingsTheme.meetingSetupBadgePaddingY
                radius: IslandMeetingsTheme.meetingSetupBadgeRadius
                color: "transparent"
                border.width: 1
                border.color: tab.viewModel.followsDefaults
                              ? ThemeColours.withAlpha(ThemeColours.islandText, 0.2)
                              : ThemeColours.withAlpha(ThemeColours.islandAccent, 0.5)

                HoverHandler {
                    id: badgeHover
                }
                HoverToolTip {
                    control: badge
                    hovering: badgeHover.hovered
                    text: tab.viewModel.badgeTooltip
                    delay: 0
                }

                Text {
                    id: badgeText

                    anchors.centerIn: parent
                    text: tab.viewModel.badgeText
                    textFormat: Text.PlainText
                    font.pixelSize: IslandMeetingsTheme.meetingSetupBadgeFont
                    font.weight: Font.DemiBold
                    color: tab.viewModel.followsDefaults
                           ? ThemeColours.withAlpha(ThemeColours.islandText, 0.55) : ThemeColours.islandAccent
                }
            }
            IslandFlowLayout {
                Layout.fillWidth: true
                spacing: IslandMeetingsTheme.meetingSetupStateSpacing

                IslandChip {
                    id: saveDefaultsChip

                    title: qsTr("Save as My Defaults")
                    onClicked: tab.viewModel.saveAsDefaults()

                    HoverToolTip {
                        control: saveDefaultsChip
                        hovering: saveDefaultsChip.hovered
                        text: qsTr("Start new meetings from this setup. It stays on this session too.")
                    }
                }
                IslandChip {
                    id: useDefaultsChip

                    visible: !tab.viewModel.followsDefaults
                    title: qsTr("Use My Defaults")
                    onClicked: tab.viewModel.useDefaults()

                    HoverToolTip {
                        control: useDefaultsChip
                        hovering: useDefaultsChip.hovered
                        text: qsTr("Go back to the setup new meetings start from, dropping this session's own.")
                    }
                }
            }
        }

        // 2. Meeting output.
        ColumnLayout {
            spacing: IslandMeetingsTheme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Meeting Output")
            }
            IslandChipFlow {
                Layout.fillWidth: true

                Repeater {
                    model: tab.viewModel.outputs

                    delegate: IslandChip {
                        id: outputChip

                        required property var modelData
                        required property int index

                        title: modelData.title
                        symbol: modelData.symbol
                        selected: modelData.marked
                        onClicked: tab.viewModel.chooseOutput(index)

                        HoverToolTip {
                            control: outputChip
                            hovering: outputChip.hovered
                            text: outputChip.modelData.help
                        }
                    }
                }
            }
            HelpText {
                text: qsTr("What Korvane writes when you stop recording, and when you press the button over the notes.")
            }
        }

        // 3. Notes shape.
        ColumnLayout {
            spacing: IslandMeetingsTheme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Notes Shape")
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
            spacing: IslandMeetingsTheme.meetingSetupSectionSpacing

            RowLayout {
                spacing: IslandMeetingsTheme.meetingSetupStateSpacing

                IslandSectionTitle {
                    text: qsTr("Who Else Is in the Meeting")
                }
                Tag {
                    visible: tab.viewModel.guestsFromCalendar
                    text: qsTr("From Calendar")
                    tint: ThemeColours.islandMeetingBlue
                }
                Tag {
                    id: partialTag

                    visible: tab.viewModel.partialGuestsText !== ""
                    text: tab.viewModel.partialGuestsText
                    tint: IslandMeetingsTheme.meetingSetupPartialOrange

                    HoverHandler {
                        id: partialHover
                    }

                    HoverToolTip {
                        control: partialTag
                        hovering: partialHover.hovered
                        text: qsTr("The calendar gave no name for the rest of the invitation")
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 4
                }
                LinkButton {
                    id: revertLink

                    visible: tab.viewModel.hasCalendar
                    title: qsTr("Revert")
                    resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                    onClicked: tab.viewModel.revertGuests()

                    HoverToolTip {
                        control: revertLink
                        hovering: revertLink.hovered
                        text: qsTr("Put the meeting's own list of people back")
                    }
                }
            }
            AttendeeChipsField {
                Layout.fillWidth: true
                names: tab.viewModel.guestNames
                prompt: qsTr("Maya (design lead), Tom (backend), Priya (PM)")
                maxHeight: IslandMeetingsTheme.meetingSetupParticipantsMaxHeight
                textColour: ThemeColours.islandText
                accent: ThemeColours.islandAccent
            }
            HelpText {
                text: tab.viewModel.participantsHelp
            }
        }

        // 5. Who you are.
        ColumnLayout {
            spacing: IslandMeetingsTheme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Who You Are")
            }
            IslandTextField {
                TextBound.length: TextBound.longest
                Layout.fillWidth: true
                label: qsTr("Who You Are")
                prompt: qsTr("e.g. Product manager on the Payments team")
                text: tab.viewModel.role
                onTextEdited: tab.viewModel.role = text
            }
        }

        // 6. Background.
        ColumnLayout {
            spacing: IslandMeetingsTheme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Background")
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: IslandMeetingsTheme.meetingSetupEditorHeight
                background: IslandFieldBackground {}

                TextArea {
                    TextBound.length: TextBound.longest
                    text: tab.viewModel.background
                    wrapMode: TextEdit.Wrap
                    color: ThemeColours.islandText
                    font.pixelSize: IslandMeetingsTheme.meetingSetupEditorFont
                    padding: IslandMeetingsTheme.meetingSetupEditorPadding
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
            spacing: IslandMeetingsTheme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Recurring Series")
            }
            IslandTextField {
                TextBound.length: tab.viewModel.labelBound
                Layout.fillWidth: true
                label: qsTr("Recurring Series")
                prompt: qsTr("e.g. Daily standup")
                text: tab.viewModel.seriesLabel
                onTextEdited: tab.viewModel.seriesLabel = text
            }
            IslandWarning {
                Layout.fillWidth: true
                visible: tab.viewModel.seriesLabelError !== ""
                message: tab.viewModel.seriesLabelError
            }
            HelpText {
                text: qsTr("New meetings are filed under this label automatically, so a year of dailies stays findable as one series. Clear it for a one-off.")
            }
        }

        // 8. Calendar.
        ColumnLayout {
            visible: tab.viewModel.hasCalendar
            spacing: IslandMeetingsTheme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Calendar")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: IslandMeetingsTheme.meetingSetupCalendarSpacing

                SymbolIcon {
                    symbol: "calendar"
                    size: IslandMeetingsTheme.meetingSetupCalendarSymbol
                    color: ThemeColours.islandMeetingBlue
                }
                Text {
                    Layout.fillWidth: true
                    text: tab.viewModel.calendarTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: IslandMeetingsTheme.meetingSetupCalendarTitleFont
                    font.weight: Font.Medium
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                }
                IslandChip {
                    id: unfileChip

                    title: qsTr("Unlink Meeting")
                    symbol: "calendar.badge.minus"
                    onClicked: tab.viewModel.unlinkMeeting()

                    HoverToolTip {
                        control: unfileChip
                        hovering: unfileChip.hovered
                        text: qsTr("This isn't the right meeting — unfile this session")
                    }
                }
            }
        }

        // 9. Conversation language.
        ColumnLayout {
            spacing: IslandMeetingsTheme.meetingSetupSectionSpacing

            IslandSectionTitle {
                text: qsTr("Conversation Language")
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
                maxHeight: IslandMeetingsTheme.meetingSetupListMaxHeight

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
            spacing: IslandMeetingsTheme.meetingSetupSectionSpacing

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
                maxHeight: IslandMeetingsTheme.meetingSetupListMaxHeight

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
            font.pixelSize: IslandMeetingsTheme.meetingSetupHelpFont
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
        }

        // 12. Assistant Settings.
        LinkButton {
            Layout.bottomMargin: IslandMeetingsTheme.meetingSetupBottomPadding
            title: qsTr("Assistant Settings…")
            onClicked: tab.viewModel.openAssistantSettings()
        }
    }
}
