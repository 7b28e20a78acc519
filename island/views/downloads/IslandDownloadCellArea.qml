// What a download's row and tile share: the lit surface under the pointer, the island's drag
// source over the face (a click opens a finished file, Shift keeping the island open, and shows
// anything else, or anything with Ctrl, in the file manager; a right-click or Super-click opens
// the menu; a finished file drags out into any application), the white edge while the menu is
// open, the help text, and one accessible button named after the file, whose actions Show in
// File Manager and More assistive tools find inside it. The face is the caller's content; the
// buttons (`buttons`) lie above the drag source and show while the pointer is over the cell or
// its menu is open, for the pointer alone.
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
    // The pointer is over the face (the drag source says so) or over the buttons above it.
    property bool faceHovered: false
    property bool buttonsHovered: false
    readonly property bool hovered: faceHovered || buttonsHovered
    readonly property bool menuOpen: downloads !== null && cell !== undefined
                                     && downloads.menuId === cell.id
    property bool pressed: false
    default property alias face: content.data
    property alias buttons: overlay.data

    function toggleMenu() {
        downloads.toggleMenu(cell.id)
    }

    // The menu stands beside the cell it is open for.
    Component.onCompleted: {
        if (menuOpen && page)
            page.menuCell = area
        // A cell made while its menu is open (the other style's) shows its buttons and edge.
        overlay.opacity = menuOpen ? 1 : 0
        edge.opacity = menuOpen ? 1 : 0
    }

    Accessible.role: Accessible.Button
    Accessible.name: cell ? cell.name : ""
    Accessible.description: cell ? cell.accessibleValue : ""
    Accessible.onPressAction: downloads.click(cell.id)

    // The cell's actions for assistive tools, which the pointer finds among its buttons.
    NamedAction {
        name: qsTr("Show in File Manager")
        onTriggered: area.downloads.reveal(area.cell.id)
    }
    NamedAction {
        name: qsTr("More")
        onTriggered: area.toggleMenu()
    }

    // The buttons and the menu's white edge come and go: with the pointer over 0.12 s, easing out;
    // with the menu as it opens, on its 0.18 s spring; at once as it closes.
    onHoveredChanged: {
        if (menuOpen)
            return
        buttonsFade.stop()
        buttonsFade.to = hovered ? 1 : 0
        buttonsFade.start()
    }
    onMenuOpenChanged: {
        if (menuOpen && page)
            page.menuCell = area
        buttonsFade.stop()
        menuFade.stop()
        if (menuOpen) {
            menuFade.start()
        } else {
            overlay.opacity = hovered ? 1 : 0
            edge.opacity = 0
        }
    }
    NumberAnimation {
        id: buttonsFade

        target: overlay
        property: "opacity"
        duration: IslandDownloadsTheme.hoverFade
        easing.type: Easing.OutQuad
    }
    ParallelAnimation {
        id: menuFade

        NumberAnimation {
            target: overlay
            property: "opacity"
            to: 1
            duration: ThemeMotion.spring018.duration
            easing: ThemeMotion.spring018.easing
        }
        NumberAnimation {
            target: edge
            property: "opacity"
            to: 1
            duration: ThemeMotion.spring018.duration
            easing: ThemeMotion.spring018.easing
        }
    }

    // The face on the island's surface: lit under the pointer over 0.12 s, easing out, and dimmed,
    // light and all, while pressed.
    IslandSurface {
        id: surface

        anchors.fill: parent
        cornerRadius: area.cornerRadius
        isLit: area.hovered
        isPressed: area.pressed
        fadeMilliseconds: IslandDownloadsTheme.hoverFade

        Item {
            id: content

            width: surface.width
            height: surface.height
        }
    }

    IslandDragSource {
        anchors.fill: parent
        operations: Qt.CopyAction | Qt.MoveAction
        offer: function (point, bounds) {
            return area.downloads.dragOffer(area.cell.id, point.x, point.y)
        }
        onClicked: area.downloads.click(area.cell.id)
        onSecondaryClicked: area.toggleMenu()
        onHoveredChanged: inside => area.faceHovered = inside
        onPressedChanged: down => area.pressed = down
        onBegan: area.downloads.dragBegan()
        onEnded: performed => area.downloads.dragEnded(performed)
        onRefused: area.downloads.dragRefused()
    }

    Item {
        id: overlay

        anchors.fill: parent
        opacity: 0
        visible: opacity > 0
        enabled: area.hovered || area.menuOpen
    }

    Rectangle {
        id: edge

        anchors.fill: parent
        opacity: 0
        visible: opacity > 0
        enabled: area.menuOpen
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
