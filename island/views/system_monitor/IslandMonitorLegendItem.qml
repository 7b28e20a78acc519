// A legend line of the memory card: a swatch (or a symbol) in an 8-point column, the title and
// the value.
import QtQuick
import Korvane.Island
import Korvane.Ui

Row {
    id: item

    property string title
    property string value
    property int swatch: -1
    property string symbol

    spacing: IslandMonitorLook.legendItemGap
    Accessible.ignored: true

    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8

        Rectangle {
            anchors.centerIn: parent
            visible: item.swatch >= 0
            width: 7
            height: 7
            radius: IslandMonitorLook.swatchRadius
            color: IslandMonitorLook.colour(item.swatch)
        }
        SymbolIcon {
            anchors.centerIn: parent
            visible: item.swatch < 0 && item.symbol !== ""
            symbol: item.symbol
            color: IslandMonitorLook.label
            size: 7
            weight: Font.Black
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: item.title
        textFormat: Text.PlainText
        font.pixelSize: IslandMonitorLook.titleFont
        font.weight: Font.Medium
        color: IslandMonitorLook.label
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: item.value
        textFormat: Text.PlainText
        font.pixelSize: IslandMonitorLook.titleFont
        font.weight: Font.DemiBold
        color: IslandMonitorLook.value
    }
}
