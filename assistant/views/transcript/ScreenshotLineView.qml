// One picture of the assistant panel's transcript, always on the user's (trailing) side: its
// caption (the source's name and symbol) above its thumbnail, at its own aspect ratio and at most
// 180 points wide, with a badge that says it opens full size and, when the picture may be removed,
// a remove button on its top-trailing corner. The answer button shows while the pointer is over
// the row. Everything but the hover comes from the pane's view model.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: row

    property string caption
    property string captionSymbol
    property string answerLabel
    property var thumbnail
    // The picture's height per width.
    property real thumbnailAspect: 1
    property real minimumSpacer: 64
    property bool answerable: false
    property bool answerDisabled: false
    property var answerSymbolColour: ({ base: PanelColourBase.Accent, opacity: 1 })
    property bool removable: false

    signal answer()
    signal open()
    signal remove()

    readonly property real gap: AssistantTranscriptLook.rowGap
    readonly property real buttonRoom: answerable ? answerButton.implicitWidth + gap : 0
    readonly property real thumbnailRadius: AssistantTranscriptLook.thumbnailCorner

    implicitHeight: stack.height

    HoverHandler {
        id: hover
    }

    TranscriptAnswerButton {
        id: answerButton

        anchors.bottom: parent.bottom
        x: stack.x - row.gap - width
        present: row.answerable
        disabled: row.answerDisabled
        symbolColour: row.answerSymbolColour
        shown: hover.hovered
        label: row.answerLabel
        onClicked: row.answer()
    }

    Column {
        id: stack

        readonly property real maxWidth: Math.max(0, row.width - row.minimumSpacer - row.gap - row.buttonRoom)

        x: row.width - width
        width: Math.max(captionRow.implicitWidth, thumbnailButton.width)
        spacing: AssistantTranscriptLook.captionGap

        Row {
            id: captionRow

            anchors.right: parent.right
            spacing: AssistantTranscriptLook.labelGap

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: row.captionSymbol
                size: 10.5
                weight: Font.DemiBold
                color: ThemeColours.assistantAccent
            }

            Text {
                text: row.caption
                textFormat: Text.PlainText
                font.pixelSize: AssistantTranscriptLook.captionFont
                font.weight: Font.DemiBold
                color: ThemeColours.assistantAccent
            }
        }

        IslandButton {
            id: thumbnailButton

            anchors.right: parent.right
            width: Math.min(AssistantTranscriptLook.thumbnailMaxWidth, stack.maxWidth)
            height: width * row.thumbnailAspect
            kind: IslandButtonStyle.Rounded
            cornerRadius: row.thumbnailRadius
            Accessible.name: row.caption
            Accessible.description: qsTr("Open Full Size")
            onClicked: row.open()

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            contentItem: Item {
                PictureThumbnailItem {
                    anchors.fill: parent
                    image: row.thumbnail
                    cornerRadius: row.thumbnailRadius
                }

                // The outline, drawn inside the edge.
                Rectangle {
                    anchors.fill: parent
                    radius: row.thumbnailRadius
                    color: "transparent"
                    border.width: 1
                    border.color: ThemeColours.withAlpha(ThemeColours.islandText, hover.hovered ? 0.35 : 0.14)
                }

                // The full-size badge, which lets clicks through.
                Rectangle {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: AssistantTranscriptLook.badgeInset
                    width: 9 + 2 * 5
                    height: width
                    radius: width / 2
                    color: ThemeColours.withAlpha(ThemeColours.islandFill, hover.hovered ? 0.8 : 0.5)

                    SymbolIcon {
                        anchors.centerIn: parent
                        symbol: "arrow.up.left.and.arrow.down.right"
                        size: 9
                        weight: Font.Bold
                        color: ThemeColours.islandText
                    }
                }
            }

            HoverToolTip {
                control: thumbnailButton
                hovering: thumbnailButton.hovered
                text: qsTr("Open Full Size")
                delay: 600
            }
        }
    }

    IslandRemoveButton {
        visible: row.removable
        x: stack.x + stack.width - width
        y: stack.y + captionRow.height + stack.spacing
        label: qsTr("Remove Image")
        onClicked: row.remove()
    }
}
