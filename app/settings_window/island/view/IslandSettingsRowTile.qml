// A tinted square with a white symbol, beside a row of an island settings page.
import QtQuick
import Korvane.Ui

Rectangle {
    id: tile

    property string symbol
    property real side: 24

    implicitWidth: side
    implicitHeight: side
    radius: side / 4
    Accessible.ignored: true

    SymbolIcon {
        anchors.centerIn: parent
        symbol: tile.symbol
        size: tile.side / 2
        weight: Font.DemiBold
        color: ThemeColours.onAccent
    }
}
