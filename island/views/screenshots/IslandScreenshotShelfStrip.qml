// The Screenshots page's shelf strip: the recent screenshots as cards in two rows of 70 points,
// 8 apart, filled column by column, newest first, scrolled sideways without scroll bars. A
// mostly vertical wheel turn over it moves it sideways (a touchpad's pixels, 24 points a notch),
// and so does a sideways swipe. Where more than 4 points of cards lie beyond an edge, a
// 24-point fade shows there and, while the pointer is over the strip, a page button ("Newer
// Screenshots", "Older Screenshots"). Cards slide as screenshots come and go, and a new first
// screenshot brings the strip back to its start.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    required property IslandScreenshotsPageModel shots

    // The spring of the glide under way: a page step, or the way back to the newest screenshot.
    property Spring glideSpring: ThemeMotion.spring035

    function scrollTo(x) {
        grid.contentX = grid.originX + x
    }
    function glideTo(x, spring) {
        strip.glideSpring = spring
        glide.enabled = true
        strip.scrollTo(x)
        glide.enabled = false
    }
    // Read from the grid itself: a change handler runs before the offset's binding follows it.
    function report() {
        strip.shots.stripMoved(grid.contentX - grid.originX, grid.contentWidth - grid.width,
                               grid.width)
    }
    // The bounds of the card of `recordId` in `target`'s coordinates; empty when it is not laid
    // out.
    function cardBounds(recordId, target) {
        for (let i = 0; i < grid.count; ++i) {
            const card = grid.itemAtIndex(i)
            if (card && card.entry.id === recordId)
                return card.mapToItem(target, 0, 0, card.width, card.height)
        }
        return Qt.rect(0, 0, 0, 0)
    }

    GridView {
        id: grid

        // Qt's unseen highlight jumps: its glide kept the window drawing.
        highlightMoveDuration: 0
        width: parent.width
        height: 2 * strip.shots.cardHeight + 2 * 8
        clip: true
        // Moved by the wheel and the page buttons only: a press on a card drags the screenshot.
        interactive: false
        flow: GridView.FlowTopToBottom
        cellWidth: strip.shots.cardWidth + 8
        cellHeight: strip.shots.cardHeight + 8
        // Each card keeps its place's delegate as the shelf changes: a card that comes fades in,
        // one that goes fades out taking no input, and the others slide to their new places, all
        // on the 0.3 s spring.
        model: strip.shots.recordModel
        delegate: IslandScreenshotShelfCard {
            required property var row

            entry: row
            shots: strip.shots
        }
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
        displaced: Transition {
            NumberAnimation {
                properties: "x,y"
                duration: ThemeMotion.spring030.duration
                easing: ThemeMotion.spring030.easing
            }
        }
        onContentXChanged: strip.report()
        onContentWidthChanged: strip.report()
        onWidthChanged: strip.report()
        Component.onCompleted: strip.report()

        Behavior on contentX {
            id: glide

            enabled: false

            NumberAnimation {
                objectName: "stripGlide"
                duration: strip.glideSpring.duration
                easing: strip.glideSpring.easing
            }
        }

        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                const target = strip.shots.wheelTarget(event.pixelDelta.x, event.pixelDelta.y,
                                                       event.angleDelta.x, event.angleDelta.y,
                                                       event.inverted)
                if (target === undefined) {
                    event.accepted = false
                    return
                }
                strip.scrollTo(target)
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
            height: grid.height - 8
            x: edge.older ? strip.width - width : 0
            width: 24
            visible: edge.older ? strip.shots.olderEdgeShown : strip.shots.newerEdgeShown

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
                Accessible.name: edge.older ? qsTr("Older Screenshots") : qsTr("Newer Screenshots")
                onClicked: {
                    strip.glideTo(strip.shots.pageTarget(edge.older), ThemeMotion.spring035)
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
                    color: IslandScreenshotsTheme.pageButtonFill

                    SymbolIcon {
                        anchors.centerIn: parent
                        symbol: edge.older ? "chevron.right" : "chevron.left"
                        size: 10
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

    Connections {
        target: strip.shots
        function onNewestChanged() {
            strip.glideTo(0, ThemeMotion.spring030)
        }
    }
}
