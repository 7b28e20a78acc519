// The record button's pop-out menu over the island: a clear backdrop that closes it, and a card
// under the button at the top edge or over it at the bottom edge (its place, pointer and clamps
// from the view model) with the title and the settings entry, one tile per recording mode, which
// starts that recording, and the three option toggles, which change the settings at once. It
// draws nothing unless the menu is open and the button has published its bounds, and fades in
// and out.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQml.Models
import Korvane.Island
import Korvane.Ui

Item {
    id: menu

    // An IslandRecordViewModel.
    required property var record
    readonly property bool shown: record.menuOpen && record.hasAnchor
    readonly property var placement: {
        // Re-read when the anchor or the area changes.
        menu.record.anchorRevision
        const topLeft = menu.mapToItem(null, 0, 0)
        return menu.record.placeMenu(topLeft.x, topLeft.y, menu.width, menu.height)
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
        running: menu.record.menuOpen
        onTriggered: menu.record.requestAnchor()
    }

    Behavior on opacity {
        NumberAnimation {
            duration: menu.record.menuFadeDuration
            easing: menu.record.menuFadeEasing
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: menu.shown
        Accessible.ignored: true
        onClicked: menu.record.closeMenus()
    }

    Component {
        id: cardView

        IslandPanelCard {
            // In a window of its own the card is no child of this item: it too takes no
            // input while it fades out.
            enabled: menu.shown
            castsShadow: !menu.ownWindow
            menuShown: menu.shown
            width: menu.record.menuWidth
            pointsUp: menu.placement.pointsUp
            pointerX: menu.placement.pointerX
            showsPointer: menu.placement.showsPointer

            Column {
                width: parent.width
                spacing: ThemeMetrics.spacingL

                Item {
                    width: parent.width
                    height: 14

                    IslandPanelTitle {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Screen Recording")
                    }
                    IslandMenuSettingsButton {
                        anchors.right: parent.right
                        anchors.rightMargin: -ThemeMetrics.spacingXs
                        anchors.verticalCenter: parent.verticalCenter
                        visible: menu.record.settingsShown
                        title: menu.record.settingsTitle
                        onClicked: menu.record.openRecordingSettings()
                    }
                }

                Row {
                    id: modes

                    width: parent.width
                    spacing: ThemeMetrics.spacingS

                    Repeater {
                        model: menu.record.modeTiles

                        IslandButton {
                            id: tile

                            required property var modelData
                            required property int index

                            kind: IslandButtonStyle.Rounded
                            cornerRadius: 11
                            width: (modes.width - 2 * modes.spacing) / 3
                            HoverToolTip {
                                control: tile
                                hovering: tile.hovered
                                text: tile.modelData.help
                                delay: 500
                            }
                            Accessible.name: modelData.help
                            onClicked: menu.record.chooseMode(index)

                            contentItem: Rectangle {
                                implicitHeight: 58
                                radius: ThemeMetrics.islandRecordTileRadius
                                color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.09)

                                Column {
                                    anchors.centerIn: parent
                                    width: parent.width - 2 * ThemeMetrics.spacingS
                                    spacing: ThemeMetrics.spacingS

                                    Item {
                                        width: parent.width
                                        height: 20

                                        SymbolIcon {
                                            anchors.centerIn: parent
                                            symbol: tile.modelData.symbol
                                            size: 17
                                            weight: Font.Medium
                                            color: ThemeColours.islandText
                                        }
                                    }
                                    Text {
                                        width: parent.width
                                        horizontalAlignment: Text.AlignHCenter
                                        text: tile.modelData.title
                                        textFormat: Text.PlainText
                                        font.pixelSize: ThemeType.fontCallout
                                        font.weight: Font.DemiBold
                                        color: ThemeColours.islandText
                                        maximumLineCount: 1
                                        fontSizeMode: Text.HorizontalFit
                                        minimumPixelSize: Math.floor(12 * 0.8)
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                        }
                    }
                }

                Row {
                    id: options

                    width: parent.width
                    spacing: ThemeMetrics.spacingS

                    // By count, so that the options stay as one flips: options made anew took
                    // the keyboard of the one flipped from the keys with them.
                    Repeater {
                        model: menu.record.toggles.length

                        IslandRecordingToggle {
                            required property int index

                            width: (options.width - 2 * options.spacing) / 3
                            option: menu.record.toggles[index]
                            onClicked: menu.record.flipToggle(index)
                        }
                    }
                }
            }
        }
    }

    // Drawn in the island's window where nothing else stands over it (the views' previews),
    // in a layer over the page as its own window is on the desktop.
    Loader {
        z: 1
        active: !menu.ownWindow
        x: menu.placement.x
        y: menu.placement.y
        sourceComponent: cardView
    }

    // On the desktop the card has a window of its own, above the windows of the island's pages,
    // which stand over the island's area. Without a compositor its clear parts show dark, so it
    // casts no shadow there. Made while the card shows, so that no hidden window of it lingers.
    Instantiator {
        active: menu.ownWindow && menu.visible

        delegate: Window {
            // Its clicks are the island's own (platform/windows/window_part_of_parent.h).
            readonly property bool korvanePartOfParent: true
            readonly property point origin: {
                menu.record.anchorRevision
                return menu.mapToItem(null, 0, 0)
            }

            transientParent: menu.Window.window
            flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
                   | Qt.WindowDoesNotAcceptFocus | Qt.X11BypassWindowManagerHint
            color: "transparent"
            x: (menu.Window.window ? menu.Window.window.x : 0) + origin.x + menu.placement.x
            y: (menu.Window.window ? menu.Window.window.y : 0) + origin.y + menu.placement.y
            width: menu.record.menuWidth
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
