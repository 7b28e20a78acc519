// The Calendar pane of the settings window: access, the calendars that count, what happens before
// a meeting and when a recording runs on, the recurring meetings the program has learned about,
// and the two meeting switches. Sections that need the calendar show only while it is connected.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Dictation
import Korvane.Ui

SettingsForm {
    id: page

    required property CalendarSettingsViewModel viewModel

    // A labelled picker over a list of choices; -1 shows no choice (a stored value not offered).
    component PickerRow: RowLayout {
        id: pickerRow

        property string label
        property var choices
        property int chosen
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
            Accessible.name: pickerRow.label
            model: pickerRow.choices
            currentIndex: pickerRow.chosen
            displayText: currentIndex < 0 ? "" : currentText
            font.pixelSize: ThemeType.fontBody
            onActivated: index => pickerRow.picked(index)
        }
    }

    // A labelled switch.
    component SwitchRow: RowLayout {
        id: switchRow

        property string label
        property bool on
        signal flipped(bool on)

        Layout.fillWidth: true

        Text {
            Layout.fillWidth: true
            text: switchRow.label
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textPrimary
        }
        SettingsSwitch {
            id: toggle

            Accessible.name: switchRow.label
            checked: switchRow.on
            onToggled: switchRow.flipped(checked)
        }
    }

    // A symbol and a line of text in one colour.
    component StatusLine: RowLayout {
        id: statusLine

        property string symbol
        property string text
        property color tint

        Layout.fillWidth: true
        spacing: ThemeMetrics.spacingS

        SymbolIcon {
            symbol: statusLine.symbol
            color: statusLine.tint
            size: ThemeType.fontBody
        }
        Text {
            Layout.fillWidth: true
            text: statusLine.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontBody
            color: statusLine.tint
            // A screen reader reads why access is missing as well as that it is there.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    implicitWidth: 560
    implicitHeight: 720

    Component.onCompleted: page.viewModel.pageShown()

    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("Access")
        footer: page.viewModel.accessFooter

        PushButton {
            visible: page.viewModel.accessRows === CalendarSettingsViewModel.ConnectButton
            enabled: !page.viewModel.isRequesting
            text: qsTr("Connect My Calendar…")
            onClicked: page.viewModel.askToConnect()
        }
        StatusLine {
            visible: page.viewModel.accessRows === CalendarSettingsViewModel.RefusedWarning
            symbol: "exclamationmark.triangle.fill"
            text: page.viewModel.refusedText
            tint: ThemeColours.warning
        }
        PushButton {
            visible: page.viewModel.accessRows === CalendarSettingsViewModel.RefusedWarning
                     && page.viewModel.offersLookingAgain
            enabled: !page.viewModel.isRequesting
            text: qsTr("Look Again")
            onClicked: page.viewModel.lookAgain()
        }
        StatusLine {
            visible: page.viewModel.showsReadsCalendarLine
            symbol: "checkmark.circle.fill"
            text: qsTr("Korvane can read your calendar. It never writes to it.")
            tint: ThemeColours.success
        }
        SwitchRow {
            visible: page.viewModel.accessRows === CalendarSettingsViewModel.ConnectionToggle
            label: qsTr("Connect My Calendar")
            on: page.viewModel.calendarEnabled
            onFlipped: on => page.viewModel.calendarEnabled = on
        }
    }

    SettingsSection {
        Layout.fillWidth: true
        visible: page.viewModel.showsCalendars
        header: qsTr("Calendars to Watch")
        footer: qsTr("Unchecking a calendar is how a personal block stops looking like a meeting. Korvane never guesses from a meeting's name — that would only work in one language.")

        Text {
            Layout.fillWidth: true
            visible: page.viewModel.calendars.length === 0
            text: page.viewModel.noCalendarsText
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Repeater {
            model: page.viewModel.calendars

            RowLayout {
                id: calendarRow

                required property var modelData

                Layout.fillWidth: true

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: ThemeMetrics.spacingHairline

                    Text {
                        Layout.fillWidth: true
                        text: calendarRow.modelData.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: ThemeType.fontBody
                        color: ThemeColours.textPrimary
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: calendarRow.modelData.source !== ""
                        text: calendarRow.modelData.source
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: ThemeType.fontCaption
                        color: ThemeColours.textSecondary
                    }
                }
                SettingsSwitch {
                    id: watchToggle

                    Accessible.name: calendarRow.modelData.title
                    checked: calendarRow.modelData.watched
                    onToggled: page.viewModel.setWatched(calendarRow.modelData.id, checked)
                }
            }
        }
    }

    SettingsSection {
        Layout.fillWidth: true
        visible: page.viewModel.showsBeforeMeeting
        header: qsTr("Before a Meeting")
        footer: page.viewModel.beforeMeetingFooter

        PickerRow {
            label: qsTr("Before a Meeting Starts")
            choices: page.viewModel.nudgeModeLabels
            chosen: page.viewModel.nudgeModeIndex
            onPicked: index => page.viewModel.nudgeModeIndex = index
        }
        PickerRow {
            visible: page.viewModel.showsCountdown
            label: qsTr("Give Me")
            choices: page.viewModel.countdownLabels
            chosen: page.viewModel.countdownIndex
            onPicked: index => page.viewModel.countdownIndex = index
        }
    }

    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("When a Recording Runs On")
        footer: qsTr("Korvane always asks first and gives you a minute to keep it running. Say keep recording and it waits another hour before asking again. Your notes are written either way.")

        PickerRow {
            visible: page.viewModel.showsMeetingEnd
            label: qsTr("When the Meeting Ends")
            choices: page.viewModel.stopModeLabels
            chosen: page.viewModel.stopModeIndex
            onPicked: index => page.viewModel.stopModeIndex = index
        }
        PickerRow {
            label: qsTr("With No Meeting Scheduled")
            choices: page.viewModel.longSessionLabels
            chosen: page.viewModel.longSessionIndex
            onPicked: index => page.viewModel.longSessionIndex = index
        }
    }

    SettingsSection {
        Layout.fillWidth: true
        visible: page.viewModel.showsIndividualMeetings
        header: qsTr("Individual Meetings")
        footer: qsTr("Skip a meeting twice and Korvane stops asking about that one — everything else carries on as before.")

        Repeater {
            model: page.viewModel.series

            RowLayout {
                id: seriesRow

                required property var modelData

                Layout.fillWidth: true

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: ThemeMetrics.spacingHairline

                    Text {
                        Layout.fillWidth: true
                        text: seriesRow.modelData.title
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        font.pixelSize: ThemeType.fontBody
                        color: ThemeColours.textPrimary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: seriesRow.modelData.status
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: ThemeType.fontCaption
                        color: ThemeColours.textSecondary
                    }
                }
                SettingsPicker {
                    Layout.alignment: Qt.AlignVCenter
                    Accessible.name: seriesRow.modelData.title
                    model: page.viewModel.seriesModeLabels
                    currentIndex: seriesRow.modelData.modeIndex
                    font.pixelSize: ThemeType.fontBody
                    onActivated: index => page.viewModel.chooseSeriesMode(
                                     seriesRow.modelData.key, index)
                }
            }
        }
        PushButton {
            text: qsTr("Forget What I've Taught It")
            onClicked: page.viewModel.forgetTaughtSeries()
        }
    }

    SettingsSection {
        Layout.fillWidth: true
        visible: page.viewModel.showsMeetings
        header: qsTr("Meetings")
        footer: qsTr("Only when it's clear which meeting it was. Two meetings back to back usually aren't, so nothing is attached and you pick — a session with no meeting is one click to fix, one attached to the wrong meeting is never noticed. Changing or deleting an event later never changes a recording you already made.")

        SwitchRow {
            label: qsTr("Attach the Meeting When a Recording Stops")
            on: page.viewModel.attachOnStop
            onFlipped: on => page.viewModel.attachOnStop = on
        }
    }

    SettingsSection {
        Layout.fillWidth: true
        visible: page.viewModel.showsPrivacy
        header: qsTr("Privacy")
        footer: qsTr("Off means names from your calendar only ever reach models running on this computer. Email addresses are never stored at all, so there's nothing else to send.")

        SwitchRow {
            label: qsTr("Send Attendee Names to Remote Engines")
            on: page.viewModel.sendNamesToRemote
            onFlipped: on => page.viewModel.sendNamesToRemote = on
        }
    }

    // The connect explainer, over the page while the view model says so; Escape closes it as
    // "Not Now" does, and Return presses Continue.
    QuestionDialog {
        id: explainer

        // As wide as the explainer, not as its unwrapped texts (which fill the window).
        width: ThemeMetrics.calendarExplainerWidth
        visible: page.viewModel.showingExplainer
        title: qsTr("Connect Your Calendar")
        message: qsTr("Korvane reads your meetings so a recording knows which one it belongs to, and so the notes can say who took part. It never writes to your calendar, and the names of the people in a meeting only reach models running on this computer unless you allow remote engines to have them.")
        onClosed: page.viewModel.closeExplainer()

        Text {
            width: explainer.availableWidth
            text: qsTr("Before a meeting starts, Korvane asks whether to record it. If you don't answer, nothing is recorded. You can change this here at any time.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textPrimary
        }

        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("Not Now")
                onClicked: page.viewModel.closeExplainer()
            }

            PushButton {
                text: qsTr("Continue")
                highlighted: true
                onClicked: page.viewModel.continueConnecting()
            }
        }
    }
}
