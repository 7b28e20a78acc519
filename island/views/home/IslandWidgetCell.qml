// One tile of the Home grid: the widget's face over its rounded background, which lights while
// the pointer is over a tile that opens something. A click on the tile (outside its own buttons)
// opens it; assistive tools see the widget's title and press it as a click does.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: cell

    // One of IslandHomePageModel.tiles.
    required property var tile

    signal open

    Accessible.role: Accessible.Grouping
    Accessible.name: tile.title
    Accessible.onPressAction: if (cell.tile.opens) cell.open()

    IslandWidgetBackground {
        anchors.fill: parent
        lit: cell.tile.opens && pointer.containsMouse
    }

    MouseArea {
        id: pointer

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: cell.tile.opens ? Qt.PointingHandCursor : Qt.ArrowCursor
        Accessible.ignored: true
        onClicked: if (cell.tile.opens) cell.open()
    }

    IslandWidgetSmallLayout {
        anchors.fill: parent
        face: cell.tile.face
    }
}
