// The Clipboard page's strip: the clip cards through the page's filter, newest first, in one row
// of tall cards or, compact, two rows filled column by column, scrolled sideways (a vertical
// wheel turn moves it sideways, 24 points a notch), with a fade on each edge where more cards lie
// and, while the pointer is over it, a page button there ("Newer Clips", "Older Clips"). Where no
// clip passes the filter, the empty state in a card. Moving the cards closes the clip menu.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    required property IslandClipboardPageModel clipboard
    readonly property real offset: grid.contentX - grid.originX
    readonly property real overflow: Math.max(grid.contentWidth - grid.width, 0)
    // A card asks for its menu; `card` is the card item.
    signal menuAsked(var card, string clipId)

    function scrollTo(x) {
        grid.contentX = grid.originX + x
    }
    // A page step glides on its spring; the wheel and a reset move at once.
    function glideTo(x) {
        glide.enabled = true
        strip.scrollTo(x)
        glide.enabled = false
    }
    // Where the card of the clip `clipId` stands in the strip's parent (the menu's place).
    function cornerOf(clipId) {
        const i = strip.clipboard.clipIndex(clipId)
        if (i < 0)
            return Qt.point(0, 0)
        const perColumn = strip.clipboard.compact ? 2 : 1
        return Qt.point(strip.x + Math.floor(i / perColumn) * grid.cellWidth - strip.offset,
                        strip.y + (i % perColumn) * grid.cellHeight)
    }

    IslandCard {
        anchors.fill: parent
        visible: strip.clipboard.clipCount === 0

        IslandClipboardMessage {
            anchors.fill: parent
            symbol: strip.clipboard.emptySymbol
            title: strip.clipboard.emptyTitle
            message: strip.clipboard.emptyMessage
        }
    }

    GridView {
        id: grid

        // Qt's unseen highlight jumps: its glide kept the window drawing.
        highlightMoveDuration: 0
        property real lastOffset: 0

        visible: strip.clipboard.clipCount > 0
        width: parent.width
        height: parent.height + IslandClipboardLook.gap
        clip: true
        interactive: false
        flow: GridView.FlowTopToBottom
        cellWidth: IslandClipboardLook.cardWidth + IslandClipboardLook.gap
        cellHeight: strip.clipboard.compact ? IslandClipboardLook.compactHeight + IslandClipboardLook.gap
                                            : height
        // Only the cards in sight are made, each from its row's card.
        model: strip.clipboard.cards
        // Cards slide to their new places on the 0.3 s spring as clips arrive, leave or move to
        // the front; a new card fades in and a leaving one fades out, taking no click.
        add: Transition {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: ThemeMotion.spring030.duration
                easing: ThemeMotion.spring030.easing
            }
        }
        remove: Transition {
            PropertyAction {
                property: "enabled"
                value: false
            }
            NumberAnimation {
                property: "opacity"
                to: 0
                duration: ThemeMotion.spring030.duration
                easing: ThemeMotion.spring030.easing
            }
        }
        move: Transition {
            NumberAnimation {
                properties: "x,y"
                duration: ThemeMotion.spring030.duration
                easing: ThemeMotion.spring030.easing
            }
        }
        displaced: Transition {
            NumberAnimation {
                properties: "x,y"
                duration: ThemeMotion.spring030.duration
                easing: ThemeMotion.spring030.easing
            }
            // A card displaced while it faded in or out shows whole once it stands.
            NumberAnimation {
                property: "opacity"
                to: 1
                duration: ThemeMotion.spring030.duration
                easing: ThemeMotion.spring030.easing
            }
        }
        delegate: IslandClipCard {
            required property var card

            entry: card
            clipboard: strip.clipboard
            onMenuAsked: strip.menuAsked(this, card.id)
        }
        onContentXChanged: {
            if (Math.abs(strip.offset - lastOffset) > 1)
                strip.clipboard.closeMenu()
            lastOffset = strip.offset
        }

        Behavior on contentX {
            id: glide

            enabled: false

            NumberAnimation {
                objectName: "stripGlide"
                duration: ThemeMotion.spring035.duration
                easing: ThemeMotion.spring035.easing
            }
        }

        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                const vertical = Math.abs(event.angleDelta.y) >= Math.abs(event.angleDelta.x)
                const pixel = vertical ? event.pixelDelta.y : event.pixelDelta.x
                const angle = vertical ? event.angleDelta.y : event.angleDelta.x
                strip.scrollTo(strip.clipboard.wheelOffset(strip.offset, strip.overflow, pixel, angle,
                                                           event.inverted))
                event.accepted = true
            }
        }
    }

    HoverHandler {
        id: hover
    }

    Repeater {
        model: [false, true]

        Item {
            id: edge

            required property bool modelData
            readonly property bool older: modelData

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            x: edge.older ? strip.width - width : 0
            width: IslandClipboardLook.edgeFade
            visible: grid.visible && (edge.older ? strip.offset < strip.overflow - 4 : strip.offset > 4)

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: ThemeColours.withAlpha(ThemeColours.islandFill, edge.older ? 0 : 1) }
                    GradientStop { position: 1; color: ThemeColours.withAlpha(ThemeColours.islandFill, edge.older ? 1 : 0) }
                }
            }
            IslandButton {
                id: stripButton

                anchors.centerIn: parent
                opacity: hover.hovered ? 1 : 0
                visible: opacity > 0
                enabled: hover.hovered
                kind: IslandButtonStyle.Tool
                Accessible.name: edge.older ? qsTr("Older Clips") : qsTr("Newer Clips")
                onClicked: {
                    strip.clipboard.closeMenu()
                    strip.glideTo(strip.clipboard.pageOffset(strip.offset, strip.overflow, grid.width,
                                                             edge.older))
                }

                Behavior on opacity {
                    NumberAnimation {
                        duration: 150
                        easing.type: Easing.OutQuad
                    }
                }

                contentItem: Rectangle {
                    implicitWidth: 22
                    implicitHeight: 22
                    radius: width / 2
                    color: IslandClipboardLook.pageButtonFill

                    SymbolIcon {
                        anchors.centerIn: parent
                        symbol: edge.older ? "chevron.right" : "chevron.left"
                        size: IslandClipboardLook.smallSymbol
                        weight: Font.Bold
                        color: ThemeColours.islandText
                    }
                }

                HoverToolTip {
                    control: stripButton
                    hovering: stripButton.hovered
                    text: stripButton.Accessible.name
                }
            }
        }
    }

    // A new filter or density starts again at the newest clips.
    Connections {
        target: strip.clipboard
        function onStripReset() {
            strip.scrollTo(0)
        }
    }
}
