// A Home widget's one-line text that shrinks to fit the room its tile gives it, from
// `fullPixelSize` down to `smallestPixelSize`, eliding what still does not fit, and that is no
// wider than it needs. The size it fits at follows from its width at the full size, measured once
// for each text: while the tile's width moves with the panel the text keeps its layout until the
// whole pixel size it fits at changes, where a text searching for its size would lay itself out
// several times at each new width. With `fitting` off it is a text of its full size, as wide as
// it needs up to its room.
import QtQuick

Text {
    id: fitted

    // The width the tile gives the text.
    property real room: 0
    property real fullPixelSize: 12
    property real smallestPixelSize: fullPixelSize * 0.6
    // False: the text keeps its full size (and may wrap, where its lines allow).
    property bool fitting: true

    width: Math.min(room, implicitWidth)
    font.pixelSize: {
        const natural = atFullSize.implicitWidth
        if (!fitting || natural <= room || natural <= 0)
            return fullPixelSize
        return Math.max(Math.ceil(smallestPixelSize),
                        Math.floor(fullPixelSize * room / natural))
    }
    maximumLineCount: 1
    elide: Text.ElideRight

    // Measured as the text itself is laid out: a font's hinted advances (what TextMetrics
    // gives) run a few points short of the width the text item lays out, which left a text
    // that just missed its room at the full size and cut short.
    Text {
        id: atFullSize

        visible: false
        text: fitted.text
        textFormat: fitted.textFormat
        font.family: fitted.font.family
        font.weight: fitted.font.weight
        font.pixelSize: fitted.fullPixelSize
        Accessible.ignored: true
    }
}
