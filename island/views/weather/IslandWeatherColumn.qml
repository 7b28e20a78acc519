// One column of the forecast: an hour of the strip (when, symbol, chance, temperature), a sunrise
// or sunset, or a day of the row (name, symbol, chance, high, low); its summary is its hover help
// and spoken label.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: column

    property var column: ({})
    property bool isDay: false

    implicitWidth: Math.max(48, lines.implicitWidth + (column.sunEvent ? 8 : 0))
    implicitHeight: lines.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: column.column.summary || ""

    Column {
        id: lines

        anchors.centerIn: parent
        spacing: 2

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: column.column.label || ""
            textFormat: Text.PlainText
            maximumLineCount: 1
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: column.column.emphasized ? ThemeColours.islandText
                                            : ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
        }
        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 22
            symbol: column.column.symbol || ""
            size: 16
            color: ThemeColours.islandText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 11
            text: column.column.precipitation || " "
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.bold: true
            color: Qt.rgba(100 / 255, 210 / 255, 1, 1)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 16
            text: column.column.value || ""
            textFormat: Text.PlainText
            font.pixelSize: column.column.sunEvent ? 11 : 13
            font.weight: Font.DemiBold
            color: column.column.sunEvent ? ThemeColours.withAlpha(ThemeColours.islandText, 0.75)
                                          : ThemeColours.islandText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: column.isDay
            height: 15
            text: column.column.low || ""
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.Medium
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
        }
    }
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.text: column.column.summary || ""
}
