// The Reminders page's main column on its card: the scope's title in its tint with its count, the
// new-reminder field, the problem line when adding failed, the scope's agenda (section headings
// and rows, scrolling) or its empty state, and the undo bar of the last change, which opens in
// place under them. Rows come and go fading, the rows below gliding to their places. The list
// brings a highlighted row to its middle and an opened row into view.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

IslandCardBackground {
    id: column

    required property IslandRemindersListModel list

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: IslandRemindersLook.columnPadding
        spacing: IslandRemindersLook.columnSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: IslandRemindersLook.headerSpacing

            Text {
                text: column.list.title
                textFormat: Text.PlainText
                color: column.list.tint
                font.pixelSize: IslandRemindersLook.headerTitleFont
                font.weight: Font.Bold
                maximumLineCount: 1
                elide: Text.ElideRight
                Layout.maximumWidth: column.width / 2
                Layout.alignment: Qt.AlignBaseline
            }
            Text {
                text: column.list.countText
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                font.pixelSize: IslandRemindersLook.headerCountFont
                font.weight: Font.DemiBold
                Layout.alignment: Qt.AlignBaseline
            }
            Item {
                Layout.fillWidth: true
            }
        }

        IslandReminderField {
            Layout.fillWidth: true
            list: column.list
        }

        Text {
            Layout.fillWidth: true
            visible: column.list.hasProblem
            text: column.list.problem
            textFormat: Text.PlainText
            color: IslandRemindersLook.overdue
            font.pixelSize: IslandRemindersLook.problemFont
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        ListView {
            id: agenda

            // Qt's unseen highlight jumps: its glide kept the window drawing.
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !column.list.empty
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // No row is the view's current one: the view would follow a current row's every
            // change of size, and draw a second frame at each step while the page's width moves.
            currentIndex: -1
            model: column.list.entries
            // Rows fade in and out and the rows below glide to their places, on the list's 0.2 s
            // spring, or on the row's 0.25 s one for a change made from a row.
            readonly property Spring rowSpring: column.list.changedFromRow ? ThemeMotion.spring025
                                                                          : ThemeMotion.spring020
            add: Transition {
                NumberAnimation {
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: agenda.rowSpring.duration
                    easing: agenda.rowSpring.easing
                }
            }
            remove: Transition {
                NumberAnimation {
                    property: "opacity"
                    to: 0
                    duration: agenda.rowSpring.duration
                    easing: agenda.rowSpring.easing
                }
            }
            displaced: Transition {
                NumberAnimation {
                    property: "y"
                    duration: agenda.rowSpring.duration
                    easing: agenda.rowSpring.easing
                }
                // A row that was still fading in when it was moved ends shown.
                NumberAnimation {
                    property: "opacity"
                    to: 1
                    duration: agenda.rowSpring.duration
                    easing: agenda.rowSpring.easing
                }
            }
            ScrollBar.vertical: ScrollBar {
                policy: agenda.contentHeight > agenda.height ? ScrollBar.AsNeeded
                                                             : ScrollBar.AlwaysOff
            }

            delegate: Loader {
                id: entry

                required property var row

                width: agenda.width
                sourceComponent: row.kind === "heading" ? heading : reminderRow
                // The row opened last grows by its chips a frame or more after it opened (its
                // flow lays them out then): it is brought into view again as it grows, once the
                // list's own layout pass is over (the list cannot move while it lays out).
                onHeightChanged: if (row.kind !== "heading" && row.id === agenda.revealing)
                                     revealLater.restart()

                Component {
                    id: heading

                    Item {
                        implicitHeight: IslandRemindersLook.sectionHeight
                        Accessible.role: Accessible.Heading
                        Accessible.name: entry.row.title

                        Row {
                            anchors.left: parent.left
                            anchors.leftMargin: IslandRemindersLook.sectionPadding
                            anchors.bottom: parent.bottom
                            spacing: IslandRemindersLook.sectionSpacing

                            Text {
                                text: entry.row.title
                                textFormat: Text.PlainText
                                color: entry.row.overdue ? IslandRemindersLook.overdueHeading
                                                         : ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                                font.pixelSize: IslandRemindersLook.sectionFont
                                font.weight: Font.DemiBold
                            }
                            Text {
                                text: entry.row.countText
                                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.3)
                                font.pixelSize: IslandRemindersLook.sectionFont
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }

                Component {
                    id: reminderRow

                    IslandReminderRow {
                        row: entry.row
                        list: column.list
                    }
                }
            }

            // A reveal asked for before the column gave the agenda its height (shown with the
            // first reminder added): positioned in no height, the rows would scroll up under the
            // field. It waits for the height.
            property string pendingReveal: ""
            property bool pendingCentred: false

            onHeightChanged: {
                if (height <= 0 || pendingReveal === "")
                    return
                const id = pendingReveal
                pendingReveal = ""
                reveal(id, pendingCentred)
            }

            // The row that stays in view while it grows; the user's own scrolling lets it go.
            property string revealing: ""

            onMovementStarted: revealing = ""
            // A page that comes with a row open shows that row.
            Component.onCompleted: {
                revealing = column.list.expandedId
                revealLater.restart()
            }

            Timer {
                id: revealLater

                interval: 0
                onTriggered: if (agenda.revealing !== "") agenda.reveal(agenda.revealing, false)
            }

            // Scrolls so that the row of `id` stands in the middle, or shows whole with the least
            // movement, gliding there.
            function reveal(id, centred) {
                if (height <= 0) {
                    pendingReveal = id
                    pendingCentred = centred
                    return
                }
                const index = column.list.entryIndexOf(id)
                if (index < 0)
                    return
                const from = contentY
                positionViewAtIndex(index, centred ? ListView.Center : ListView.Contain)
                const to = contentY
                contentY = from
                glide.to = to
                const spring = centred ? ThemeMotion.spring030 : ThemeMotion.spring025
                glide.duration = spring.duration
                glide.easing = spring.easing
                glide.restart()
            }

            // A highlighted row glides to the middle on a spring of 0.3 s, an opened one into
            // view on one of 0.25 s.
            NumberAnimation {
                id: glide

                target: agenda
                property: "contentY"
            }

            Connections {
                target: column.list
                function onScrollRequested(id, centred) {
                    agenda.revealing = centred ? "" : id
                    agenda.reveal(id, centred)
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // A layout is no wider than its widest child, so it is centred as they are.
            Layout.alignment: Qt.AlignHCenter
            visible: column.list.empty
            spacing: IslandRemindersLook.emptySpacing

            Item {
                Layout.fillHeight: true
            }
            IslandSymbol {
                Layout.alignment: Qt.AlignHCenter
                symbol: "checkmark.circle"
                size: IslandRemindersLook.emptySymbolFont
                weight: Font.Light
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.3)
                Accessible.ignored: true
            }
            // What a sighted user reads of the empty list, a screen reader reads too.
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: column.list.emptyTitle
                textFormat: Text.PlainText
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.7)
                font.pixelSize: IslandRemindersLook.emptyTitleFont
                font.weight: Font.DemiBold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: column.width - 2 * IslandRemindersLook.columnPadding
                visible: column.list.emptyHint !== ""
                text: column.list.emptyHint
                textFormat: Text.PlainText
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                font.pixelSize: IslandRemindersLook.emptyHintFont
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item {
                Layout.fillHeight: true
            }
        }

        // The undo bar opens in place under the agenda as a change is made and closes as it is
        // dropped, on the list's 0.2 s spring; the column's gap above it opens with it.
        Disclosure {
            id: undoPlace

            Layout.fillWidth: true
            Layout.topMargin: -IslandRemindersLook.columnSpacing
            open: column.list.hasUndo

            Behavior on openness {
                NumberAnimation {
                    duration: ThemeMotion.spring020.duration
                    easing: ThemeMotion.spring020.easing
                }
            }

            Item {
                implicitHeight: IslandRemindersLook.undoHeight + IslandRemindersLook.columnSpacing

                IslandReminderUndoBar {
                    // Closing, the bar keeps the words of the change it offered.
                    readonly property string offered: column.list.undoMessage
                    readonly property string offeredSymbol: column.list.undoSymbol

                    y: IslandRemindersLook.columnSpacing
                    width: parent.width
                    onOfferedChanged: if (offered !== "") message = offered
                    onOfferedSymbolChanged: if (offeredSymbol !== "") symbol = offeredSymbol
                    Component.onCompleted: {
                        message = offered
                        symbol = offeredSymbol
                    }
                    onUndo: column.list.undo()
                }
            }
        }
    }
}
