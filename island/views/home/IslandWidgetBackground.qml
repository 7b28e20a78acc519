// The rounded background of a Home tile and of an editor tile: brighter while lit.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    property bool lit: false

    radius: ThemeMetrics.islandHomeTileRadius
    color: lit ? IslandHomeTheme.tileFillLit : IslandHomeTheme.tileFill
    border.width: 1
    border.color: lit ? IslandHomeTheme.tileEdgeLit : IslandHomeTheme.tileEdge
    Accessible.ignored: true

    Behavior on color {
        ColorAnimation {
            duration: 120
            easing.type: Easing.OutQuad
        }
    }
}
