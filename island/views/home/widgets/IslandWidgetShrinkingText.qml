// A Home widget's text of up to `lines` lines at `fullPixelSize` in the `room` its tile gives it:
// a text that would take more lines at its full size shrinks, down to `shrink` of its size, before
// what still does not fit is cut at its end, keeping the height of its lines at full size while it
// shrinks. No wider than it needs, so that a text that fits keeps its lines while the tile's width
// moves.
import QtQuick

Text {
    id: shrinking

    property real room: 0
    property int lines: 2
    property real fullPixelSize: 12
    property real shrink: 0.85
    // More lines at its full size than it may take.
    readonly property bool crowded: atFullSize.lineCount > lines

    width: Math.min(atFullSize.implicitWidth, room)
    height: crowded ? topPadding + bottomPadding + lines * fullLine.height : implicitHeight
    textFormat: Text.PlainText
    font.pixelSize: fullPixelSize
    wrapMode: Text.Wrap
    // Shrinking to fit its room needs a line more than the room holds at full size.
    maximumLineCount: crowded ? lines + 1 : lines
    fontSizeMode: crowded ? Text.Fit : Text.FixedSize
    minimumPixelSize: Math.ceil(fullPixelSize * shrink)
    elide: Text.ElideRight

    FontMetrics {
        id: fullLine

        font: atFullSize.font
    }
    Text {
        id: atFullSize

        visible: false
        width: shrinking.room
        text: shrinking.text
        textFormat: Text.PlainText
        font.family: shrinking.font.family
        font.pixelSize: shrinking.fullPixelSize
        font.weight: shrinking.font.weight
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
}
