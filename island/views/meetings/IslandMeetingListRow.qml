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
        return tone === IslandMeetingsListColumnModel.Live ? ThemeColours.islandMeetingBlue
             : tone === IslandMeetingsListColumnModel.Ready ? ThemeColours.withAlpha(ThemeColours.islandDoneGreen, 0.9)
             : tone === IslandMeetingsListColumnModel.Missed ? ThemeColours.withAlpha(ThemeColours.islandOrange, 0.85)
             : ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
    }
    required property real timeWidth

    kind: IslandButtonStyle.Rounded
    cornerRadius: IslandMeetingsTheme.listRowRadius
    implicitHeight: IslandMeetingsTheme.listRowHeight
    Accessible.name: row.entry.time + ", " + row.entry.title + ", "
                     + (row.entry.recording ? qsTr("Recording") : row.entry.statusText)
    Accessible.selected: row.entry.selected

    contentItem: Item {
        implicitHeight: IslandMeetingsTheme.listRowHeight

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: IslandMeetingsTheme.listInset
            anchors.rightMargin: IslandMeetingsTheme.listInset
            spacing: ThemeMetrics.spacingM

            Text {
                Layout.preferredWidth: row.timeWidth
                horizontalAlignment: Text.AlignRight
                text: row.entry.time
                textFormat: Text.PlainText
                font.pixelSize: IslandMeetingsTheme.listDetailFont
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: IslandMeetingsTheme.listDetailFont * 0.8
                color: ThemeColours.withAlpha(ThemeColours.islandText, row.entry.timeOpacity)
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingHairline

                Text {
                    Layout.fillWidth: true
                    text: row.entry.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: IslandMeetingsTheme.listTitleFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, row.entry.titleOpacity)
                }

                Text {
                    visible: !row.entry.recording
                    Layout.fillWidth: true
                    text: row.entry.statusText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: IslandMeetingsTheme.listDetailFont
                    font.weight: row.entry.tone === IslandMeetingsListColumnModel.Live ? Font.DemiBold : Font.Normal
                    color: row.toneColor(row.entry.tone)
                }

                Row {
                    visible: row.entry.recording
                    spacing: ThemeMetrics.spacingXs

                    Text {
                        text: qsTr("Recording")
                        textFormat: Text.PlainText
                        font.pixelSize: IslandMeetingsTheme.listDetailFont
                        font.weight: Font.DemiBold
                        color: ThemeColours.islandRecordingRed
                    }

                    IslandElapsed {
                        visible: row.entry.recording
                        since: new Date(row.entry.recordingSince)
                        font.pixelSize: IslandMeetingsTheme.listDetailFont
                        font.weight: Font.DemiBold
                        color: ThemeColours.islandRecordingRed
                    }
                }
            }

            Item {
                Layout.preferredWidth: Math.max(ThemeMetrics.spacingXs, mark.width)
                implicitHeight: mark.height

                Item {
                    id: mark

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: childrenRect.width
                    height: childrenRect.height

                    IslandRecordingDot {
                        visible: row.entry.mark === IslandMeetingsListColumnModel.RecordingDot
                        diameter: IslandMeetingsTheme.listRecordingDot
                    }

                    Rectangle {
                        visible: row.entry.mark === IslandMeetingsListColumnModel.LiveDot
                        width: IslandMeetingsTheme.listLiveDot
                        height: width
                        radius: width / 2
                        color: ThemeColours.islandMeetingBlue
                    }

                    SymbolIcon {
                        visible: row.entry.mark === IslandMeetingsListColumnModel.Checkmark
                        symbol: "checkmark.circle.fill"
                        size: IslandMeetingsTheme.listCheckmark
                        color: ThemeColours.islandDoneGreen
                    }
                }
            }
        }
    }
}
