// The keyboard-lock button's pop-out menu over the island: a clear backdrop that closes it, and a
// card under the button at the top edge or over it at the bottom edge (its place and pointer from
// the view model) with the title and the time left, the four timed locks, "Until Unlocked",
// "Clean Screen" and the hint how to unlock. It draws nothing unless the menu is open and the
// button has published its bounds, and fades in and out.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQml.Models
import Korvane.Island
import Korvane.Ui

Item {
    id: menu

    // An IslandKeyboardLockViewModel.
    required property var keyboardLock
    readonly property bool shown: keyboardLock.menuOpen && keyboardLock.hasAnchor
    readonly property var placement: {
        // Re-read when the anchor or the area changes.
        menu.keyboardLock.anchorRevision
        const topLeft = menu.mapToItem(null, 0, 0)
        return menu.keyboardLock.placeMenu(topLeft.x, topLeft.y, menu.width, menu.height)
    }

    // A window of the card's own on a desktop (X11), where the windows of the island's pages could
    // stand over it; offscreen it is drawn in the island's window.
    readonly property bool ownWindow: Qt.platform.pluginName === "xcb"

    visible: opacity > 0
    opacity: shown ? 1 : 0

    // While open, the card follows the button wherever the tools row lays it out.
    Timer {
        interval: 16
        repeat: true
        triggeredOnStart: true
        running: menu.keyboardLock.menuOpen
        onTriggered: menu.keyboardLock.requestAnchor()
    }

    Behavior on opacity {
        NumberAnimation {
            duration: menu.keyboardLock.menuFadeDuration
            easing.type: Easing.OutQuad
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: menu.shown
        Accessible.ignored: true
        onClicked: menu.keyboardLock.closeMenus()
    }

    // One choice: a rounded 32-point button, black on the tool's blue while selected.
    component Choice: IslandButton {
        id: choice

        property string title
        property string symbol
        property bool selected

        kind: IslandButtonStyle.Rounded
        cornerRadius: Theme.radiusTile
        Accessible.name: choice.title
        Accessible.selected: choice.selected

        contentItem: Rectangle {
            implicitWidth: label.implicitWidth + 20
            implicitHeight: 32
            radius: Theme.radiusTile
            color: choice.selected ? Theme.keyboardLockBlue
                                   : Theme.withAlpha(Theme.islandHighlight, 0.09)

            Row {
                id: label

                anchors.centerIn: parent
                spacing: Theme.spacingS

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: choice.symbol !== ""
                    symbol: choice.symbol
                    size: 12
                    weight: Font.Bold
                    color: choice.selected ? Theme.islandOnAccent : Theme.islandText
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: choice.title
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                    color: choice.selected ? Theme.islandOnAccent : Theme.islandText
                    maximumLineCount: 1
                }
            }
        }
    }

    Component {
        id: cardView

        IslandPanelCard {
            castsShadow: !menu.ownWindow
            width: menu.keyboardLock.menuWidth
            pointsUp: menu.placement.pointsUp
            pointerX: menu.placement.pointerX
            showsPointer: menu.placement.showsPointer

            Column {
                width: parent.width
                spacing: Theme.spacingM

                Item {
                    width: parent.width
                    height: 14

                    IslandPanelTitle {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Lock Keyboard")
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: text !== ""
                        text: menu.keyboardLock.timeLeft
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontCallout
                        font.weight: Font.DemiBold
                        color: Theme.keyboardLockBlue
                    }
                }

                Row {
                    id: timed

                    width: parent.width
                    spacing: Theme.spacingS

                    Repeater {
                        model: menu.keyboardLock.timedChoices

                        Choice {
                            required property var modelData
                            required property int index

                            width: (timed.width - 3 * timed.spacing) / 4
                            title: modelData.title
                            selected: modelData.isOn
                            onClicked: menu.keyboardLock.choose(index)
                        }
                    }
                }

                Row {
                    id: lasting

                    width: parent.width
                    spacing: Theme.spacingS

                    Choice {
                        width: lasting.width - lasting.spacing - cleanScreen.width
                        title: menu.keyboardLock.untilUnlockedTitle
                        symbol: "infinity"
                        selected: menu.keyboardLock.untilUnlockedSelected
                        onClicked: menu.keyboardLock.choose(4)
                    }
                    Choice {
                        id: cleanScreen

                        title: qsTr("Clean Screen")
                        symbol: "sparkles"
                        selected: menu.keyboardLock.cleanScreenSelected
                        ToolTip.text: qsTr("Black out every screen and lock the keyboard while you wipe them")
                        ToolTip.visible: cleanScreen.hovered
                        ToolTip.delay: 500
                        onClicked: menu.keyboardLock.cleanScreen()
                    }
                }

                Text {
                    text: qsTr("Hold Esc to unlock")
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.pixelSize: Theme.fontSubheadline
                    font.weight: Font.Medium
                    color: Theme.withAlpha(Theme.islandText, 0.45)
                }
            }
        }
    }

    // Drawn in the island's window where nothing else stands over it (the views' previews).
    Loader {
        active: !menu.ownWindow
        x: menu.placement.x
        y: menu.placement.y
        sourceComponent: cardView
    }

    // On the desktop the card has a window of its own, above the windows of the island's pages,
    // which stand over the island's area. Made while the card shows, so that no hidden window of
    // it lingers.
    Instantiator {
        active: menu.ownWindow && menu.visible

        delegate: Window {
            // Its clicks are the island's own (platform/windows/window_part_of_parent.h).
            readonly property bool korvanePartOfParent: true
            readonly property point origin: {
                menu.keyboardLock.anchorRevision
                return menu.mapToItem(null, 0, 0)
            }

            transientParent: menu.Window.window
            flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
                   | Qt.WindowDoesNotAcceptFocus | Qt.X11BypassWindowManagerHint
            color: "transparent"
            x: (menu.Window.window ? menu.Window.window.x : 0) + origin.x + menu.placement.x
            y: (menu.Window.window ? menu.Window.window.y : 0) + origin.y + menu.placement.y
            width: menu.keyboardLock.menuWidth
            height: Math.max(1, windowCard.item ? (windowCard.item as Item).implicitHeight : 1)
            visible: true
            opacity: menu.opacity
            Component.onCompleted: raise()

            Loader {
                id: windowCard

                width: parent.width
                sourceComponent: cardView
            }
        }
    }
}
