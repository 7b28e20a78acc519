// A token field of participants: each name a chip with its remove button, then a draft field in
// which a comma, semicolon or line break finishes a name and Return finishes all of them. The
// names and what a finished draft becomes are the setup tab's (IslandMeetingSetupTabModel); the
// field keeps only the unfinished draft. At most `maxHeight` high; taller content scrolls.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Flickable {
    id: field

    required property IslandMeetingSetupTabModel viewModel
    property string prompt
    property real maxHeight: Theme.meetingSetupParticipantsMaxHeight

    implicitHeight: Math.min(flow.implicitHeight + 2 * Theme.spacingS, maxHeight)
    contentHeight: flow.implicitHeight + 2 * Theme.spacingS
    contentWidth: width
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    IslandFieldBackground {
        width: field.width
        height: Math.max(field.height, field.contentHeight)
    }

    IslandChipFlow {
        id: flow

        x: Theme.spacingS
        y: Theme.spacingS
        width: field.width - 2 * Theme.spacingS

        Repeater {
            model: field.viewModel.guests

            delegate: Rectangle {
                id: chip

                required property string modelData
                required property int index

                implicitWidth: chipRow.implicitWidth + 2 * Theme.islandChipInset
                implicitHeight: Theme.islandChipHeight
                radius: height / 2
                color: Theme.withAlpha(Theme.islandText, 0.08)

                Row {
                    id: chipRow

                    anchors.centerIn: parent
                    spacing: Theme.islandChipGap

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.modelData
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.islandChipFont
                        color: Theme.withAlpha(Theme.islandText, 0.85)
                    }
                    IslandButton {
                        anchors.verticalCenter: parent.verticalCenter
                        kind: IslandButtonStyle.Text
                        Accessible.name: qsTr("Remove %1").arg(chip.modelData)
                        onClicked: field.viewModel.removeGuest(chip.index)

                        contentItem: SymbolIcon {
                            symbol: "xmark"
                            size: Theme.meetingHeaderPencilGlyph
                            weight: Font.Bold
                            color: Theme.withAlpha(Theme.islandText, 0.5)
                        }
                    }
                }
            }
        }

        TextField {
            id: draft

            implicitWidth: Math.max(120, flow.width / 3)
            placeholderText: field.viewModel.guests.length === 0 ? field.prompt : ""
            placeholderTextColor: Theme.withAlpha(Theme.islandText, 0.35)
            color: Theme.islandText
            font.pixelSize: Theme.islandFieldFont
            background: null
            Accessible.name: qsTr("Who else is in the meeting")
            onTextEdited: {
                const rest = field.viewModel.takeFinishedNames(text)
                if (rest !== text)
                    text = rest
            }
            onAccepted: {
                field.viewModel.takeAllNames(text)
                text = ""
            }
        }
    }
}
