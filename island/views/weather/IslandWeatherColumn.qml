// One column of the forecast: an hour of the strip (when, symbol, chance, temperature), a sunrise
// or sunset, or a day of the row (name, symbol, chance, high, low); its summary is its hover help
// and spoken label.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: entry

    property var column: ({})
    property bool isDay: false

    // At least 48 wide, and a sunrise or sunset 4 more on either side.
    implicitWidth: Math.max(48, lines.implicitWidth) + (entry.column.sunEvent ? 8 : 0)
    implicitHeight: lines.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: entry.column.summary || ""

    Column {
        id: lines

        anchors.centerIn: parent
        spacing: entry.isDay ? IslandWeatherLook.dayLineGap : IslandWeatherLook.gap2

        // A day's name takes what its row leaves the lines under it, so that its low ends inside
        // the row; an hour's label its natural height.
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            lineHeightMode: entry.isDay ? Text.FixedHeight : Text.ProportionalHeight
            lineHeight: entry.isDay ? IslandWeatherLook.dayNameLine : 1
            verticalAlignment: Text.AlignBottom
            text: entry.column.label || ""
            textFormat: Text.PlainText
            maximumLineCount: 1
            font.pixelSize: IslandWeatherLook.captionFont
            font.weight: Font.DemiBold
            color: entry.column.emphasized ? ThemeColours.islandText
                                            : ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
        }
        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            height: entry.isDay ? IslandWeatherLook.daySymbol : 22
            symbol: entry.column.symbol || ""
            size: 16
            color: ThemeColours.islandText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 11
            text: entry.column.precipitation || " "
            textFormat: Text.PlainText
            font.pixelSize: IslandWeatherLook.smallFont
            font.bold: true
            color: IslandWeatherLook.precipitationBlue
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 16
            text: entry.column.value || ""
            textFormat: Text.PlainText
            font.pixelSize: entry.column.sunEvent ? IslandWeatherLook.captionFont : IslandWeatherLook.emphasisFont
            font.weight: Font.DemiBold
            color: entry.column.sunEvent ? ThemeColours.withAlpha(ThemeColours.islandText, 0.75)
                                          : ThemeColours.islandText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: entry.isDay
            height: 15
            text: entry.column.low || ""
            textFormat: Text.PlainText
            font.pixelSize: IslandWeatherLook.valueFont
            font.weight: Font.Medium
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
        }
    }
    HoverHandler { id: hover }
    HoverToolTip {
        control: entry
        hovering: hover.hovered
        text: entry.column.summary || ""
        delay: 0
    }
}
