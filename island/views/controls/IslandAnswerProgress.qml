// The block shown while an answer is written: a small spinning mark and one line (a retry note,
// else what the engine is doing, else "Thinking…") in white at 55%, truncated in the middle; below
// it the text streamed so far, when there is any, in the answer text size, white at 70%,
// selectable.
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Column {
    id: block

    // The line and the streamed text, as the view model words them.
    property string line
    property string text
    property real textSize: ThemeType.fontBody

    spacing: ThemeMetrics.spacingS

    Row {
        width: block.width
        spacing: ThemeMetrics.spacingS

        ProgressSpinner {
            id: spinner

            anchors.verticalCenter: parent.verticalCenter
            width: ThemeType.fontBody
            height: ThemeType.fontBody
            running: block.visible
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: block.width - spinner.width - parent.spacing
            text: block.line
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            maximumLineCount: 1
            font.pixelSize: ThemeType.fontCallout
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
        }
    }
    TextEdit {
        visible: block.text !== ""
        width: block.width
        text: block.text
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        font.pixelSize: block.textSize
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.7)
        selectionColor: ThemeColours.withAlpha(ThemeColours.assistantAccent, 0.5)
    }
}
