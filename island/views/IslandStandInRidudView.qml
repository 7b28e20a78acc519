import QtQuick
import Korvane.Island

// The view inside a drawn-ridud window: the resting island's shape, filling the window, which
// stays transparent around it.
Item {
    id: root

    required property var viewModel

    width: viewModel.islandWidth
    height: viewModel.islandHeight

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
