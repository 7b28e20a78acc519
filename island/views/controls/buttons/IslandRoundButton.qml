// A round symbol button of the island's cards, `diameter` across: the symbol, semibold, at 12
// below a diameter of 30 and at 13 from there, on a circle of its tint, else white while `isOn`,
// else white at 12 %; the symbol is black on a tint or while on, else white at 85 %. Its help is
// its tooltip and accessible name.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string symbol
    property bool isOn: false
    property real diameter: ThemeMetrics.assistantRoundButton
    // Transparent: no tint.
    property color tint: "transparent"
    property string help
    property color symbolColor: button.tint.a > 0 || button.isOn
                                ? "black" : ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
    property real symbolSize: button.diameter < 30 ? 12 : 13

    kind: IslandButtonStyle.Tool
    HoverToolTip {
        control: button
        hovering: button.hovered && button.help !== ""
        text: button.help
        delay: 0
    }
    Accessible.name: help

    contentItem: Rectangle {
        implicitWidth: button.diameter
        implicitHeight: button.diameter
        radius: width / 2
        color: button.tint.a > 0 ? button.tint
                                 : button.isOn ? ThemeColours.islandHighlight
                                               : ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.12)

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.symbol
            size: button.symbolSize
            weight: Font.DemiBold
            color: button.symbolColor
        }
    }
}
