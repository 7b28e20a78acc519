// A monitor card's large figure: its text, or a dimmed "—" while there is none (`shown` false).
import QtQuick
import Korvane.Island
import Korvane.Ui

Text {
    property bool shown: true

    textFormat: Text.PlainText
    font.pixelSize: IslandMonitorLook.figureFont
    font.weight: Font.DemiBold
    color: shown ? ThemeColours.islandText : IslandMonitorLook.faint
    maximumLineCount: 1
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.round(IslandMonitorLook.figureFont * 0.7)
    Accessible.ignored: true
}
