// A symbol laid over the battery glyph, white with a thin black outline so that it stays
// readable over any fill: eight black copies moved a little in each direction under the white one.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: badge

    property string symbol
    property real size: 8

    // The outline's distance: a twelfth of the size, at least 0.6.
    readonly property real outline: Math.max(size / 12, 0.6)

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Repeater {
        model: [[-1, -1], [0, -1], [1, -1], [-1, 0], [1, 0], [-1, 1], [0, 1], [1, 1]]

        SymbolIcon {
            required property var modelData

            x: modelData[0] * badge.outline
            y: modelData[1] * badge.outline
            symbol: badge.symbol
            size: badge.size
            weight: Font.Black
            color: IslandBatteryLook.black
        }
    }
    SymbolIcon {
        symbol: badge.symbol
        size: badge.size
        weight: Font.Black
        color: IslandBatteryLook.white
    }
}
