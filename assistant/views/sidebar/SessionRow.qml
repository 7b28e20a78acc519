// One entry of the sessions sidebar's list: a day heading, or a saved session's row. The row
// shows its title and start time, a meta line (the meeting it is filed under, its guests, two
// coloured labels and "+N" for the rest), its filing suggestion and one detail line (where the
// search found it, the summary or a status text); in select mode a tick. A click calls the
// sidebar with the keys held, a press held for 0.45 s without moving more than 10 points starts
// select mode (a click within a second after it is swallowed), a right click opens the row's
// menu, and the pointer over the row shows its hover bar and one help text: the row's, or that of
// the control the pointer rests on. Assistive tools find the row's actions by name inside it:
// Rename, Label This Session, Unlink Meeting (filed under a meeting) and Delete.
// While renamed, the title is a text field that stores on Return or when it loses focus and drops
// the text on Escape. Every decision is the view model's.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// Qt 6.4's qmllint finds neither Qt.callLater nor the roles DialogButtonBox takes from its dialog
// helper: the lines that use them turn its type check off.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: entry

    required property AssistantSessionSidebarModel sidebar
    required property int kind
    required property string day
    required property string sessionID
    required property string title
    required property string titleMarkup
    required property string snippetMarkup
    required property string snippetSymbol
    required property string snippetSpoken
    required property string labels
    required property string suggestionKind
    required property string suggestionSymbol
    required property string suggestionText
    required property string suggestionHelp
    required property bool hasMeeting
    required property bool active
    required property bool recording
    required property bool summarizing
    required property bool renaming
    required property bool selected
    required property bool hovered
    required property string time
    required property bool untitled
    required property string calendarBadge
    required property string guestCount
    required property string guestsSpoken
    required property var labelChips
    required property string moreLabels
    required property int detailKind
    required property string detailMarkup
    required property string helpText
    required property bool hasMenu
    required property bool canDelete

    readonly property bool isDay: entry.kind === AssistantSessionSidebarRows.Day
    readonly property bool showsMetaLine: entry.calendarBadge.length > 0
                                          || entry.guestCount.length > 0
                                          || entry.labelChips.length > 0
    // Whether the pointer rests on a control of the row that shows help of its own (a hover bar
    // button, the suggestion's tick or cross): that help shows alone, in place of the row's.
    readonly property bool pointsAtControl: renameButton.hovered || labelButton.hovered
                                            || unlinkButton.hovered || deleteButton.hovered
                                            || suggestion.pointsAtControl
    // Whether the hover bar, in the row's bottom-trailing corner, reaches down over the filing
    // suggestion's line, and how far in from the text column's trailing edge it reaches with a
    // gap before it.
    readonly property bool barCoversSuggestion: row.topPadding + content.y + textFrame.y + texts.y
                                                + suggestion.y + suggestion.height > hoverBar.y
    readonly property real barReach: hoverBar.width + AssistantSidebarLook.hoverTrailing
                                     - AssistantSidebarLook.rowPadding
                                     + AssistantSidebarLook.suggestionSpacing
    readonly property color labelColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
    readonly property color quietColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)

    // A screen reader reads a session as an item of the list (its series, or where the search
    // found it, as its description); pressing it clicks it.
    Accessible.role: entry.isDay ? Accessible.Heading : Accessible.ListItem
    Accessible.name: entry.isDay ? entry.day : entry.title
    Accessible.description: entry.isDay ? ""
                            : entry.snippetSpoken.length > 0 ? entry.snippetSpoken : entry.labels
    Accessible.selectable: !entry.isDay && entry.sidebar.selecting
    Accessible.selected: entry.selected
    Accessible.onPressAction: {
        if (!entry.isDay)
            entry.sidebar.click(entry.sessionID, false, false)
    }
    // When the last long press started select mode, in milliseconds since the epoch.
    property real longPressedAt: 0

    // The session's actions for assistive tools, as the hover bar and the menu offer them, but
    // in select mode too; none while it is renamed. Delete is offered while the session records
    // too, where the menu's and the hover bar's are dimmed: the sidebar then deletes it as ever,
    // undoably, and the recording goes on into a new session.
    readonly property bool namesActions: !entry.isDay && !entry.renaming
    NamedAction {
        visible: entry.namesActions
        name: qsTr("Rename")
        onTriggered: entry.sidebar.startRename(entry.sessionID)
    }
    NamedAction {
        visible: entry.namesActions
        name: qsTr("Label This Session")
        onTriggered: entry.sidebar.editLabels(entry.sessionID)
    }
    UnlinkMeetingAction {
        enabled: entry.namesActions && entry.hasMeeting
        onTriggered: entry.sidebar.clearMeeting(entry.sessionID)
    }
    NamedAction {
        visible: entry.namesActions
        name: qsTr("Delete")
        onTriggered: entry.sidebar.deleteSession(entry.sessionID)
    }

    implicitHeight: entry.isDay ? heading.implicitHeight : row.implicitHeight

    // The rename field takes the keyboard once it is in the window.
    onRenamingChanged: {
        if (entry.renaming)
            Qt.callLater(renameField.forceActiveFocus) // qmllint disable type
    }
    Component.onCompleted: {
        if (entry.renaming)
            Qt.callLater(renameField.forceActiveFocus) // qmllint disable type
    }

    IslandPanelTitle {
        id: heading

        visible: entry.isDay
        width: parent.width
        leftPadding: AssistantSidebarLook.headingPadding
        rightPadding: AssistantSidebarLook.headingPadding
        topPadding: AssistantSidebarLook.headingTopPadding
        bottomPadding: AssistantSidebarLook.headingBottomPadding
        text: entry.day
    }

    IslandButton {
        id: row

        visible: !entry.isDay
        width: parent.width
        kind: IslandButtonStyle.Rounded
        cornerRadius: AssistantSidebarLook.rowRadius
        pointerOver: entry.hovered
        // The entry around it answers assistive tools, as an item of the list.
        Accessible.ignored: true
        HoverToolTip {
            control: row
            hovering: entry.hovered && !entry.renaming && !entry.pointsAtControl
            text: entry.helpText
            delay: 1000
        }
        onClicked: entry.sidebar.click(entry.sessionID, false, false)

        contentItem: Rectangle {
            // Above the row's click area, so that the suggestion's tick and cross take their own
            // clicks and hover.
            z: 1
            implicitHeight: content.implicitHeight + 2 * AssistantSidebarLook.rowVerticalPadding
            radius: AssistantSidebarLook.rowRadius
            color: entry.active ? ThemeColours.withAlpha(ThemeColours.islandText, 0.13)
                 : entry.selected ? ThemeColours.withAlpha(ThemeColours.islandAccent, 0.10)
                 : entry.hovered ? ThemeColours.withAlpha(ThemeColours.islandText, 0.06) : "transparent"
            border.width: AssistantSidebarLook.rowRing
            border.color: entry.selected ? ThemeColours.withAlpha(ThemeColours.islandAccent, 0.85)
                                         : "transparent"

            Row {
                id: content

                x: AssistantSidebarLook.rowPadding
                y: AssistantSidebarLook.rowVerticalPadding
                width: parent.width - 2 * AssistantSidebarLook.rowPadding
                spacing: AssistantSidebarLook.rowSpacingInside

                Item {
                    id: tick

                    visible: entry.sidebar.selecting
                    implicitWidth: AssistantSidebarLook.tickSize
                    implicitHeight: AssistantSidebarLook.tickSize + AssistantSidebarLook.tickTop

                    SymbolIcon {
                        y: AssistantSidebarLook.tickTop
                        symbol: entry.selected ? "checkmark.circle.fill" : "circle"
                        size: AssistantSidebarLook.tickSize
                        color: entry.selected ? ThemeColours.islandAccent
                                              : ThemeColours.withAlpha(ThemeColours.islandText, 0.3)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: entry.selected ? qsTr("Selected") : qsTr("Not selected")
                    }
                }

                // The text column is at least 32 high, its lines standing in its middle.
                Item {
                    id: textFrame

                    objectName: "sessionRowTexts"
                    width: parent.width - (tick.visible ? tick.width + parent.spacing : 0)
                    implicitHeight: Math.max(texts.implicitHeight,
                                             AssistantSidebarLook.rowMinimumTextHeight)

                    Column {
                        id: texts

                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: AssistantSidebarLook.rowSpacingInside / 3

                        // The title line: recording mark, title, start time.
                        Item {
                            visible: !entry.renaming
                            width: parent.width
                            implicitHeight: Math.max(titleText.implicitHeight, timeText.implicitHeight)

                            SymbolIcon {
                                id: recordMark

                                visible: entry.recording
                                y: Math.max(0, titleText.baselineOffset - height + 1)
                                symbol: "record.circle"
                                size: AssistantSidebarLook.recordSymbol
                                weight: Font.DemiBold
                                color: ThemeColours.islandRecordingRed
                                Accessible.role: Accessible.StaticText
                                Accessible.name: qsTr("Recording")
                            }
                            Text {
                                id: titleText

                                x: entry.recording ? recordMark.width + AssistantSidebarLook.titleSpacing
                                                   : 0
                                width: parent.width - x - AssistantSidebarLook.timeGap
                                       - timeText.implicitWidth
                                text: entry.titleMarkup.length > 0 ? entry.titleMarkup : entry.title
                                // The marked title is rich text built from the escaped title.
                                textFormat: entry.titleMarkup.length > 0 ? Text.RichText
                                                                         : Text.PlainText
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                maximumLineCount: 2
                                color: ThemeColours.withAlpha(ThemeColours.islandText, entry.untitled ? 0.55 : 0.95)
                                font.pixelSize: AssistantSidebarLook.rowTitleFont
                                font.weight: entry.active ? Font.DemiBold : Font.Medium
                            }
                            Text {
                                id: timeText

                                anchors.right: parent.right
                                anchors.baseline: titleText.baseline
                                text: entry.time
                                textFormat: Text.PlainText
                                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                                font.pixelSize: AssistantSidebarLook.timeFont
                            }
                        }

                        // The rename field, reaching into the row's padding so that the typed text
                        // starts where the title stood.
                        Rectangle {
                            visible: entry.renaming
                            x: -AssistantSidebarLook.renamePadding
                            width: parent.width + 2 * AssistantSidebarLook.renamePadding
                            implicitHeight: renameField.implicitHeight
                                            + 2 * AssistantSidebarLook.renameVerticalPadding
                            radius: AssistantSidebarLook.renameRadius
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.10)
                            border.width: 1
                            border.color: ThemeColours.withAlpha(ThemeColours.islandAccent, 0.6)

                            TextField {
                                id: renameField

                                TextBound.length: TextBound.longest
                                x: AssistantSidebarLook.renamePadding
                                y: AssistantSidebarLook.renameVerticalPadding
                                width: parent.width - 2 * AssistantSidebarLook.renamePadding
                                       - returnMark.width - AssistantSidebarLook.titleSpacing
                                padding: 0
                                background: null
                                color: ThemeColours.islandText
                                font.pixelSize: AssistantSidebarLook.rowTitleFont
                                placeholderText: qsTr("Session Name")
                                placeholderTextColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                                Accessible.name: qsTr("Session Name")
                                text: entry.sidebar.renameText
                                onTextEdited: entry.sidebar.renameText = text
                                onAccepted: entry.sidebar.commitRename(entry.sessionID)
                                onActiveFocusChanged: {
                                    if (!activeFocus && visible)
                                        entry.sidebar.commitRename(entry.sessionID)
                                }
                                Keys.onEscapePressed: entry.sidebar.cancelRename()
                            }
                            SymbolIcon {
                                id: returnMark

                                anchors.right: parent.right
                                anchors.rightMargin: AssistantSidebarLook.renamePadding
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "return"
                                size: AssistantSidebarLook.renameSymbol
                                weight: Font.Medium
                                color: entry.quietColor
                                Accessible.ignored: true
                            }
                        }

                        // The meta line: meeting, guests, labels and the count of the others.
                        Row {
                            id: metaLine

                            visible: entry.showsMetaLine
                            width: parent.width
                            spacing: AssistantSidebarLook.metaSpacing
                            clip: true

                            SymbolIcon {
                                visible: entry.calendarBadge.length > 0
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "calendar"
                                size: AssistantSidebarLook.metaSymbol
                                color: entry.quietColor
                                Accessible.ignored: true
                            }
                            Text {
                                visible: entry.calendarBadge.length > 0
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, metaLine.width * 0.6)
                                text: entry.calendarBadge
                                // Rich text built from the escaped meeting title.
                                textFormat: Text.RichText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: entry.labelColor
                                font.pixelSize: AssistantSidebarLook.metaFont
                                font.weight: Font.Medium
                            }
                            Row {
                                visible: entry.guestCount.length > 0
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: AssistantSidebarLook.guestSpacing
                                Accessible.role: Accessible.StaticText
                                Accessible.name: entry.guestsSpoken

                                SymbolIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    symbol: "person.2.fill"
                                    size: AssistantSidebarLook.guestSymbol
                                    color: entry.quietColor
                                    Accessible.ignored: true
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entry.guestCount
                                    textFormat: Text.PlainText
                                    color: entry.quietColor
                                    font.pixelSize: AssistantSidebarLook.guestFont
                                    font.weight: Font.Medium
                                    Accessible.ignored: true
                                }
                            }
                            Repeater {
                                model: entry.labelChips

                                Row {
                                    required property var modelData

                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: AssistantSidebarLook.metaSpacing

                                    Rectangle {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: AssistantSidebarLook.labelDot
                                        height: AssistantSidebarLook.labelDot
                                        radius: width / 2
                                        color: parent.modelData.color
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: Math.min(implicitWidth, metaLine.width * 0.4)
                                        text: parent.modelData.name
                                        // Rich text built from the escaped label.
                                        textFormat: Text.RichText
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        color: entry.labelColor
                                        font.pixelSize: AssistantSidebarLook.metaFont
                                        font.weight: Font.Medium
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: parent.modelData.spoken
                                    }
                                }
                            }
                            Text {
                                visible: entry.moreLabels.length > 0
                                anchors.verticalCenter: parent.verticalCenter
                                text: entry.moreLabels
                                textFormat: Text.PlainText
                                color: entry.quietColor
                                font.pixelSize: AssistantSidebarLook.metaFont
                                font.weight: Font.Medium
                            }
                        }

                        // The filing suggestion: a proposed meeting or series.
                        AssistantSessionSuggestion {
                            id: suggestion

                            visible: entry.suggestionKind.length > 0
                            // Where the hover bar would cover the chip, the chip ends before the
                            // bar, its text cut shorter, so that the tick and cross stay in reach.
                            // It is kept that short while the pointer is away too: the buttons do
                            // not move as the pointer comes.
                            maximumWidth: entry.barCoversSuggestion
                                          ? parent.width - entry.barReach : parent.width
                            symbol: entry.suggestionSymbol
                            text: entry.suggestionText
                            acceptHelp: entry.suggestionHelp
                            onAccepted: entry.sidebar.acceptFilingSuggestion(entry.sessionID)
                            onDismissed: entry.sidebar.dismissFilingSuggestion(entry.sessionID)
                        }

                        // The detail line: where the search found the session, its summary or its
                        // status.
                        SessionRowDetail {
                            width: parent.width
                            kind: entry.detailKind
                            snippetSymbol: entry.snippetSymbol
                            snippetMarkup: entry.snippetMarkup
                            markup: entry.detailMarkup
                        }
                    }
                }
            }
        }

        // Hover over the row, its content and hover bar included: a handler keeps seeing the
        // pointer while a control inside the row (the suggestion's tick or cross, a bar button) has
        // it.
        HoverHandler {
            enabled: !entry.renaming
            onHoveredChanged: entry.sidebar.setHovered(entry.sessionID, hovered)
        }

        // Clicks with the keys held, holds and the menu, beneath the row's content; the entry
        // answers assistive tools.
        MouseArea {
            // Where the press went down, and whether it has since moved further than a long press
            // may.
            property point pressedAt
            property bool wandered: false

            anchors.fill: parent
            enabled: !entry.renaming
            Accessible.ignored: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            pressAndHoldInterval: AssistantSidebarLook.longPressMilliseconds
            onPressed: (mouse) => {
                pressedAt = Qt.point(mouse.x, mouse.y)
                wandered = false
            }
            onPositionChanged: (mouse) => {
                if (pressed && Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y)
                               > AssistantSidebarLook.longPressTravel)
                    wandered = true
            }
            onPressAndHold: (mouse) => {
                // No long press for a press that wandered, in select mode or of the right button:
                // its release still clicks. (A hold after a movement names no button of its own,
                // only the buttons held.)
                if (!(mouse.buttons & Qt.LeftButton) || wandered || entry.sidebar.selecting) {
                    mouse.accepted = false
                    return
                }
                entry.longPressedAt = Date.now()
                entry.sidebar.longPress(entry.sessionID)
            }
            onClicked: (mouse) => {
                if (mouse.button === Qt.RightButton) {
                    if (entry.hasMenu)
                        menu.popup()
                    return
                }
                const swallowed = Date.now() - entry.longPressedAt
                                  < AssistantSidebarLook.swallowMilliseconds
                entry.longPressedAt = 0
                if (swallowed)
                    return
                entry.sidebar.click(entry.sessionID,
                                    (mouse.modifiers & Qt.ShiftModifier) !== 0,
                                    (mouse.modifiers & Qt.ControlModifier) !== 0)
            }
        }

        // The hover bar, in the row's bottom-trailing corner, above the row's content.
        Rectangle {
            id: hoverBar

            z: 2
            visible: entry.hovered && !entry.renaming && !entry.sidebar.selecting
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: AssistantSidebarLook.hoverTrailing
            anchors.bottomMargin: AssistantSidebarLook.hoverBottom
            width: hoverButtons.implicitWidth + 2 * AssistantSidebarLook.hoverPadding
            height: hoverButtons.implicitHeight + 2 * AssistantSidebarLook.hoverVerticalPadding
            radius: AssistantSidebarLook.hoverRadius
            color: ThemeColours.sidebarHoverBar
            border.width: 1
            border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.12)

            // The pointer's buttons: assistive tools find them as the row's actions.
            Row {
                id: hoverButtons

                anchors.centerIn: parent
                spacing: AssistantSidebarLook.hoverSpacing

                SessionRowHoverButton {
                    id: renameButton

                    symbol: "pencil"
                    help: qsTr("Rename")
                    Accessible.ignored: true
                    Accessible.name: qsTr("Rename")
                    onClicked: entry.sidebar.startRename(entry.sessionID)
                }
                SessionRowHoverButton {
                    id: labelButton

                    symbol: "tag"
                    help: qsTr("Label This Session")
                    Accessible.ignored: true
                    Accessible.name: qsTr("Label This Session")
                    onClicked: entry.sidebar.editLabels(entry.sessionID)
                }
                SessionRowHoverButton {
                    id: unlinkButton

                    visible: entry.hasMeeting
                    symbol: "calendar.badge.minus"
                    help: qsTr("This isn't the right meeting — unfile this session")
                    Accessible.ignored: true
                    Accessible.name: qsTr("Unlink Meeting")
                    onClicked: entry.sidebar.clearMeeting(entry.sessionID)
                }
                SessionRowHoverButton {
                    id: deleteButton

                    enabled: entry.canDelete
                    symbol: "trash"
                    help: qsTr("Delete")
                    tint: ThemeColours.islandRecordingRed
                    Accessible.ignored: true
                    Accessible.name: qsTr("Delete")
                    onClicked: entry.sidebar.deleteSession(entry.sessionID)
                }
            }
        }

        Menu {
            id: menu

            MenuItem {
                text: qsTr("Rename…")
                Accessible.onPressAction: triggered()
                onTriggered: entry.sidebar.startRename(entry.sessionID)
            }
            MenuItem {
                text: qsTr("Labels…")
                Accessible.onPressAction: triggered()
                onTriggered: entry.sidebar.editLabels(entry.sessionID)
            }
            MenuItem {
                visible: entry.hasMeeting
                height: visible ? implicitHeight : 0
                text: qsTr("Unlink Meeting")
                Accessible.onPressAction: triggered()
                onTriggered: entry.sidebar.clearMeeting(entry.sessionID)
            }
            MenuItem {
                text: qsTr("Delete")
                enabled: entry.canDelete
                Accessible.onPressAction: triggered()
                onTriggered: entry.sidebar.deleteSession(entry.sessionID)
            }
        }
    }
}
