// The rounded background of a Home tile and of an editor tile: brighter while lit, its fill and
// edge brightening and dimming over 0.12 s, easing out.
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandRoundedRect {
    property bool lit: false

    radius: ThemeMetrics.islandHomeTileRadius
    color: lit ? IslandHomeTheme.tileFillLit : IslandHomeTheme.tileFill
    edgeWidth: 1
    edgeColor: lit ? IslandHomeTheme.tileEdgeLit : IslandHomeTheme.tileEdge
    Accessible.ignored: true

    Behavior on color {
        ColorAnimation {
            duration: 120
            easing.type: Easing.OutQuad
        }
    }
    Behavior on edgeColor {
        ColorAnimation {
            duration: 120
            easing.type: Easing.OutQuad
        }
    }
}
