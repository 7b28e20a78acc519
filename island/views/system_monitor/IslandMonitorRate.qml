// One rate of the network tile: its arrow in the series' colour, then the figure.
import QtQuick
import Korvane.Island
import Korvane.Ui

Row {
    id: rate

    property string symbol
    property color colour
    property string text

    spacing: IslandMonitorLook.tinyGap
    Accessible.ignored: true

    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        symbol: rate.symbol
        color: rate.colour
        size: IslandMonitorLook.tinyFont
        weight: Font.Black
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: rate.text
        textFormat: Text.PlainText
        font.pixelSize: IslandMonitorLook.titleFont
        font.weight: Font.DemiBold
        color: ThemeColours.islandText
        maximumLineCount: 1
    }
}
