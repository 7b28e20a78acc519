// One tile of the Home grid: the widget's face (IslandWidgetContent) over its rounded
// background, which lights while the pointer is over a tile that opens something. A click on the
// tile (outside its own buttons) opens it.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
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

    // A tile that opens something presses for assistive tools as a click does; one that keeps
    // its controls inside offers no press of its own.
    Loader {
        anchors.fill: parent
        active: cell.tile.opens
        sourceComponent: Item {
            Accessible.role: Accessible.Button
            Accessible.name: cell.tile.title
            Accessible.onPressAction: cell.open()
        }
    }

    IslandWidgetContent {
        anchors.fill: parent
        tile: cell.tile
    }
}
