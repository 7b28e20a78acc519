// The rounded background of a Home tile and of an editor tile: brighter while lit.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    property bool lit: false

    radius: Theme.islandHomeTileRadius
    color: lit ? Theme.islandHomeTileFillLit : Theme.islandHomeTileFill
    border.width: 1
    border.color: lit ? Theme.islandHomeTileEdgeLit : Theme.islandHomeTileEdge
    Accessible.ignored: true

    Behavior on color {
        ColorAnimation {
            duration: 120
            easing.type: Easing.OutQuad
        }
    }
}
