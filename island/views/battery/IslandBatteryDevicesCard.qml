// The Battery page's card of the devices near this computer: its title, then one row per device
// in the page model's order, in a scroll view with its bar showing once they outgrow the card;
// without devices a note that they appear here.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    // The page model's `devices`.
    required property var devices
    // The rows outgrow the card: they scroll, with the bar in sight beside them. Not before the
    // card has its height: the bar would show as the card is made and fade out, unseen, half a
    // second later, drawing a frame at each step of its fade.
    readonly property bool scrolls: room.height > 0 && list.implicitHeight > room.height

    IslandPanelTitle {
        id: title

        x: IslandBatteryLook.cardPadding
        y: IslandBatteryLook.cardPadding
        width: parent.width - 2 * IslandBatteryLook.cardPadding
        height: IslandBatteryLook.titleHeight
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Devices")
    }

    Item {
        id: room

        x: IslandBatteryLook.cardPadding
        y: title.y + title.height + IslandBatteryLook.cardGap
        width: parent.width - 2 * IslandBatteryLook.cardPadding
        height: parent.height - y - IslandBatteryLook.cardPadding

        Column {
            id: empty

            visible: card.devices.length === 0
            width: parent.width
            y: Math.max(0, (parent.height - IslandBatteryLook.emptyBottomBand - height) / 2)
            spacing: IslandBatteryLook.emptyGap

            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "minus.plus.batteryblock"
                size: IslandBatteryLook.emptySymbolFont
                weight: Font.Medium
                color: IslandBatteryLook.emptySymbol
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("No Devices")
                textFormat: Text.PlainText
                font.pixelSize: IslandBatteryLook.emptyTitleFont
                font.weight: Font.DemiBold
                color: IslandBatteryLook.emptyTitle
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Wireless headphones, keyboards and mice appear here when they're connected.")
                textFormat: Text.PlainText
                font.pixelSize: IslandBatteryLook.emptyTextFont
                color: IslandBatteryLook.emptyText
            }
        }

        ScrollView {
            anchors.fill: parent
            visible: card.devices.length > 0
            contentWidth: availableWidth
            // The bar shows only when the rows outgrow the card, and then stays in sight.
            ScrollBar.vertical.policy: card.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            Column {
                id: list

                width: room.width - (card.scrolls ? IslandBatteryLook.scrollBarRoom : 0)
                spacing: IslandBatteryLook.listGap

                Repeater {
                    model: card.devices

                    IslandBatteryDeviceRow {
                        required property var modelData

                        width: list.width
                        device: modelData
                    }
                }
            }
        }
    }
}
