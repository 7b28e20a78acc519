import QtQuick
import Korvane.Island

// The view inside a drawn-ridud window: the resting island's shape, filling the window, which
// stays transparent around it (clipped to the shape where no compositor blends it).
Item {
    id: root

    required property var viewModel

    width: viewModel.islandWidth
    height: viewModel.islandHeight

    IslandWindowOutline {
        x: -ear
        width: bodyWidth + 2 * ear
        height: bodyHeight
        ear: root.viewModel.ear
        topRadius: root.viewModel.attachedRadius
        bottomRadius: root.viewModel.freeRadius
        bodyWidth: root.viewModel.islandWidth
        bodyHeight: root.viewModel.islandHeight
        flipped: !root.viewModel.attachedAtTop
    }

    IslandShape {
        x: -ear
        ear: root.viewModel.ear
        topRadius: root.viewModel.attachedRadius
        bottomRadius: root.viewModel.freeRadius
        bodyWidth: root.viewModel.islandWidth
        bodyHeight: root.viewModel.islandHeight
        flipped: !root.viewModel.attachedAtTop
    }
}
