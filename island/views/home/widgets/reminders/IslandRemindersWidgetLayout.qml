// The Reminders widget at its medium size, connected: the kind's icon and title with how many are
// due today in the accent, then the first three open reminders (those with a due first), each
// with a check circle in its list's colour that completes it, its title and its due (red once
// overdue); "Nothing due" halfway down when there are none. Titles are the user's and show as
// they stand; a long title keeps its room before the due is shortened.
// Qt 6.4's qmllint sees neither the face's properties from its base class (so the face is held
// untyped) nor the delegates' required properties.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: layout

    // An IslandRemindersWidgetModel.
    required property var face

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: IslandRemindersLook.widgetPadding
        spacing: IslandRemindersLook.widgetSpacing

        IslandWidgetHeader {
            Layout.fillWidth: true
            symbol: layout.face.symbol
            tint: layout.face.tint
            title: layout.face.title

            Text {
                visible: layout.face.badge !== ""
                text: layout.face.badge
                textFormat: Text.PlainText
                font.pixelSize: IslandRemindersLook.widgetBadgeFont
                font.weight: Font.Bold
                color: IslandRemindersLook.accent
            }
        }

        Repeater {
            model: layout.face.rows

            RowLayout {
                id: reminderRow

                required property var modelData
                // The room the due may take: what the title, at its whole width, leaves of the row.
                readonly property real dueRoom: Math.max(0, width - check.implicitWidth
                                                          - 2 * spacing - IslandRemindersLook.widgetDueGap
                                                          - Math.ceil(titleMetrics.advanceWidth))

                Layout.fillWidth: true
                Layout.preferredHeight: IslandRemindersLook.widgetRowHeight
                spacing: IslandRemindersLook.widgetRowSpacing

                TextMetrics {
                    id: titleMetrics

                    font: titleText.font
                    text: reminderRow.modelData.title
                }
                IslandButton {
                    id: check

                    kind: IslandButtonStyle.Text
                    Accessible.name: qsTr("Mark as Completed")
                    onClicked: layout.face.complete(reminderRow.modelData.id)

                    contentItem: Rectangle {
                        implicitWidth: IslandRemindersLook.widgetCheckSize
                        implicitHeight: IslandRemindersLook.widgetCheckSize
                        radius: width / 2
                        color: "transparent"
                        border.width: IslandRemindersLook.checkLineWidth
                        border.color: reminderRow.modelData.tint
                    }

                    HoverToolTip {
                        control: check
                        hovering: check.hovered
                        text: qsTr("Mark as Completed")
                    }
                }
                Text {
                    id: titleText

                    // The title keeps its room first; the due is shortened before it is.
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: reminderRow.modelData.title
                    textFormat: Text.PlainText
                    color: ThemeColours.islandText
                    font.pixelSize: IslandRemindersLook.widgetTitleFont
                    font.weight: Font.DemiBold
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Text {
                    Layout.leftMargin: IslandRemindersLook.widgetDueGap
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: implicitWidth
                    Layout.maximumWidth: reminderRow.dueRoom
                    visible: reminderRow.modelData.dueText !== ""
                    text: reminderRow.modelData.dueText
                    textFormat: Text.PlainText
                    color: reminderRow.modelData.overdue ? IslandRemindersLook.overdue
                                                         : ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                    font.pixelSize: IslandRemindersLook.widgetDueFont
                    font.weight: Font.Medium
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Text {
            visible: layout.face.rows.length === 0
            text: qsTr("Nothing due")
            font.pixelSize: IslandRemindersLook.widgetNothingFont
            font.weight: Font.DemiBold
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: layout.face.rows.length === 0
        }
    }
}
