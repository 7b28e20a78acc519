// The left column of the Meetings page: a header with the day's title (a button back to today),
// the previous and next day, "Record a Meeting" while nothing records, and the history toggle;
// below it the day's meetings and recordings, an empty state that offers to connect the calendar,
// or, in history mode, the saved meeting sessions' sidebar. It draws what its view model derives;
// the page's state is the Meetings navigation's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: column

    required property IslandMeetingsListColumnModel viewModel

    implicitWidth: Theme.islandMeetingsListWidth
    implicitHeight: 360
    clip: true

    IslandCardBackground {
        anchors.fill: parent
        cornerRadius: Theme.islandMeetingsListRadius
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingS

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.islandMeetingsListHeaderHeight
            Layout.topMargin: Theme.islandMeetingsListInset
            Layout.leftMargin: Theme.islandMeetingsListInset
            Layout.rightMargin: Theme.islandMeetingsListInset
            spacing: Theme.spacingXs

            Text {
                visible: column.viewModel.showsHistory
                Layout.fillWidth: true
                Layout.leftMargin: Theme.islandMeetingsListTitleInset
                text: qsTr("Meeting History")
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.islandMeetingsListHeaderFont * 0.8
                font.pixelSize: Theme.islandMeetingsListHeaderFont
                font.weight: Font.DemiBold
                color: Theme.withAlpha(Theme.islandText, 0.85)
            }

            IslandButton {
                id: dayTitle

                visible: !column.viewModel.showsHistory
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.islandMeetingsListHeaderHeight
                kind: IslandButtonStyle.Text
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Today")
                Accessible.name: column.viewModel.dayTitle
                onClicked: column.viewModel.showToday()

                contentItem: Text {
                    leftPadding: Theme.islandMeetingsListTitleInset
                    rightPadding: Theme.islandMeetingsListTitleInset
                    verticalAlignment: Text.AlignVCenter
                    text: column.viewModel.dayTitle
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.islandMeetingsListHeaderFont * 0.8
                    font.pixelSize: Theme.islandMeetingsListHeaderFont
                    font.weight: Font.DemiBold
                    color: titleTint.color

                    IslandHoverColor {
                        id: titleTint

                        resting: Theme.withAlpha(Theme.islandText, 0.85)
                        hovered: Theme.islandText
                    }
                }
            }

            IslandIconButton {
                visible: !column.viewModel.showsHistory
                symbol: "chevron.left"
                size: 11
                help: qsTr("Previous day")
                onClicked: column.viewModel.moveDay(-1)
            }

            IslandIconButton {
                visible: !column.viewModel.showsHistory
                symbol: "chevron.right"
                size: 11
                help: qsTr("Next day")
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

        AssistantSessionSidebar {
            visible: column.viewModel.showsHistory
            Layout.fillWidth: true
            Layout.fillHeight: true
            viewModel: column.viewModel.sidebar
            acceptsShortcuts: column.viewModel.sidebarAcceptsShortcuts
        }

        Item {
            visible: !column.viewModel.showsHistory
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.islandMeetingsListInset
            Layout.rightMargin: Theme.islandMeetingsListInset
            Layout.bottomMargin: Theme.islandMeetingsListInset

            ColumnLayout {
                visible: column.viewModel.rows.length === 0
                anchors.fill: parent
                anchors.leftMargin: Theme.islandMeetingSpacing
                anchors.rightMargin: Theme.islandMeetingSpacing
                spacing: Theme.spacingM

                Item { Layout.fillHeight: true }

                SymbolIcon {
                    Layout.alignment: Qt.AlignHCenter
                    symbol: column.viewModel.isCalendarConnected ? "calendar.badge.checkmark"
                                                                  : "calendar.badge.exclamationmark"
                    size: Theme.islandMeetingsListEmptySymbol
                    color: Theme.withAlpha(Theme.islandText, 0.3)
                }

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: column.viewModel.isCalendarConnected
                          ? qsTr("No meetings.")
                          : qsTr("Connect your calendar to see your meetings here.")
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.islandMeetingsListEmptyFont
                    font.weight: Font.Medium
                    color: Theme.withAlpha(Theme.islandText, 0.45)
                }

                IslandCapsuleButton {
                    visible: !column.viewModel.isCalendarConnected
                    Layout.alignment: Qt.AlignHCenter
                    title: qsTr("Connect Calendar")
                    symbol: "calendar"
                    onClicked: column.viewModel.connectCalendar()
                }

                Item { Layout.fillHeight: true }
            }

            ListView {
                id: list

                visible: column.viewModel.rows.length > 0
                anchors.fill: parent
                clip: true
                spacing: Theme.spacingXxs
                boundsBehavior: Flickable.StopAtBounds
                model: column.viewModel.rows

                delegate: IslandMeetingListRow {
                    required property var modelData

                    width: list.width
                    entry: modelData
                    timeWidth: column.viewModel.timeWidth
                    onClicked: column.viewModel.selectRow(modelData.id)
                }

                function scrollToSelected() {
                    const rows = column.viewModel.rows
                    for (let i = 0; i < rows.length; ++i) {
                        if (rows[i].id === column.viewModel.selectedRowID) {
                            positionViewAtIndex(i, ListView.Contain)
                            return
                        }
                    }
                }

                Component.onCompleted: scrollToSelected()

                Connections {
                    target: column.viewModel

                    function onRowsChanged() {
                        if (column.viewModel.selectedRowID !== "")
                            list.scrollToSelected()
                    }
                }
            }
        }
    }
}
