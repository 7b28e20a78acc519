// One device of the Battery page: its ring around its symbol, its name (cut at the end when too
// long) and each part's level at its ideal size. Read out as one element: the name and every
// level.
import QtQuick
import Korvane.Island

Item {
    id: row

    // One of the page model's `devices`.
    required property var device

    implicitHeight: IslandBatteryLook.rowHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: device.name
    Accessible.description: device.heard

    IslandBatteryRing {
        id: ring

        anchors.verticalCenter: parent.verticalCenter
        shown: row.device.ringShown
        fraction: row.device.ringFraction
        arcColor: row.device.ringColor
        symbol: row.device.symbol
    }
    Text {
        anchors.left: ring.right
        anchors.leftMargin: IslandBatteryLook.rowGap
        anchors.right: levels.left
        anchors.rightMargin: IslandBatteryLook.rowMinSpace
        anchors.verticalCenter: parent.verticalCenter
        text: row.device.name
        textFormat: Text.PlainText
        font.pixelSize: IslandBatteryLook.rowNameFont
        font.weight: Font.DemiBold
        color: IslandBatteryLook.white
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.ignored: true
    }
    Row {
        id: levels

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: IslandBatteryLook.levelsGap

        Repeater {
            model: row.device.levels

            IslandBatteryLevel {
                required property var modelData

                anchors.verticalCenter: parent.verticalCenter
                symbol: modelData.symbol
                text: modelData.text
                color: modelData.color
                charging: modelData.charging
                Accessible.ignored: true
            }
        }
    }
}
