// A glyph badge: `symbol` in semibold `foreground` on a circle filled with `tint`, 34 points
// across.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: glyph

    property string symbol
    property color tint
    property color foreground

    implicitWidth: 34
    implicitHeight: 34
    radius: width / 2
    color: glyph.tint
    Accessible.ignored: true

    IslandSymbol {
        anchors.centerIn: parent
        symbol: glyph.symbol
        size: ThemeType.fontTitle3
        weight: Font.DemiBold
        color: glyph.foreground
    }
}
