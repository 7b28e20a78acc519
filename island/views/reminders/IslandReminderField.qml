// The new-reminder field at the top of the Reminders list, 32 high on the island's field
// background: the accent plus, a plain one-line field for the phrase, the when chip with the due
// and repeat the phrase gives (fading in and out on the field's 0.15 s spring as they come and
// go), and the microphone button
// that dictates into the field. Return adds the reminder. The field takes the keyboard whenever
// the page asks it to.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

IslandFieldBackground {
    id: field

    required property IslandRemindersListModel list

    implicitHeight: IslandRemindersLook.fieldHeight

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: IslandRemindersLook.fieldPadding
        anchors.rightMargin: IslandRemindersLook.fieldPadding
        spacing: IslandRemindersLook.fieldSpacing

        IslandSymbol {
            symbol: "plus.circle.fill"
            size: IslandRemindersLook.fieldSymbolFont
            weight: Font.DemiBold
            color: IslandRemindersLook.accent
            Accessible.ignored: true
        }
        TextField {
            id: input

            TextBound.length: TextBound.longest
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: field.list.draft
            placeholderText: field.list.prompt
            placeholderTextColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.32)
            color: ThemeColours.islandText
            selectionColor: ThemeColours.withAlpha(IslandRemindersLook.accent, 0.5)
            font.pixelSize: IslandRemindersLook.fieldFont
            leftPadding: 0
            rightPadding: 0
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            background: null
            Accessible.name: qsTr("New Reminder")
            onTextEdited: field.list.draft = text
            onAccepted: field.list.submit()
        }
        IslandReminderWhenChip {
            visible: opacity > 0
            enabled: field.list.hasPreview
            opacity: field.list.hasPreview ? 1 : 0
            symbol: field.list.previewSymbol
            due: field.list.previewDue
            repeatTitle: field.list.previewRepeat

            Behavior on opacity {
                NumberAnimation {
                    duration: ThemeMotion.spring015.duration
                    easing: ThemeMotion.spring015.easing
                }
            }
        }
        IslandIconButton {
            symbol: "mic"
            size: IslandRemindersLook.micSize
            help: qsTr("Dictate")
            onClicked: field.list.startDictation()
        }
    }

    Connections {
        target: field.list
        function onFocusRequested() {
            if (input.Window.window)
                input.Window.window.requestActivate()
            input.forceActiveFocus()
        }
    }
}
