// The recording card over the island: it pops out of the record button (under it at the top
// edge, over it at the bottom edge, placed as the record menu is) while a recording runs and
// while a saved recording, a GIF or a failure is shown, unless the record menu is open; it fades
// in and out. While a preview is shown a clear backdrop under it dismisses the preview on a click
// beside the card; during a recording a click beside it does nothing.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Window
import Korvane.Island
import Korvane.Ui

Item {
    id: popOut

    // An IslandRecordViewModel (the button's bounds) and an IslandRecordingCardViewModel.
    required property var record
    required property var card
    readonly property bool shown: card.cardShown && record.hasAnchor
    readonly property var placement: {
        popOut.record.anchorRevision
        const topLeft = popOut.mapToItem(null, 0, 0)
        return popOut.record.placeCard(topLeft.x, topLeft.y, popOut.width, popOut.height)
    }
    readonly property bool ownWindow: Qt.platform.pluginName === "xcb"

    visible: opacity > 0
    enabled: shown
    opacity: shown ? 1 : 0

    // While shown, the card follows the button wherever the tools row lays it out.
    Timer {
        interval: 16
        repeat: true
        triggeredOnStart: true
        running: popOut.shown
        onTriggered: popOut.record.requestAnchor()
    }

    Behavior on opacity {
        NumberAnimation {
            duration: ThemeMotion.spring020.duration
            easing: ThemeMotion.spring020.easing
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: popOut.shown && popOut.card.hasBackdrop
        Accessible.ignored: true
        onClicked: popOut.card.dismiss()
    }

    Component {
        id: cardView

        IslandPanelCard {
            id: panel

            // In a window of its own the card is no child of this item: it too takes no
            // input while it fades out.
            enabled: popOut.shown
            castsShadow: !popOut.ownWindow
            width: popOut.record.cardWidth
            pointsUp: popOut.placement.pointsUp
            pointerX: popOut.placement.pointerX
            showsPointer: popOut.placement.showsPointer

            IslandRecordingContent {
                width: panel.width - 2 * panel.padding
                height: 148 - 2 * panel.padding - 7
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
                popOut.record.anchorRevision
                return popOut.mapToItem(null, 0, 0)
            }

            transientParent: popOut.Window.window
            flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
                   | Qt.WindowDoesNotAcceptFocus | Qt.X11BypassWindowManagerHint
            color: "transparent"
            x: (popOut.Window.window ? popOut.Window.window.x : 0) + origin.x + popOut.placement.x
            y: (popOut.Window.window ? popOut.Window.window.y : 0) + origin.y + popOut.placement.y
            width: popOut.record.cardWidth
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
