import QtQuick
import QtQuick.Shapes
import Korvane.Island
import Korvane.Ui

// The island's root view: the island's shape where the model puts it in the panel window, drawn
// with the outline of the presentation on show, and the open page's area. The window itself stays
// transparent around it. The view hosts the island's floating layer: its collector hands the
// layer the page's bounds and the outlines of the elements floating over the page.
Item {
    id: root

    required property var viewModel

    width: viewModel.windowWidth
    height: viewModel.windowHeight

    Shape {
        id: island

        readonly property real ear: root.viewModel.ear
        readonly property real attached: root.viewModel.attachedRadius
        readonly property real free: Math.min(root.viewModel.freeRadius, root.viewModel.islandHeight / 2)
        readonly property real w: root.viewModel.islandWidth
        readonly property real h: root.viewModel.islandHeight
        readonly property bool flared: ear > 0

        x: root.viewModel.islandX - ear
        y: root.viewModel.islandY
        width: w + 2 * ear
        height: h
        // Drawn hanging from the top edge; an island standing on the bottom edge is its mirror.
        transform: Scale {
            origin.y: island.height / 2
            yScale: root.viewModel.attachedAtTop ? 1 : -1
        }

        ShapePath {
            fillColor: Theme.islandFill
            strokeWidth: -1
            // The attached edge, flaring into the sides when the outline has ears.
            startX: island.flared ? 0 : island.attached
            startY: 0
            PathLine {
                x: island.flared ? 2 * island.ear + island.w : island.w - island.attached
                y: 0
            }
            PathQuad {
                x: island.ear + island.w
                y: island.flared ? island.ear : island.attached
                controlX: island.ear + island.w
                controlY: 0
            }
            PathLine { x: island.ear + island.w; y: island.h - island.free }
            PathQuad {
                x: island.ear + island.w - island.free
                y: island.h
                controlX: island.ear + island.w
                controlY: island.h
            }
            PathLine { x: island.ear + island.free; y: island.h }
            PathQuad {
                x: island.ear
                y: island.h - island.free
                controlX: island.ear
                controlY: island.h
            }
            PathLine { x: island.ear; y: island.flared ? island.ear : island.attached }
            PathQuad {
                x: island.flared ? 0 : island.attached
                y: 0
                controlX: island.flared ? island.ear : 0
                controlY: 0
            }
        }
    }

    // The open island's page area, where its pages are laid out.
    Item {
        x: root.viewModel.pageX
        y: root.viewModel.pageY
        width: root.viewModel.pageWidth
        height: root.viewModel.pageHeight
        visible: root.viewModel.pageShown

        IslandFloatingPage {
            anchors.fill: parent
        }
    }

    IslandFloatingCollector {
        floatingLayer: root.viewModel.floatingLayer
    }
}
