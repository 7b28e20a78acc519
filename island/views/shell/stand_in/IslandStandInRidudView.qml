// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

// The view inside a drawn-ridud window: the resting island's shape hanging from the window's
// attached edge, centred, or the compact strip of what runs now inside a wider shape. The window
// is large enough for every look and stays transparent around the shape; shape and size move on
// the island's content spring, the strip fades in and out. Where no compositor blends the window,
// it is clipped to the shape.
Item {
    id: root

    required property IslandStandInRidudViewModel viewModel
    readonly property bool still: IslandAccessibility.reduceMotion

    width: viewModel.windowWidth
    height: viewModel.windowHeight
    // It mirrors the island, whose own controls a screen reader finds; only a strip of its own
    // (the song's, the timer's) names itself, and only while the island is not open over it.

    component ShapeMotion: NumberAnimation {
        duration: root.viewModel.springDuration
        easing: root.viewModel.springEasing
    }

    Item {
        id: frame

        property real bodyWidth: root.viewModel.islandWidth
        property real bodyHeight: root.viewModel.islandHeight
        property real ear: root.viewModel.ear
        property real attachedRadius: root.viewModel.attachedRadius
        property real freeRadius: root.viewModel.freeRadius

        width: bodyWidth + 2 * ear
        height: bodyHeight
        x: (root.width - width) / 2
        y: root.viewModel.attachedAtTop ? 0 : root.height - height

        Behavior on bodyWidth {
            enabled: !root.still
            ShapeMotion {}
        }
        Behavior on bodyHeight {
            enabled: !root.still
            ShapeMotion {}
        }
        Behavior on ear {
            enabled: !root.still
            ShapeMotion {}
        }
        Behavior on attachedRadius {
            enabled: !root.still
            ShapeMotion {}
        }
        Behavior on freeRadius {
            enabled: !root.still
            ShapeMotion {}
        }

        IslandShape {
            ear: frame.ear
            topRadius: frame.attachedRadius
            bottomRadius: frame.freeRadius
            bodyWidth: frame.bodyWidth
            bodyHeight: frame.bodyHeight
            flipped: !root.viewModel.attachedAtTop
        }

        // The strip's row at the attached edge, with a wide dictation's badge row beyond it. The
        // strip's own view where the drawn ridud has one, else its symbol.
        Item {
            id: stripRow

            readonly property bool built: String(root.viewModel.stripSource) !== ""

            x: frame.ear
            y: root.viewModel.attachedAtTop ? 0 : frame.height - height
            width: frame.bodyWidth
            height: root.viewModel.stripHeight + root.viewModel.badgeRow
            opacity: root.viewModel.stripShown ? 1 : 0
            visible: opacity > 0
            enabled: root.viewModel.stripShown

            Behavior on opacity {
                enabled: !root.still

                NumberAnimation {
                    duration: ThemeMotion.islandStripFade
                    easing.type: Easing.InOutQuad
                }
            }

            Loader {
                id: stripView

                anchors.fill: parent
                active: stripRow.built && stripRow.visible
                source: root.viewModel.stripSource
            }

            Binding {
                target: stripView.item
                property: "viewModel"
                value: root.viewModel
                when: stripView.status === Loader.Ready
            }

            IslandStandIn {
                anchors.fill: parent
                visible: !stripRow.built
                symbol: root.viewModel.stripSymbol
                leading: root.viewModel.stripLeading
                Accessible.ignored: true
            }
        }
    }

    IslandWindowOutline {
        x: frame.x
        y: frame.y
        width: frame.width
        height: frame.height
        ear: frame.ear
        topRadius: frame.attachedRadius
        bottomRadius: frame.freeRadius
        bodyWidth: frame.bodyWidth
        bodyHeight: frame.bodyHeight
        flipped: !root.viewModel.attachedAtTop
    }
}
