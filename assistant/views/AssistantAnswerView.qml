// An answer of the assistant: its text as plain text (never read as markup), in the answer text
// size, wrapping at the view's width.
import QtQuick
import Korvane.Ui

Item {
    id: root

    // The answer's text as the model wrote it.
    property string text
    // The point size of body text.
    property real textSize: Theme.fontBody

    implicitWidth: body.implicitWidth
    implicitHeight: body.implicitHeight

    Text {
        id: body

        width: root.width
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: root.textSize
        color: Theme.islandText
    }
}
