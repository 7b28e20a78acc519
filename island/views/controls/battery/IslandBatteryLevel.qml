// One part's battery level: the part's symbol when there is one, its percentage in the colour
// its view model gives (red when low) and a green bolt while it charges.
import QtQuick
import Korvane.Island
import Korvane.Ui

Row {
    id: level

    // The part's symbol ("" none), the percentage text and its colour, and whether it charges.
    property string symbol: ""
    property string text: ""
    property color color: IslandBatteryLook.white
    property bool charging: false

    spacing: IslandBatteryLook.levelGap

    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        visible: level.symbol !== ""
        symbol: level.symbol
        size: IslandBatteryLook.partSymbolFont
        weight: Font.Medium
        color: IslandBatteryLook.partSymbol
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: level.text
        textFormat: Text.PlainText
        font.pixelSize: IslandBatteryLook.levelFont
        font.weight: Font.DemiBold
        color: level.color
    }
    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        visible: level.charging
        symbol: "bolt.fill"
        size: IslandBatteryLook.boltFont
        weight: Font.Bold
        color: IslandBatteryLook.green
    }
}
