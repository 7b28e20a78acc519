// The screenshot card over the open island: while the screenshot service has a preview and the
// screenshot button has published its bounds, the result card pops out of the button (under it
// at the top edge, over it at the bottom edge, placed as the record button's pop-outs are) in a
// 376 x 148 card; a click anywhere beside it closes the preview. It fades in quickly as a preview
// comes and goes at once. While it shows, Esc closes it and the arrows walk its buttons.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Window
import Korvane.Island
import Korvane.Ui

Item {
    id: popOut

    // An IslandScreenshotViewModel (the button's bounds) and an IslandScreenshotCardViewModel.
    required property var screenshot
    required property var card
    readonly property bool shown: card.hasPreview && screenshot.hasAnchor
    readonly property var placement: {
        popOut.screenshot.anchorRevision
        const topLeft = popOut.mapToItem(null, 0, 0)
        return popOut.screenshot.placeCard(topLeft.x, topLeft.y, popOut.width, popOut.height)
    }
    readonly property bool ownWindow: Qt.platform.pluginName === "xcb"

    visible: shown
    opacity: shown ? 1 : 0

    // While the card shows, Escape closes it and the keys the island holds for its menus walk
    // its buttons.
    Binding {
        target: popOut.card
        property: "cardShown"
        value: popOut.shown
    }

    // While shown, the card follows the button wherever the tools row lays it out.
    Timer {
        interval: 16
        repeat: true
        triggeredOnStart: true
        running: popOut.shown
        onTriggered: popOut.screenshot.requestAnchor()
    }

    // A preview comes in on a short spring; it goes at once.
    Behavior on opacity {
        enabled: popOut.shown

        NumberAnimation {
            duration: ThemeMotion.spring020.duration
            easing: ThemeMotion.spring020.easing
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: popOut.shown
        Accessible.ignored: true
        onClicked: popOut.card.dismiss()
    }

    Component {
        id: cardView

        IslandPanelCard {
            id: panel

            castsShadow: !popOut.ownWindow
            menuShown: popOut.shown
            width: popOut.screenshot.cardWidth
            pointsUp: popOut.placement.pointsUp
            pointerX: popOut.placement.pointerX
            showsPointer: popOut.placement.showsPointer

            IslandScreenshotResult {
                width: panel.width - 2 * panel.padding
                height: popOut.screenshot.cardHeight - 2 * panel.padding
                card: popOut.card
            }
        }
    }

    Loader {
        active: !popOut.ownWindow && popOut.visible
        x: popOut.placement.x
        y: popOut.placement.y
        sourceComponent: cardView
    }

    // On the desktop the card has a window of its own, above the windows of the island's pages.
    Instantiator {
        active: popOut.ownWindow && popOut.visible

        delegate: Window {
            readonly property bool korvanePartOfParent: true
            readonly property point origin: {
                popOut.screenshot.anchorRevision
                return popOut.mapToItem(null, 0, 0)
            }

            transientParent: popOut.Window.window
            flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
                   | Qt.WindowDoesNotAcceptFocus | Qt.X11BypassWindowManagerHint
            color: "transparent"
            x: (popOut.Window.window ? popOut.Window.window.x : 0) + origin.x + popOut.placement.x
            y: (popOut.Window.window ? popOut.Window.window.y : 0) + origin.y + popOut.placement.y
            width: popOut.screenshot.cardWidth
            height: Math.max(1, windowCard.item ? (windowCard.item as Item).implicitHeight : 1)
            visible: true
            opacity: popOut.opacity
            Component.onCompleted: raise()

            Loader {
                id: windowCard

                width: parent.width
                sourceComponent: cardView
            }
        }
    }
}
