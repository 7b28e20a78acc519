// One row of the Meetings page's day list: the start time in a column of fixed width, the title
// over its one-line status (words in their tone, or "Recording" with the running clock) and the
// trailing mark (recording dot, blue dot of a meeting under way, green check of written notes).
// The list draws the chosen row's fill under it (IslandMeetingListSelection), so that the fill can
// slide between rows. Everything comes from the list column's view model.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: row

    required property var entry

    // The status words' colours by tone: quiet grey, live blue, ready green, missed orange.
    function toneColor(tone: int): color {
        return tone === IslandMeetingsListColumnModel.Live ? Theme.islandMeetingBlue
             : tone === IslandMeetingsListColumnModel.Ready ? Theme.withAlpha(Theme.islandDoneGreen, 0.9)
             : tone === IslandMeetingsListColumnModel.Missed ? Theme.withAlpha(Theme.islandOrange, 0.85)
             : Theme.withAlpha(Theme.islandText, 0.5)
    }
    required property real timeWidth

    kind: IslandButtonStyle.Rounded
    cornerRadius: Theme.islandMeetingsListRowRadius
    implicitHeight: Theme.islandMeetingsListRowHeight
    Accessible.name: row.entry.time + ", " + row.entry.title + ", "
                     + (row.entry.recording ? qsTr("Recording") : row.entry.statusText)
    Accessible.selected: row.entry.selected

    contentItem: Item {
        implicitHeight: Theme.islandMeetingsListRowHeight

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.islandMeetingsListInset
            anchors.rightMargin: Theme.islandMeetingsListInset
            spacing: Theme.spacingM

            Text {
                Layout.preferredWidth: row.timeWidth
                horizontalAlignment: Text.AlignRight
                text: row.entry.time
                textFormat: Text.PlainText
                font.pixelSize: Theme.islandMeetingsListDetailFont
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.islandMeetingsListDetailFont * 0.8
                color: Theme.withAlpha(Theme.islandText, row.entry.timeOpacity)
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingHairline

                Text {
                    Layout.fillWidth: true
                    text: row.entry.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: Theme.islandMeetingsListTitleFont
                    font.weight: Font.DemiBold
                    color: Theme.withAlpha(Theme.islandText, row.entry.titleOpacity)
                }

                Text {
                    visible: !row.entry.recording
                    Layout.fillWidth: true
                    text: row.entry.statusText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: Theme.islandMeetingsListDetailFont
                    font.weight: row.entry.tone === IslandMeetingsListColumnModel.Live ? Font.DemiBold : Font.Normal
                    color: row.toneColor(row.entry.tone)
                }

                Row {
                    visible: row.entry.recording
                    spacing: Theme.spacingXs

                    Text {
                        text: qsTr("Recording")
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.islandMeetingsListDetailFont
                        font.weight: Font.DemiBold
                        color: Theme.islandRecordingRed
                    }

                    IslandElapsed {
                        visible: row.entry.recording
                        since: new Date(row.entry.recordingSince)
                        font.pixelSize: Theme.islandMeetingsListDetailFont
                        font.weight: Font.DemiBold
                        color: Theme.islandRecordingRed
                    }
                }
            }

            Item {
                Layout.preferredWidth: Math.max(Theme.spacingXs, mark.width)
                implicitHeight: mark.height

                Item {
                    id: mark

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: childrenRect.width
                    height: childrenRect.height

                    IslandRecordingDot {
                        visible: row.entry.mark === IslandMeetingsListColumnModel.RecordingDot
                        diameter: Theme.islandMeetingsListRecordingDot
                    }

                    Rectangle {
                        visible: row.entry.mark === IslandMeetingsListColumnModel.LiveDot
                        width: Theme.islandMeetingsListLiveDot
                        height: width
                        radius: width / 2
                        color: Theme.islandMeetingBlue
                    }

                    SymbolIcon {
                        visible: row.entry.mark === IslandMeetingsListColumnModel.Checkmark
                        symbol: "checkmark.circle.fill"
                        size: Theme.islandMeetingsListCheckmark
                        color: Theme.islandDoneGreen
                    }
                }
            }
        }
    }
}
