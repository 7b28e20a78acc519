// The alert card over the open island: while reminders are alerting and the Reminders band button
// has published its bounds, the due card, 430 wide, pops out of the button in a panel card (under
// it at the top edge, over it at the bottom edge, its pointer at the button while it stands in its
// natural place). It follows the button wherever the band lays it out, and fades in and out.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Window
import Korvane.Island
import Korvane.Ui

Item {
    id: popOut

    required property IslandRemindersAlertModel alert
    readonly property bool shown: alert.shown
    readonly property var placement: {
        popOut.alert.anchorRevision
        popOut.alert.cardHeight
        const topLeft = popOut.mapToItem(null, 0, 0)
        return popOut.alert.placeCard(topLeft.x, topLeft.y, popOut.width, popOut.height)
    }
    readonly property bool ownWindow: Qt.platform.pluginName === "xcb"

    visible: opacity > 0
    enabled: shown
    opacity: shown ? 1 : 0

    Behavior on opacity {
        NumberAnimation {
            duration: ThemeMotion.spring020.duration
            easing: ThemeMotion.spring020.easing
        }
    }

    // While shown, the card follows the button wherever the band lays it out.
    Timer {
        interval: 16
        repeat: true
        triggeredOnStart: true
        running: popOut.shown
        onTriggered: popOut.alert.requestAnchor()
    }

    Component {
        id: cardView

        IslandPanelCard {
            id: panel

            // In a window of its own the card is no child of this item: it too takes no
            // input while it fades out.
            enabled: popOut.shown
            castsShadow: !popOut.ownWindow
            width: popOut.alert.cardWidth
            pointsUp: popOut.placement.pointsUp
            pointerX: popOut.placement.pointerX
            showsPointer: popOut.placement.showsPointer

            IslandReminderDueCard {
                x: IslandRemindersLook.alertPadding
                y: IslandRemindersLook.alertPadding
                width: panel.width - 2 * panel.padding - 2 * IslandRemindersLook.alertPadding
                height: popOut.alert.cardHeight - 2 * panel.padding
                        - 2 * IslandRemindersLook.alertPadding
                card: popOut.alert.card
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
                popOut.alert.anchorRevision
                return popOut.mapToItem(null, 0, 0)
            }

            transientParent: popOut.Window.window
            flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
                   | Qt.WindowDoesNotAcceptFocus | Qt.X11BypassWindowManagerHint
            color: "transparent"
            x: (popOut.Window.window ? popOut.Window.window.x : 0) + origin.x + popOut.placement.x
            y: (popOut.Window.window ? popOut.Window.window.y : 0) + origin.y + popOut.placement.y
            width: popOut.alert.cardWidth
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
