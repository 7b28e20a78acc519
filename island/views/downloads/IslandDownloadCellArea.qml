// What a download's row and tile share: the lit surface under the pointer, the island's drag
// source over the face (a click opens a finished file, Shift keeping the island open, and shows
// anything else, or anything with Ctrl, in the file manager; a right-click or Super-click opens
// the menu; a finished file drags out into any application), the white edge while the menu is
// open, the help text, and one accessible button named after the file. The face is the caller's
// content; the buttons (`buttons`) lie above the drag source.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: area

    property var cell
    property IslandDownloadsPageModel downloads
    property Item page
    property real cornerRadius: IslandDownloadsTheme.rowRadius
    readonly property bool hovered: hover.hovered
    readonly property bool menuOpen: downloads !== null && cell !== undefined
                                     && downloads.menuId === cell.id
    property bool pressed: false
    default property alias face: content.data
    property alias buttons: overlay.data

    function toggleMenu() {
        downloads.toggleMenu(cell.id)
    }

    // The menu stands beside the cell it is open for.
    onMenuOpenChanged: if (menuOpen && page) page.menuCell = area
    Component.onCompleted: if (menuOpen && page) page.menuCell = area

    Accessible.role: Accessible.Button
    Accessible.name: cell ? cell.name : ""
    Accessible.description: cell ? cell.accessibleValue : ""
    Accessible.onPressAction: downloads.click(cell.id)

    // Hover is followed over the buttons too, so that they stay while the pointer is on them.
    HoverHandler {
        id: hover
    }

    Rectangle {
        anchors.fill: parent
        radius: area.cornerRadius
        color: area.hovered ? IslandDownloadsTheme.pickerFill : "transparent"
    }

    Item {
        id: content

        anchors.fill: parent
        opacity: area.pressed ? 0.55 : 1
    }

    IslandDragSource {
        anchors.fill: parent
        operations: Qt.CopyAction | Qt.MoveAction
        offer: function (point, bounds) {
            return area.downloads.dragOffer(area.cell.id, point.x, point.y)
        }
        onClicked: area.downloads.click(area.cell.id)
        onSecondaryClicked: area.toggleMenu()
        onPressedChanged: down => area.pressed = down
        onBegan: area.downloads.dragBegan()
        onEnded: performed => area.downloads.dragEnded(performed)
        onRefused: area.downloads.dragRefused()
    }

    Item {
        id: overlay

        anchors.fill: parent
    }

    Rectangle {
        anchors.fill: parent
        visible: area.menuOpen
        radius: area.cornerRadius
        color: "transparent"
        border.width: 1
        border.color: IslandDownloadsTheme.emptyGlyph
    }

    HoverToolTip {
        control: area
        hovering: area.hovered && !area.menuOpen
        text: area.cell ? area.cell.helpMarkup : ""
        delay: 800
    }
}
