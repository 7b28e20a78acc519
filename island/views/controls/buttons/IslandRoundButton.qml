// A round symbol button of the island's cards, `diameter` across: the symbol (12 unless
// `symbolSize` says) in white on a faint circle, or on its tint (or brighter while `isOn`), with
// its help as tooltip and accessible name.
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
    property color symbolColor: ThemeColours.islandText
    property real symbolSize: ThemeType.fontCallout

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
                                 : ThemeColours.withAlpha(ThemeColours.islandHighlight, button.isOn ? 0.3 : 0.12)

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.symbol
            size: button.symbolSize
            weight: Font.DemiBold
            color: button.symbolColor
        }
    }
}
