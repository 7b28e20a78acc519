// The open island's band, tool rows and page slot on the island's black, for the pictures of the
// views; the drag area lies behind the band and the tools while the island can be moved.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    // Has band (IslandBandViewModel), content (IslandContentViewModel), openWidth and
    // pageHeight.
    required property var viewModel

    implicitWidth: viewModel.openWidth
    implicitHeight: column.implicitHeight + 2 * Theme.spacingM
    color: Theme.islandFill

    IslandWindowDragArea {
        x: column.x
        y: column.y
        width: column.width
        height: tools.y + tools.height
        visible: root.viewModel.content.movable
        onBegan: root.viewModel.content.actions.moveIsland()
    }

    Column {
        id: column

        x: Theme.spacingXxl + Theme.spacingXxs
        y: Theme.spacingM
        width: root.width - 2 * x
        spacing: Theme.spacingM

        IslandBand {
            width: column.width
            height: root.viewModel.band.reach
            viewModel: root.viewModel.band
        }

        Row {
            id: tools

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingM

            Repeater {
                model: root.viewModel.content.toolGroups

                IslandToolRow {
                    required property var modelData

                    group: modelData
                    actions: root.viewModel.content.actions
                }
            }
        }

        IslandPageSlot {
            width: column.width
            height: root.viewModel.pageHeight
            viewModel: root.viewModel.content
        }
    }
}
