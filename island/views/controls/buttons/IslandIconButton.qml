// A small symbol button of the island's cards: the symbol in semibold white at 92% opacity, or at
// 45% while `isOn` is false (undefined: no on/off state), in a frame of at least 24 by 24 points,
// with its help as tooltip and accessible name.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string symbol
    property var isOn: undefined
    property real size: 12
    property string help

    kind: IslandButtonStyle.Tool
    HoverToolTip {
        control: button
        hovering: button.hovered && button.help !== ""
        text: button.help
        delay: 0
    }
    Accessible.name: help

    contentItem: Item {
        implicitWidth: Math.max(24, button.size + 8)
        implicitHeight: Math.max(24, button.size + 8)

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.symbol
            size: button.size
            weight: Font.DemiBold
            color: ThemeColours.withAlpha(ThemeColours.islandText, button.isOn === false ? 0.45 : 0.92)
        }
    }
}
