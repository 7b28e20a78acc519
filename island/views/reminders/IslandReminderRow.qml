// One reminder in the Reminders list: the check circle in its list's colour, the title with its
// priority mark (a text field in its place while renaming), the detail line (its date, in red
// once overdue; its repeat rule; its list), and while the pointer is on it or its quick times are
// open, the Reschedule and Delete buttons (fading in and out over 0.12 s, easing out), with the
// quick-time chips under it while open, opening and closing on its 0.2 s spring. A click
// on the circle flips it at once; the change follows a moment later. A double click on an open
// reminder's title renames it; Return or leaving the field keeps the text. Titles, notes and list
// names are the user's and show as they stand. Assistive tools find the row's one action by name
// inside it, Mark as Completed or Mark as Incomplete, as the check circle is named.
// `row` is a map of the list model's entries.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: reminder

    required property var row
    required property IslandRemindersListModel list
    readonly property bool showsButtons: hover.hovered || row.expanded

    implicitHeight: Math.max(IslandRemindersLook.rowMinimumHeight,
                             body.implicitHeight + 2 * IslandRemindersLook.rowTopPadding)
    HoverToolTip {
        control: reminder
        hovering: hover.hovered && reminder.row.notes !== "" && !rowButtons.anyHovered
        text: reminder.row.notes
        delay: 800
    }
    Accessible.role: Accessible.ListItem
    Accessible.name: row.title

    // The row's one action for assistive tools, which the pointer finds in its check circle.
    NamedAction {
        name: reminder.row.completionLabel
        onTriggered: reminder.list.toggleCompletion(reminder.row.id)
    }

    HoverHandler {
        id: hover
    }

    Rectangle {
        anchors.fill: parent
        radius: IslandRemindersLook.rowRadius
        color: reminder.row.highlighted ? ThemeColours.withAlpha(IslandRemindersLook.accent, 0.18)
             : reminder.showsButtons ? ThemeColours.withAlpha(ThemeColours.islandText, 0.06) : "transparent"

        Behavior on color {
            ColorAnimation {
                duration: IslandRemindersLook.hoverFade
                easing.type: Easing.OutQuad
            }
        }
    }

    ColumnLayout {
        id: body

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: IslandRemindersLook.rowSidePadding
        anchors.rightMargin: IslandRemindersLook.rowSidePadding
        // The gap above the quick times opens with them.
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: IslandRemindersLook.rowLineSpacing

            // The check circle: a ring in the list's colour; done, a filled ring with a check.
            IslandButton {
                id: check

                kind: IslandButtonStyle.Text
                HoverToolTip {
                    control: check
                    hovering: check.hovered
                    text: reminder.row.completionLabel
                    delay: 500
                }
                Accessible.name: reminder.row.completionLabel
                onClicked: reminder.list.toggleCompletion(reminder.row.id)

                contentItem: Item {
                    implicitWidth: IslandRemindersLook.checkSize
                    implicitHeight: IslandRemindersLook.checkSize

                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: "transparent"
                        border.width: IslandRemindersLook.checkLineWidth
                        border.color: ThemeColours.withAlpha(reminder.row.tint,
                                                      reminder.row.done ? 1 : 0.85)
                    }
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: IslandRemindersLook.checkInset
                        radius: width / 2
                        color: reminder.row.tint
                        opacity: reminder.row.done ? 1
                               : check.hovered && !reminder.row.completed ? 0.25 : 0

                        Behavior on opacity {
                            NumberAnimation {
                                duration: IslandRemindersLook.completionFlip
                                easing.type: Easing.OutQuad
                            }
                        }
                    }
                    IslandSymbol {
                        anchors.centerIn: parent
                        visible: reminder.row.done
                        symbol: "checkmark"
                        size: IslandRemindersLook.checkMarkFont
                        weight: Font.Black
                        color: ThemeColours.islandCapsuleContent
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: IslandRemindersLook.rowTextSpacing

                Loader {
                    Layout.fillWidth: true
                    sourceComponent: reminder.row.renaming ? renameField : titleLine
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: reminder.row.hasDate || reminder.row.repeatTitle !== ""
                             || reminder.row.listName !== ""
                    spacing: IslandRemindersLook.detailSpacing

                    Text {
                        visible: reminder.row.hasDate
                        text: reminder.row.dateText
                        textFormat: Text.PlainText
                        color: reminder.row.dateOverdue ? IslandRemindersLook.overdue
                                                        : ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                        font.pixelSize: IslandRemindersLook.detailFont
                        font.weight: Font.Medium
                        maximumLineCount: 1
                    }
                    Row {
                        visible: reminder.row.repeatTitle !== ""
                        spacing: IslandRemindersLook.labelSpacing

                        IslandSymbol {
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "repeat"
                            size: IslandRemindersLook.labelIconFont
                            weight: Font.Bold
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: reminder.row.repeatTitle
                            textFormat: Text.PlainText
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                            font.pixelSize: IslandRemindersLook.detailFont
                            font.weight: Font.Medium
                            maximumLineCount: 1
                        }
                    }
                    Row {
                        Layout.fillWidth: true
                        visible: reminder.row.listName !== ""
                        spacing: IslandRemindersLook.listDotSpacing
                        clip: true

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: IslandRemindersLook.listDotSize
                            height: IslandRemindersLook.listDotSize
                            radius: width / 2
                            color: reminder.row.listColor
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: reminder.row.listName
                            textFormat: Text.PlainText
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                            font.pixelSize: IslandRemindersLook.detailFont
                            font.weight: Font.Medium
                            maximumLineCount: 1
                        }
                    }
                    Item {
                        Layout.fillWidth: reminder.row.listName === ""
                    }
                }
            }

            Row {
                id: rowButtons

                readonly property bool anyHovered: reschedule.hovered || trash.hovered

                visible: opacity > 0
                enabled: reminder.showsButtons
                opacity: reminder.showsButtons ? 1 : 0
                spacing: IslandRemindersLook.rowButtonsSpacing

                Behavior on opacity {
                    NumberAnimation {
                        duration: IslandRemindersLook.hoverFade
                        easing.type: Easing.OutQuad
                    }
                }

                IslandIconButton {
                    id: reschedule

                    visible: !reminder.row.completed
                    symbol: "clock.arrow.circlepath"
                    size: IslandRemindersLook.rowButtonSize
                    help: qsTr("Reschedule")
                    isOn: reminder.row.expanded ? true : undefined
                    onClicked: reminder.list.toggleQuickTimes(reminder.row.id)
                }
                IslandIconButton {
                    id: trash

                    symbol: "trash"
                    size: IslandRemindersLook.rowButtonSize
                    help: qsTr("Delete")
                    onClicked: reminder.list.remove(reminder.row.id)
                }
            }
        }

        // The quick times open under the row on its 0.2 s spring, fading in as they come down
        // from its top edge, and close the same way, taking no input meanwhile.
        Disclosure {
            id: times

            Layout.fillWidth: true
            open: reminder.row.expanded

            Behavior on openness {
                NumberAnimation {
                    duration: ThemeMotion.spring020.duration
                    easing: ThemeMotion.spring020.easing
                }
            }

            Item {
                implicitHeight: chips.implicitHeight + IslandRemindersLook.rowSpacing

                IslandReminderFlow {
                    id: chips

                    x: IslandRemindersLook.timesIndent
                    y: IslandRemindersLook.rowSpacing - (1 - times.openness) * height
                    offeredWidth: body.width - IslandRemindersLook.timesIndent
                    spacing: IslandRemindersLook.flowSpacing

                    Repeater {
                        // Closing, the chips stay as they were until they have gone.
                        readonly property var offered: reminder.row.chips

                        onOfferedChanged: if (offered.length > 0) model = offered
                        Component.onCompleted: model = offered

                        IslandReminderTimeChip {
                            required property var modelData
                            required property int index

                            title: modelData.title
                            symbol: modelData.symbol
                            onClicked: reminder.list.pick(reminder.row.id, index)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: titleLine

        RowLayout {
            spacing: IslandRemindersLook.titleSpacing

            TapHandler {
                onDoubleTapped: reminder.list.beginRename(reminder.row.id)
            }

            Text {
                visible: reminder.row.priorityMark !== ""
                text: reminder.row.priorityMark
                textFormat: Text.PlainText
                color: IslandRemindersLook.priorityMark
                font.pixelSize: IslandRemindersLook.titleFont
                font.weight: Font.Bold
            }
            Text {
                Layout.fillWidth: true
                text: reminder.row.title
                textFormat: Text.PlainText
                color: ThemeColours.withAlpha(ThemeColours.islandText, reminder.row.done ? 0.45 : 1)
                font.pixelSize: IslandRemindersLook.titleFont
                font.weight: Font.DemiBold
                font.strikeout: reminder.row.completing && !reminder.row.completed
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }

    Component {
        id: renameField

        TextField {
            TextBound.length: TextBound.longest
            text: reminder.list.renameText
            placeholderText: reminder.row.title
            placeholderTextColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.32)
            color: ThemeColours.islandText
            selectionColor: ThemeColours.withAlpha(IslandRemindersLook.accent, 0.5)
            font.pixelSize: IslandRemindersLook.titleFont
            font.weight: Font.DemiBold
            leftPadding: 0
            rightPadding: 0
            topPadding: 0
            bottomPadding: 0
            background: null
            Accessible.name: qsTr("Title")
            onTextEdited: reminder.list.renameText = text
            onAccepted: reminder.list.commitRename(reminder.row.id)
            onActiveFocusChanged: if (!activeFocus)
                                      reminder.list.commitRename(reminder.row.id)
            Component.onCompleted: {
                if (Window.window)
                    Window.window.requestActivate()
                forceActiveFocus()
                selectAll()
            }
        }
    }
}
