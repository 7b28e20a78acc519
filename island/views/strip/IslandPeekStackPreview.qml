// One peek kind laid out by the peek stack, for the pictures of the views: the island in its peek
// at the top edge, with the strip at the edge and the card of the kind's height below it, and the
// same at the bottom edge, turned round.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property var viewModel

    implicitWidth: 2 * root.viewModel.stripWidth + 3 * Theme.spacingXxxl
    implicitHeight: root.viewModel.stripHeight + root.viewModel.gap + root.viewModel.cardHeight
                    + 2 * Theme.spacingXxxl + Theme.spacingXl
    color: Theme.islandBackdrop

    component Island: Rectangle {
        id: island

        property bool atBottom: false

        width: root.viewModel.stripWidth
        height: stack.implicitHeight + Theme.spacingXl
        radius: Theme.radiusLarge
        color: Theme.islandFill

        IslandPeekStack {
            id: stack

            anchors.fill: parent
            anchors.topMargin: island.atBottom ? Theme.spacingXl : 0
            anchors.bottomMargin: island.atBottom ? 0 : Theme.spacingXl
            atBottom: island.atBottom
            gap: root.viewModel.gap
            strip: Item {
                width: root.viewModel.stripWidth
                height: root.viewModel.stripHeight

                SymbolIcon {
                    x: Theme.spacingXl
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: root.viewModel.symbol
                    size: Theme.fontBody
                    color: Theme.islandText
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingXl
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.viewModel.title
                    color: Theme.islandTextSecondary
                    font.pixelSize: Theme.fontCallout
                    font.weight: Font.DemiBold
                }
            }
            content: IslandCard {
                width: root.viewModel.cardWidth
                height: root.viewModel.cardHeight

                Text {
                    anchors.centerIn: parent
                    text: root.viewModel.cardCaption
                    color: Theme.islandTextSecondary
                    font.pixelSize: Theme.fontCallout
                }
            }
        }
    }

    Island {
        x: Theme.spacingXxxl
        y: Theme.spacingXxxl
    }

    Island {
        x: 2 * Theme.spacingXxxl + root.viewModel.stripWidth
        y: root.height - Theme.spacingXxxl - height
        atBottom: true
    }
}
