// The pop-out menu of a tool button with a menu (keep awake, keyboard lock, Focus), over the
// island, from an IslandMenuToolModel: a clear backdrop that closes the menus, and a card of the
// menu's size under the button at the top edge or over it at the bottom edge (its place, pointer
// and clamps from the view model) holding `card`. It draws nothing unless the menu is open and
// the button has published its bounds, and fades in and out.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Window
import QtQml.Models
import Korvane.Island
import Korvane.Ui

Item {
    id: popOut

    // An IslandMenuToolModel.
    required property var tool
    // The card's content, laid out in its width.
    required property Component card
    readonly property bool shown: tool.menuOpen && tool.hasAnchor
    readonly property var placement: {
        // Re-read when the anchor or the area changes.
        popOut.tool.anchorRevision
        const topLeft = popOut.mapToItem(null, 0, 0)
        return popOut.tool.placeMenu(topLeft.x, topLeft.y, popOut.width, popOut.height)
    }

    // A window of the card's own on a desktop (X11), where the windows of the island's pages could
    // stand over it; offscreen it is drawn in the island's window.
    readonly property bool ownWindow: Qt.platform.pluginName === "xcb"

    visible: opacity > 0
    enabled: shown
    opacity: shown ? 1 : 0

    // While open, the card follows the button wherever the tools row lays it out.
    Timer {
        interval: 16
        repeat: true
        triggeredOnStart: true
        running: popOut.tool.menuOpen
        onTriggered: popOut.tool.requestAnchor()
    }

    Behavior on opacity {
        NumberAnimation {
            duration: popOut.tool.menuFadeDuration
            easing: popOut.tool.menuFadeEasing
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: popOut.shown
        Accessible.ignored: true
        onClicked: popOut.tool.closeMenus()
    }

    Component {
        id: cardView

        IslandPanelCard {
            // In a window of its own the card is no child of this item: it too takes no
            // input while it fades out.
            enabled: popOut.shown
            castsShadow: !popOut.ownWindow
            menuShown: popOut.shown
            width: popOut.tool.menuWidth
            height: popOut.tool.menuHeight
            pointsUp: popOut.placement.pointsUp
            pointerX: popOut.placement.pointerX
            showsPointer: popOut.placement.showsPointer

            Loader {
                width: parent.width
                sourceComponent: popOut.card
            }
        }
    }

    // Drawn in the island's window where nothing else stands over it (the views' previews),
    // in a layer over the page as its own window is on the desktop.
    Loader {
        z: 1
        active: !popOut.ownWindow
        x: popOut.placement.x
        y: popOut.placement.y
        sourceComponent: cardView
    }

    // On the desktop the card has a window of its own, above the windows of the island's pages,
    // which stand over the island's area. Without a compositor its clear parts show dark, so it
    // casts no shadow there. Made while the card shows, so that no hidden window of it lingers.
    Instantiator {
        active: popOut.ownWindow && popOut.visible

        delegate: Window {
            // Its clicks are the island's own (platform/windows/window_part_of_parent.h).
            readonly property bool korvanePartOfParent: true
            readonly property point origin: {
                popOut.tool.anchorRevision
                return popOut.mapToItem(null, 0, 0)
            }

            transientParent: popOut.Window.window
            flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
                   | Qt.WindowDoesNotAcceptFocus | Qt.X11BypassWindowManagerHint
            color: "transparent"
            x: (popOut.Window.window ? popOut.Window.window.x : 0) + origin.x + popOut.placement.x
            y: (popOut.Window.window ? popOut.Window.window.y : 0) + origin.y + popOut.placement.y
            width: popOut.tool.menuWidth
            height: popOut.tool.menuHeight
            visible: true
            opacity: popOut.opacity
            Component.onCompleted: raise()

            Loader {
                anchors.fill: parent
                sourceComponent: cardView
            }
        }
    }
}
