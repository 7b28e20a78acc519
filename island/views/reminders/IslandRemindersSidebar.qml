// The Reminders page's left column on its card: the four scope tiles in two rows (Today and
// Scheduled, All and Completed) with their counts, a rule, the visible lists with their colours
// and counts (scrolling when there are many), and at the foot the button that opens the desktop's
// reminders application where it has one.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

IslandCardBackground {
    id: column

    required property IslandRemindersSidebarModel sidebar

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: IslandRemindersLook.sidebarPadding
        spacing: IslandRemindersLook.sidebarSpacing

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            rowSpacing: IslandRemindersLook.tileSpacing
            columnSpacing: IslandRemindersLook.tileSpacing

            // The tiles stay as the choice moves: a tile made anew for each choice took the
            // keyboard of the one chosen from the keys with it.
            Repeater {
                model: column.sidebar.tiles.length

                IslandRemindersScopeTile {
                    required property int index

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    tile: column.sidebar.tiles[index]
                    onClicked: column.sidebar.selectTile(index)
                }
            }
        }
        IslandDivider {
            Layout.fillWidth: true
            Layout.topMargin: IslandRemindersLook.dividerPadding
            Layout.bottomMargin: IslandRemindersLook.dividerPadding
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 0
            contentHeight: lists.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: lists

                width: parent.width
                spacing: IslandRemindersLook.sidebarSpacing

                Repeater {
                    model: column.sidebar.lists.length

                    IslandRemindersListRow {
                        required property int index

                        width: lists.width
                        list: column.sidebar.lists[index]
                        onClicked: column.sidebar.selectList(list.id)
                    }
                }
            }
        }
        IslandButton {
            id: openApp

            Layout.fillWidth: true
            visible: column.sidebar.opensRemindersApp
            kind: IslandButtonStyle.Text
            Accessible.name: qsTr("Open Reminders")
            onClicked: column.sidebar.openRemindersApp()

            contentItem: Item {
                implicitWidth: openRow.implicitWidth + 2 * IslandRemindersLook.openButtonPadding
                implicitHeight: IslandRemindersLook.openButtonHeight

                IslandHoverColor {
                    id: openTint

                    resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                    hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
                }

                Row {
                    id: openRow

                    anchors.left: parent.left
                    anchors.leftMargin: IslandRemindersLook.openButtonPadding
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: IslandRemindersLook.openButtonSpacing

                    IslandSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "arrow.up.forward.app"
                        size: IslandRemindersLook.openButtonSymbolFont
                        weight: Font.DemiBold
                        color: openTint.color
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Open Reminders")
                        color: openTint.color
                        font.pixelSize: IslandRemindersLook.openButtonFont
                        font.weight: Font.Medium
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
