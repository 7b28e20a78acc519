// The card "Write Up the Meeting": the four write-up kinds as rows (symbol, title with its pass
// badge, description, tooltip), the meeting's kind marked; rows are dimmed and do nothing while no
// write-up can start. Under notes, the notes-shape picker. Decisions in
// IslandMeetingOutputChooserModel.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Flickable {
    id: chooser

    property IslandMeetingOutputChooserModel model

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column

        width: chooser.width - ThemeMetrics.spacingXs
        spacing: ThemeMetrics.spacingS

        Row {
            width: parent.width

            IslandPanelTitle {
                id: title

                anchors.verticalCenter: parent.verticalCenter
                text: chooser.model ? chooser.model.title : ""
            }
            Item {
                width: parent.width - title.width - close.width
                height: 1
            }
            IslandIconButton {
                id: close

                symbol: "xmark"
                size: 10
                help: chooser.model ? chooser.model.closeHelp : ""
                onClicked: chooser.model.close()
            }
        }

        Repeater {
            model: chooser.model ? chooser.model.rows : []

            IslandButton {
                id: row

                required property var modelData
                required property int index

                width: column.width
                kind: IslandButtonStyle.Rounded
                cornerRadius: IslandMeetingsTheme.meetingChooserRowRadius
                enabled: chooser.model.rowsEnabled
                opacity: enabled ? 1 : 0.5
                Accessible.name: modelData.title
                Accessible.checkable: true
                Accessible.checked: modelData.marked
                HoverToolTip {
                    control: row
                    hovering: row.hovered
                    text: row.modelData.help
                    delay: 0
                }
                onClicked: chooser.model.choose(index)

                contentItem: Rectangle {
                    implicitWidth: column.width
                    implicitHeight: content.implicitHeight + 2 * IslandMeetingsTheme.meetingChooserRowInsetV
                    radius: IslandMeetingsTheme.meetingChooserRowRadius
                    color: ThemeColours.withAlpha(ThemeColours.islandText, row.modelData.marked ? 0.10 : 0.04)

                    Row {
                        id: content

                        x: IslandMeetingsTheme.meetingChooserRowInsetH
                        y: IslandMeetingsTheme.meetingChooserRowInsetV
                        width: parent.width - 2 * IslandMeetingsTheme.meetingChooserRowInsetH
                        spacing: IslandMeetingsTheme.meetingChooserRowGap

                        Item {
                            width: IslandMeetingsTheme.meetingChooserSymbolWidth
                            height: IslandMeetingsTheme.meetingChooserTitleFont + ThemeMetrics.spacingXs

                            SymbolIcon {
                                anchors.centerIn: parent
                                symbol: row.modelData.symbol
                                size: IslandMeetingsTheme.meetingChooserSymbolSize
                                weight: Font.DemiBold
                                color: row.modelData.marked
                                       ? ThemeColours.islandAccent
                                       : ThemeColours.withAlpha(ThemeColours.islandText, 0.7)
                            }
                        }
                        Column {
                            width: content.width - IslandMeetingsTheme.meetingChooserSymbolWidth
                                   - content.spacing
                            spacing: ThemeMetrics.spacingXxs

                            Row {
                                spacing: ThemeMetrics.spacingS

                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: row.modelData.title
                                    textFormat: Text.PlainText
                                    font.pixelSize: IslandMeetingsTheme.meetingChooserTitleFont
                                    font.weight: Font.DemiBold
                                    color: ThemeColours.islandText
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: row.modelData.badge !== ""
                                    text: row.modelData.badge
                                    textFormat: Text.PlainText
                                    font.pixelSize: IslandMeetingsTheme.meetingChooserBadgeFont
                                    font.weight: Font.DemiBold
                                    color: ThemeColours.withAlpha(ThemeColours.islandOrange, 0.9)
                                }
                            }
                            Text {
                                width: parent.width
                                text: row.modelData.line
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: IslandMeetingsTheme.meetingChooserLineFont
                                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                            }
                        }
                    }
                }
            }
        }

        Item {
            visible: chooser.model ? chooser.model.showsNotesShape : false
            width: 1
            height: ThemeMetrics.spacingS - column.spacing
        }
        IslandPanelTitle {
            visible: chooser.model ? chooser.model.showsNotesShape : false
            text: chooser.model ? chooser.model.notesShapeTitle : ""
        }
        IslandMeetingNotesShapePicker {
            visible: chooser.model ? chooser.model.showsNotesShape : false
            width: column.width
            model: chooser.model ? chooser.model.notesShape : null
        }
    }
}
