import QtQuick
import Korvane.Island

// The island's root view: the island's shape where the model puts it in the panel window, drawn
// with the outline of the presentation on show, and the open page's area. The window itself stays
// transparent around it. The view hosts the island's floating layer: its collector hands the
// layer the page's bounds and the outlines of the elements floating over the page.
Item {
    id: root

    required property var viewModel

    width: viewModel.windowWidth
    height: viewModel.windowHeight

    IslandShape {
        x: root.viewModel.islandX - ear
        y: root.viewModel.islandY
        ear: root.viewModel.ear
        topRadius: root.viewModel.attachedRadius
        bottomRadius: root.viewModel.freeRadius
        bodyWidth: root.viewModel.islandWidth
        bodyHeight: root.viewModel.islandHeight
        flipped: !root.viewModel.attachedAtTop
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
