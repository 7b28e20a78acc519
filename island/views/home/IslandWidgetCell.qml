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

    // One of IslandHomePageModel.tiles. The grid hands a new map each time the tile moves: what
    // the cell shows is read out of it into typed values, which tell a change only when they
    // change, so a moving tile lays out and draws again but does not rebuild its face.
    required property var tile
    readonly property string widget: tile.widget
    readonly property string title: tile.title
    readonly property bool medium: tile.medium
    readonly property bool opens: tile.opens
    readonly property string openAction: tile.openAction || ""
    // Whether the tile offers to edit Home (on Home's grid; not in a picture of one widget).
    property bool editable: false
    readonly property QtObject face: tile.face
    // Whether the page shows the cell now (see IslandWidgetContent.inSight).
    property bool inSight: true

    signal open
    signal editWidgets

    Accessible.role: Accessible.Grouping
    Accessible.name: cell.title

    IslandWidgetBackground {
        id: background

        anchors.fill: parent
        lit: cell.opens && pointer.containsMouse
    }

    MouseArea {
        id: pointer

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: cell.opens ? Qt.PointingHandCursor : Qt.ArrowCursor
        Accessible.ignored: true
        onClicked: if (cell.opens) cell.open()
    }

    // A tile that opens something presses for assistive tools as a click does; one that keeps
    // its controls inside offers no press of its own. Its named actions open its page, where it
    // has one, and start editing Home.
    Loader {
        anchors.fill: parent
        active: cell.opens
        sourceComponent: Item {
            Accessible.role: Accessible.Button
            Accessible.name: cell.title
            Accessible.onPressAction: cell.open()
        }
    }
    NamedAction {
        visible: cell.openAction !== ""
        name: cell.openAction
        onTriggered: cell.open()
    }
    NamedAction {
        visible: cell.editable
        name: qsTr("Edit Widgets")
        onTriggered: cell.editWidgets()
    }

    IslandWidgetContent {
        anchors.fill: parent
        widget: cell.widget
        medium: cell.medium
        face: cell.face
        inSight: cell.inSight
        // The tile's fill over the island's black.
        surface: ThemeColours.over(background.color, ThemeColours.islandFill)
    }
}
