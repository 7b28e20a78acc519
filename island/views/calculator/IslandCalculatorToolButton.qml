// A round symbol button of the calculator's toolbar: the symbol in white on a faint circle, with
// its help as tooltip and accessible name.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string symbol
    property string help

    kind: IslandButtonStyle.Tool
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.help
        delay: 0
    }
    Accessible.name: help

    contentItem: Rectangle {
        implicitWidth: IslandCalculatorLook.toolbarHeight
        implicitHeight: IslandCalculatorLook.toolbarHeight
        radius: width / 2
        color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.1)

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.symbol
            size: IslandCalculatorLook.toolSymbol
            weight: Font.DemiBold
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
        }
    }
}
