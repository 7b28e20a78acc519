// A round tool button of the Wallpaper page's toolbar: its symbol in white on a faint circle,
// 26 points across, its name as the pointer's tooltip.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: circle

    property string symbol
    property string help

    kind: IslandButtonStyle.Tool
    Accessible.name: help
    HoverToolTip {
        control: circle
        hovering: circle.hovered
        text: circle.help
        delay: 0
    }

    contentItem: Rectangle {
        implicitWidth: 26
        implicitHeight: 26
        radius: IslandWallpaperLook.radius13
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.1)

        SymbolIcon {
            anchors.centerIn: parent
            symbol: circle.symbol
            size: 11
            weight: Font.DemiBold
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
        }
    }
}
