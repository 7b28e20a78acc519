// One spoken line of the assistant panel's transcript as a chat bubble: the user's own lines on
// the trailing side in the accent's tint, the other side's on the leading side in faint white. A
// line still being transcribed is italic and faded and offers no answer. The answer button sits
// between the bubble and the free space and shows while the pointer is anywhere over the row.
// Everything but the hover comes from the pane's view model.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Item {
    id: row

    property bool ownSide: false
    property string text
    // The text may still change (a live line).
    property bool live: false
    property var textColour: ({ base: PanelColourBase.White, opacity: 1 })
    property var bubbleFill: ({ base: PanelColourBase.White, opacity: 0.08 })
    property real minimumSpacer: 64
    property string accessibilityLabel
    property string answerLabel
    // Whether the row offers an answer, and whether answers are disabled now.
    property bool answerable: false
    property bool answerDisabled: false
    property var answerSymbolColour: ({ base: PanelColourBase.Accent, opacity: 1 })

    signal answer()

    readonly property real gap: AssistantTranscriptLook.rowGap
    readonly property real buttonRoom: answerable ? answerButton.implicitWidth + gap : 0

    implicitHeight: bubble.height

    HoverHandler {
        id: hover
    }

    TranscriptAnswerButton {
        id: answerButton

        anchors.bottom: parent.bottom
        x: row.ownSide ? bubble.x - row.gap - width : bubble.x + bubble.width + row.gap
        present: row.answerable
        disabled: row.answerDisabled
        symbolColour: row.answerSymbolColour
        shown: hover.hovered
        label: row.answerLabel
        onClicked: row.answer()
    }

    Rectangle {
        id: bubble

        readonly property real padH: AssistantTranscriptLook.bubbleInsetH
        readonly property real padV: AssistantTranscriptLook.bubbleInsetV
        readonly property real maxWidth: Math.max(0, row.width - row.minimumSpacer - row.gap - row.buttonRoom)

        x: row.ownSide ? row.width - width : 0
        width: Math.min(label.implicitWidth + 2 * padH, maxWidth)
        height: label.implicitHeight + 2 * padV
        radius: AssistantTranscriptLook.bubbleCorner
        color: ThemeColourRoles.panelColour(row.bubbleFill)
        opacity: row.live ? 0.55 : 1
        Accessible.role: Accessible.StaticText
        Accessible.name: row.accessibilityLabel
        Accessible.description: row.text

        Text {
            id: label

            x: bubble.padH
            y: bubble.padV
            width: bubble.width - 2 * bubble.padH
            text: row.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: row.ownSide ? Text.AlignRight : Text.AlignLeft
            font.pixelSize: AssistantTranscriptLook.bubbleFont
            font.italic: row.live
            color: ThemeColourRoles.panelColour(row.textColour)
        }
    }
}
