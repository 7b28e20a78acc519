// The recording card over the island: it pops out of the record button (under it at the top
// edge, over it at the bottom edge, placed as the record menu is) while a recording runs and
// while a saved recording, a GIF or a failure is shown, unless the record menu is open; it fades
// in and out. While a preview is shown a clear backdrop under it dismisses the preview on a click
// beside the card; during a recording a click beside it does nothing.
import QtQuick
import QtQuick.Window
import Korvane.Island
import Korvane.Ui

Item {
    id: layer

    // An IslandRecordViewModel (the button's bounds) and an IslandRecordingCardViewModel.
    required property var record
    required property var card
    readonly property bool shown: card.cardShown && record.hasAnchor
    readonly property var placement: {
        layer.record.anchorRevision
        const topLeft = layer.mapToItem(null, 0, 0)
        return layer.record.placeCard(topLeft.x, topLeft.y, layer.width, layer.height)
    }
    readonly property bool ownWindow: Qt.platform.pluginName === "xcb"

    visible: opacity > 0
    opacity: shown ? 1 : 0

    // While shown, the card follows the button wherever the tools row lays it out.
    Timer {
        interval: 16
        repeat: true
        triggeredOnStart: true
        running: layer.shown
        onTriggered: layer.record.requestAnchor()
    }

    Behavior on opacity {
        NumberAnimation {
            duration: 200
            easing.type: Easing.OutQuad
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: layer.shown && layer.card.hasBackdrop
        Accessible.ignored: true
        onClicked: layer.card.dismiss()
    }

    Component {
        id: cardView

        IslandPanelCard {
            id: panel

            castsShadow: !layer.ownWindow
            width: layer.record.cardWidth
            pointsUp: layer.placement.pointsUp
            pointerX: layer.placement.pointerX
            showsPointer: layer.placement.showsPointer

            IslandRecordingContent {
                width: panel.width - 2 * panel.padding
                height: 148 - 2 * panel.padding - 7
                card: layer.card
            }
        }
    }

    Loader {
        active: !layer.ownWindow && layer.visible
        x: layer.placement.x
        y: layer.placement.y
        sourceComponent: cardView
    }

    // On the desktop the card has a window of its own, above the windows of the island's pages.
    Instantiator {
        active: layer.ownWindow && layer.visible

        delegate: Window {
            readonly property bool korvanePartOfParent: true
            readonly property point origin: {
                layer.record.anchorRevision
                return layer.mapToItem(null, 0, 0)
            }

            transientParent: layer.Window.window
            flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
                   | Qt.WindowDoesNotAcceptFocus | Qt.X11BypassWindowManagerHint
            color: "transparent"
            x: (layer.Window.window ? layer.Window.window.x : 0) + origin.x + layer.placement.x
            y: (layer.Window.window ? layer.Window.window.y : 0) + origin.y + layer.placement.y
            width: layer.record.cardWidth
            height: Math.max(1, windowCard.item ? windowCard.item.implicitHeight : 1)
            visible: true
            opacity: layer.opacity
            Component.onCompleted: raise()

            Loader {
                id: windowCard

                width: parent.width
                sourceComponent: cardView
            }
        }
    }
}
