// A round symbol button of the Timer page, `diameter` across: the symbol (0.45 of it, bold) in
// white at 90 % (30 % when disabled) on a circle of white at 12 %; its help is its tooltip and
// its name for assistive tools.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string symbol
    property string help
    property real diameter: IslandTimerTheme.miniDiameter

    kind: IslandButtonStyle.Tool
    HoverToolTip {
        control: button
        hovering: button.hovered && button.help !== ""
        text: button.help
        delay: 500
    }
    Accessible.name: help

    contentItem: Rectangle {
        implicitWidth: button.diameter
        implicitHeight: button.diameter
        radius: width / 2
        color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.12)

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.symbol
            size: button.diameter * 0.45
            weight: Font.Bold
            color: ThemeColours.withAlpha(ThemeColours.islandText, button.enabled ? 0.9 : 0.3)
        }
    }
}
