// A small coloured capsule in the computer's battery card's header: an optional symbol and the
// tag's words in its colour, over the same colour faintly.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: tag

    property string text
    property string symbol
    property color tint: IslandBatteryLook.white

    implicitWidth: row.implicitWidth + 2 * IslandBatteryLook.tagPaddingX
    implicitHeight: IslandBatteryLook.tagHeight
    radius: height / 2
    color: ThemeColours.withAlpha(tint, 0.16)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: row

        anchors.centerIn: parent
        spacing: IslandBatteryLook.tagGap

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: tag.symbol !== ""
            symbol: tag.symbol
            size: IslandBatteryLook.tagSymbolFont
            weight: Font.Bold
            color: tag.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: tag.text
            textFormat: Text.PlainText
            font.pixelSize: IslandBatteryLook.tagTextFont
            font.weight: Font.DemiBold
            color: tag.tint
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
}
