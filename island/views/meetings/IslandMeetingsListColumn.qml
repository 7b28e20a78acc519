// The left column of the Meetings page: a header with the day's title (a button back to today),
// the previous and next day, "Record a Meeting" while nothing records, and the history toggle;
// below it the day's meetings and recordings, an empty state that offers to connect the calendar,
// or, in history mode, the saved meeting sessions' sidebar. It draws what its view model derives;
// the page's state is the Meetings navigation's. A click moves the chosen row's fill with a short
// spring, a newly chosen row slides into view, and the history cross-fades with the day's list.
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

Item {
    id: column

    required property IslandMeetingsListColumnModel viewModel

    implicitWidth: IslandMeetingsTheme.listWidth
    implicitHeight: 360
    clip: true

    IslandCardBackground {
        anchors.fill: parent
        cornerRadius: IslandMeetingsTheme.listRadius
    }

    // Record a Meeting hides as its recording starts, and the day's buttons as the history shows:
    // the keyboard goes on to the first button of the row still shown, where it rested unseen.
    FocusHandover {
        group: header
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: ThemeMetrics.spacingS

        RowLayout {
            id: header

            Layout.fillWidth: true
            Layout.preferredHeight: IslandMeetingsTheme.listHeaderHeight
            Layout.topMargin: IslandMeetingsTheme.listInset
            Layout.leftMargin: IslandMeetingsTheme.listInset
            Layout.rightMargin: IslandMeetingsTheme.listInset
            spacing: ThemeMetrics.spacingXs

            Text {
                visible: column.viewModel.showsHistory
                Layout.fillWidth: true
                Layout.leftMargin: IslandMeetingsTheme.listTitleInset
                text: qsTr("Meeting History")
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: IslandMeetingsTheme.listHeaderFont * 0.8
                font.pixelSize: IslandMeetingsTheme.listHeaderFont
                font.weight: Font.DemiBold
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
            }

            IslandButton {
                id: dayTitle

                visible: !column.viewModel.showsHistory
                Layout.fillWidth: true
                Layout.preferredHeight: IslandMeetingsTheme.listHeaderHeight
                kind: IslandButtonStyle.Text
                Accessible.name: column.viewModel.dayTitle
                onClicked: column.viewModel.showToday()

                contentItem: Text {
                    leftPadding: IslandMeetingsTheme.listTitleInset
                    rightPadding: IslandMeetingsTheme.listTitleInset
                    verticalAlignment: Text.AlignVCenter
                    text: column.viewModel.dayTitle
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: IslandMeetingsTheme.listHeaderFont * 0.8
                    font.pixelSize: IslandMeetingsTheme.listHeaderFont
                    font.weight: Font.DemiBold
                    color: titleTint.color

                    IslandHoverColor {
                        id: titleTint

                        resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                        hovered: ThemeColours.islandText
                    }
                }

                HoverToolTip {
                    control: dayTitle
                    hovering: dayTitle.hovered
                    text: qsTr("Today")
                }
            }

            IslandIconButton {
                visible: !column.viewModel.showsHistory
                symbol: "chevron.left"
                size: 11
                help: qsTr("Previous Day")
                onClicked: column.viewModel.moveDay(-1)
            }

            IslandIconButton {
                visible: !column.viewModel.showsHistory
                symbol: "chevron.right"
                size: 11
                help: qsTr("Next Day")
                onClicked: column.viewModel.moveDay(1)
            }

            IslandIconButton {
                visible: column.viewModel.showsRecordButton
                symbol: "record.circle"
                size: 13
                help: qsTr("Record a Meeting")
                onClicked: column.viewModel.recordMeeting()
            }

            IslandIconButton {
                symbol: "clock.arrow.circlepath"
                size: 12
                isOn: column.viewModel.showsHistory
                help: qsTr("Meeting History")
                onClicked: column.viewModel.toggleHistory()
            }
        }

        // The day's list and the history share the body and cross-fade with the history
        // toggle's spring.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AssistantSessionSidebar {
                anchors.fill: parent
                opacity: column.viewModel.showsHistory ? 1 : 0
                visible: opacity > 0
                enabled: column.viewModel.showsHistory
                viewModel: column.viewModel.sidebar
                acceptsShortcuts: column.viewModel.sidebarAcceptsShortcuts

                Behavior on opacity {
                    NumberAnimation {
                        duration: ThemeMotion.islandMeetingsListHistorySpring.duration
                        easing: ThemeMotion.islandMeetingsListHistorySpring.easing
                    }
                }
            }

            Item {
                anchors.fill: parent
                anchors.leftMargin: IslandMeetingsTheme.listInset
                anchors.rightMargin: IslandMeetingsTheme.listInset
                anchors.bottomMargin: IslandMeetingsTheme.listInset
                opacity: column.viewModel.showsHistory ? 0 : 1
                visible: opacity > 0
                enabled: !column.viewModel.showsHistory

                Behavior on opacity {
                    NumberAnimation {
                        duration: ThemeMotion.islandMeetingsListHistorySpring.duration
                        easing: ThemeMotion.islandMeetingsListHistorySpring.easing
                    }
                }

                ColumnLayout {
                    visible: column.viewModel.rows.length === 0
                    anchors.fill: parent
                    anchors.leftMargin: IslandMeetingsTheme.spacing
                    anchors.rightMargin: IslandMeetingsTheme.spacing
                    spacing: ThemeMetrics.spacingM

                    Item { Layout.fillHeight: true }

                    SymbolIcon {
                        Layout.alignment: Qt.AlignHCenter
                        symbol: column.viewModel.isCalendarConnected
                                ? "calendar.badge.checkmark" : "calendar.badge.exclamationmark"
                        size: IslandMeetingsTheme.listEmptySymbol
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.3)
                    }

                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: column.viewModel.isCalendarConnected
                              ? qsTr("No meetings.")
                              : qsTr("Connect your calendar to see your meetings here.")
                        textFormat: Text.PlainText
                        font.pixelSize: IslandMeetingsTheme.listEmptyFont
                        font.weight: Font.Medium
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                    }

                    IslandCapsuleButton {
                        visible: !column.viewModel.isCalendarConnected
                        Layout.alignment: Qt.AlignHCenter
                        title: qsTr("Connect Calendar")
                        symbol: "calendar"
                        onClicked: column.viewModel.connectCalendar()
                    }

                    Text {
                        Layout.fillWidth: true
                        visible: !column.viewModel.isCalendarConnected && text !== ""
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: column.viewModel.connectNote
                        textFormat: Text.PlainText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        font.pixelSize: ThemeType.fontCaption
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                    }

                    Item { Layout.fillHeight: true }
                }

                // The rows in a scrolling stack (every row is made: a day holds few), so that a
                // rebuild of the rows leaves the scroll where it was.
                Flickable {
                    id: list

                    // The choice the list last scrolled for: a rebuild that keeps it (the
                    // minute's refresh) leaves the scroll where the user put it.
                    property string scrolledFor: ""
                    readonly property real rowStep: IslandMeetingsTheme.listRowHeight + rows.spacing

                    visible: column.viewModel.rows.length > 0
                    anchors.fill: parent
                    clip: true
                    contentWidth: width
                    contentHeight: rows.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    // The user's own scroll wins over a slide under way.
                    onMovementStarted: scrollMotion.stop()

                    IslandMeetingListSelection {
                        z: -1
                        width: list.width
                        index: list.indexOfRow(column.viewModel.rows, column.viewModel.selectedRowID)
                        rowSpacing: rows.spacing
                    }

                    Column {
                        id: rows

                        width: list.width
                        spacing: ThemeMetrics.spacingXxs

                        Repeater {
                            model: column.viewModel.rows

                            delegate: IslandMeetingListRow {
                                required property var modelData

                                width: rows.width
                                entry: modelData
                                timeWidth: column.viewModel.timeWidth
                                onClicked: column.viewModel.selectRow(modelData.id)
                            }
                        }
                    }

                    NumberAnimation {
                        id: scrollMotion

                        target: list
                        property: "contentY"
                        duration: ThemeMotion.islandMeetingsListScrollSpring.duration
                        easing: ThemeMotion.islandMeetingsListScrollSpring.easing
                    }

                    function indexOfRow(rowList, id) {
                        for (let i = 0; i < rowList.length; ++i)
                            if (rowList[i].id === id)
                                return i
                        return -1
                    }

                    // Brings a newly chosen row into view: at once when the list is first shown,
                    // else sliding there with the scroll's spring. A rebuild that keeps the
                    // choice, or a choice gone, scrolls nothing.
                    function scrollToChosen(first) {
                        const chosen = column.viewModel.selectedRowID
                        const moved = chosen !== scrolledFor
                        scrolledFor = chosen
                        const index = indexOfRow(column.viewModel.rows, chosen)
                        if (!moved || index < 0)
                            return
                        const top = index * rowStep
                        const bottom = top + IslandMeetingsTheme.listRowHeight
                        const rowsHeight = column.viewModel.rows.length * rowStep - rows.spacing
                        const lowest = Math.max(0, rowsHeight - height)
                        let to = contentY
                        if (top < contentY)
                            to = top
                        else if (bottom > contentY + height)
                            to = bottom - height
                        to = Math.max(0, Math.min(to, lowest))
                        scrollMotion.stop()
                        if (to === contentY)
                            return
                        if (first) {
                            contentY = to
                            return
                        }
                        scrollMotion.from = contentY
                        scrollMotion.to = to
                        scrollMotion.start()
                    }

                    Component.onCompleted: scrollToChosen(true)

                    Connections {
                        target: column.viewModel

                        function onRowsChanged() {
                            list.scrollToChosen(false)
                        }
                    }
                }
            }
        }
    }
}
