// One entry of the sessions sidebar's list: a day heading, or a session row. The session row shows
// its title (with the search term marked), its labels, the excerpt where the search found it and
// its suggested label or meeting; in select mode a tick. A click calls the sidebar with the keys
// held, a press held for 0.45 s starts select mode (a click within a second after it is
// swallowed), a right click opens the row's menu, and while renamed the row is a text field that
// stores on Return or when it loses focus and drops the text on Escape.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: entry

    required property AssistantSessionSidebarModel sidebar
    required property string kind
    required property string day
    required property string sessionID
    required property string title
    required property string titleMarkup
    required property string snippetMarkup
    required property string snippetSymbol
    required property string snippetSpoken
    required property string labels
    required property string suggestedLabel
    required property string suggestedMeeting
    required property bool hasMeeting
    required property bool active
    required property bool recording
    required property bool summarizing
    required property bool renaming
    required property bool selected
    required property bool hovered

    readonly property bool isDay: entry.kind === "day"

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

    implicitHeight: entry.isDay ? heading.implicitHeight : row.implicitHeight

    // The rename field takes the keyboard as soon as it shows.
    onRenamingChanged: {
        if (entry.renaming)
            Qt.callLater(renameField.forceActiveFocus)
    }
    Component.onCompleted: {
        if (entry.renaming)
            Qt.callLater(renameField.forceActiveFocus)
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
        onClicked: entry.sidebar.click(entry.sessionID, false, false)

        contentItem: Rectangle {
            implicitHeight: content.implicitHeight + 2 * AssistantSidebarLook.rowPadding
            radius: AssistantSidebarLook.rowRadius
            color: entry.selected ? Theme.withAlpha(Theme.assistantAccent, 0.22)
                 : entry.active ? Theme.withAlpha(Theme.islandText, 0.10)
                 : entry.hovered ? Theme.withAlpha(Theme.islandText, 0.05) : "transparent"

            Row {
                id: content

                x: AssistantSidebarLook.rowPadding
                y: AssistantSidebarLook.rowPadding
                width: parent.width - 2 * AssistantSidebarLook.rowPadding
                spacing: AssistantSidebarLook.rowPadding

                SymbolIcon {
                    visible: entry.sidebar.selecting
                    width: AssistantSidebarLook.tickSize
                    symbol: entry.selected ? "checkmark.circle.fill" : "circle"
                    size: AssistantSidebarLook.tickSize
                    color: entry.selected ? Theme.assistantAccent
                                          : Theme.withAlpha(Theme.islandText, 0.4)
                }

                Column {
                    width: parent.width - (entry.sidebar.selecting
                                           ? AssistantSidebarLook.tickSize + parent.spacing : 0)
                    spacing: Theme.spacingXxs

                    Row {
                        width: parent.width
                        spacing: Theme.spacingXs
                        visible: !entry.renaming

                        SymbolIcon {
                            visible: entry.recording
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "record.circle"
                            size: AssistantSidebarLook.rowDetailFont
                            color: Theme.islandRecordingRed
                        }
                        Text {
                            width: parent.width - (entry.recording
                                                   ? AssistantSidebarLook.rowDetailFont + parent.spacing : 0)
                            text: entry.titleMarkup.length > 0 ? entry.titleMarkup : entry.title
                            // The marked title is rich text built from the escaped title.
                            textFormat: entry.titleMarkup.length > 0 ? Text.RichText : Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Theme.islandText
                            font.pixelSize: AssistantSidebarLook.rowTitleFont
                            font.weight: Font.DemiBold
                        }
                    }

                    TextField {
                        id: renameField

                        visible: entry.renaming
                        width: parent.width
                        color: Theme.islandText
                        font.pixelSize: AssistantSidebarLook.rowTitleFont
                        placeholderText: qsTr("Session name")
                        placeholderTextColor: Theme.withAlpha(Theme.islandText, 0.35)
                        Accessible.name: qsTr("Session name")
                        leftPadding: Theme.spacingS
                        rightPadding: Theme.spacingS
                        topPadding: Theme.spacingXxs
                        bottomPadding: Theme.spacingXxs
                        background: IslandFieldBackground {}
                        text: entry.sidebar.renameText
                        onTextEdited: entry.sidebar.renameText = text
                        onAccepted: entry.sidebar.commitRename(entry.sessionID)
                        onActiveFocusChanged: {
                            if (!activeFocus && visible)
                                entry.sidebar.commitRename(entry.sessionID)
                        }
                        Keys.onEscapePressed: entry.sidebar.cancelRename()
                    }

                    Text {
                        visible: entry.labels.length > 0 && !entry.renaming
                        width: parent.width
                        text: entry.labels
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.islandTextSecondary
                        font.pixelSize: AssistantSidebarLook.rowDetailFont
                    }

                    Row {
                        visible: entry.snippetMarkup.length > 0 && !entry.renaming
                        width: parent.width
                        spacing: Theme.spacingXs

                        SymbolIcon {
                            symbol: entry.snippetSymbol
                            size: Theme.fontCaption2
                            color: Theme.islandTextSecondary
                        }
                        Text {
                            width: parent.width - Theme.fontCaption2 - parent.spacing
                            text: entry.snippetMarkup
                            // Rich text built from the escaped excerpt.
                            textFormat: Text.RichText
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            maximumLineCount: 2
                            color: Theme.islandTextSecondary
                            font.pixelSize: Theme.fontCaption
                        }
                    }

                    AssistantSessionSuggestion {
                        visible: entry.suggestedLabel.length > 0 && !entry.renaming
                        width: parent.width
                        text: qsTr("Suggested label: %1").arg(entry.suggestedLabel)
                        acceptName: qsTr("Add the suggested label")
                        onAccepted: entry.sidebar.acceptSuggestion(entry.sessionID)
                        onDismissed: entry.sidebar.dismissSuggestion(entry.sessionID)
                    }
                    AssistantSessionSuggestion {
                        visible: entry.suggestedMeeting.length > 0 && !entry.renaming
                        width: parent.width
                        text: qsTr("Suggested meeting: %1").arg(entry.suggestedMeeting)
                        acceptName: qsTr("File under the suggested meeting")
                        onAccepted: entry.sidebar.acceptMeeting(entry.sessionID)
                        onDismissed: entry.sidebar.dismissMeeting(entry.sessionID)
                    }
                }
            }
        }

        // Clicks with the keys held, holds and the menu; the button above answers assistive
        // tools.
        MouseArea {
            anchors.fill: parent
            enabled: !entry.renaming
            Accessible.ignored: true
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            pressAndHoldInterval: AssistantSidebarLook.longPressMilliseconds
            onContainsMouseChanged: entry.sidebar.setHovered(entry.sessionID, containsMouse)
            onPressAndHold: (mouse) => {
                if (mouse.button !== Qt.LeftButton || entry.sidebar.selecting)
                    return
                entry.longPressedAt = Date.now()
                entry.sidebar.longPress(entry.sessionID)
            }
            onClicked: (mouse) => {
                if (mouse.button === Qt.RightButton) {
                    if (entry.sidebar.showsContextMenu && !entry.sidebar.selecting)
                        menu.popup()
                    return
                }
                if (Date.now() - entry.longPressedAt < AssistantSidebarLook.swallowMilliseconds)
                    return
                entry.sidebar.click(entry.sessionID,
                                    (mouse.modifiers & Qt.ShiftModifier) !== 0,
                                    (mouse.modifiers & Qt.ControlModifier) !== 0)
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
                text: qsTr("Unlink meeting")
                Accessible.onPressAction: triggered()
                onTriggered: entry.sidebar.clearMeeting(entry.sessionID)
            }
            MenuItem {
                text: qsTr("Delete")
                enabled: !entry.recording
                Accessible.onPressAction: triggered()
                onTriggered: entry.sidebar.deleteSession(entry.sessionID)
            }
        }
    }
}
