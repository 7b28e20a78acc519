// The strip under a shown write-up: rewrites of it as chips in a row that scrolls sideways and
// fades out at its end, then a one-line question field and a round send button. Decisions in
// IslandMeetingFollowUpBarModel.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Column {
    id: bar

    property IslandMeetingFollowUpBarModel model

    spacing: ThemeMetrics.spacingS

    // The chips scroll under a fade that stands at the bar's right edge, over the chips it cuts.
    Item {
        visible: bar.model ? bar.model.refinements.length > 0 : false
        width: bar.width
        height: ThemeMetrics.islandChipHeight

        Flickable {
            id: chips

            anchors.fill: parent
            contentWidth: chipRow.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: chipRow

                spacing: ThemeMetrics.spacingS

                Repeater {
                    model: bar.model ? bar.model.refinements : []

                    IslandChip {
                        id: refinementChip

                        required property var modelData
                        required property int index

                        title: modelData.title
                        enabled: bar.model.refinementsEnabled
                        opacity: enabled ? 1 : 0.45
                        onClicked: bar.model.refine(index)

                        HoverToolTip {
                            control: refinementChip
                            hovering: refinementChip.hovered
                            text: refinementChip.modelData.help
                        }
                    }
                }
                Item {
                    width: IslandMeetingsTheme.meetingFollowUpTrailingGap
                    height: 1
                }
            }
        }
        // The chips fade out over the bar's last points.
        Rectangle {
            anchors.right: parent.right
            width: IslandMeetingsTheme.meetingFollowUpFade
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: ThemeColours.withAlpha(ThemeColours.islandFill, 0) }
                GradientStop { position: 1; color: ThemeColours.islandFill }
            }
        }
    }

    Row {
        width: bar.width
        spacing: ThemeMetrics.spacingS

        Item {
            width: bar.width - send.width - parent.spacing
            height: IslandMeetingsTheme.meetingFollowUpFieldHeight

            IslandFieldBackground {
                anchors.fill: parent
            }
            TextField {
                id: field

                TextBound.length: TextBound.longest
                anchors.fill: parent
                leftPadding: IslandMeetingsTheme.meetingFollowUpFieldInset
                rightPadding: IslandMeetingsTheme.meetingFollowUpFieldInset
                background: null
                placeholderText: bar.model ? bar.model.placeholder : ""
                Accessible.name: bar.model ? bar.model.placeholder : ""
                placeholderTextColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                color: ThemeColours.islandText
                font.pixelSize: IslandMeetingsTheme.meetingFollowUpFieldFont
                text: bar.model ? bar.model.followUp : ""
                onTextEdited: bar.model.followUp = text
                onAccepted: bar.model.send()
            }
        }
        IslandButton {
            id: send

            anchors.verticalCenter: parent.verticalCenter
            kind: IslandButtonStyle.Tool
            enabled: bar.model ? bar.model.canSend : false
            Accessible.name: bar.model ? bar.model.sendLabel : ""
            HoverToolTip {
                control: send
                hovering: send.hovered
                text: bar.model ? bar.model.sendHelp : ""
                delay: 0
            }
            onClicked: bar.model.send()

            contentItem: Rectangle {
                implicitWidth: IslandMeetingsTheme.meetingFollowUpSendSize
                implicitHeight: IslandMeetingsTheme.meetingFollowUpSendSize
                radius: width / 2
                color: send.enabled ? ThemeColours.islandAccent : ThemeColours.withAlpha(ThemeColours.islandText, 0.1)

                SymbolIcon {
                    anchors.centerIn: parent
                    symbol: "arrow.up"
                    size: IslandMeetingsTheme.meetingFollowUpSendSymbol
                    weight: Font.Bold
                    color: send.enabled ? ThemeColours.islandCapsuleContent : ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                }
            }
        }
    }
}
