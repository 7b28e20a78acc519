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

    implicitWidth: 2 * root.viewModel.stripWidth + 3 * ThemeMetrics.spacingXxxl
    implicitHeight: root.viewModel.stripHeight + root.viewModel.gap + root.viewModel.cardHeight
                    + 2 * ThemeMetrics.spacingXxxl + ThemeMetrics.spacingXl
    color: ThemeColours.islandBackdrop

    component Island: Rectangle {
        id: island

        property bool atBottom: false

        width: root.viewModel.stripWidth
        height: stack.implicitHeight + ThemeMetrics.spacingXl
        radius: ThemeMetrics.radiusLarge
        color: ThemeColours.islandFill

        IslandPeekStack {
            id: stack

            anchors.fill: parent
            anchors.topMargin: island.atBottom ? ThemeMetrics.spacingXl : 0
            anchors.bottomMargin: island.atBottom ? 0 : ThemeMetrics.spacingXl
            atBottom: island.atBottom
            gap: root.viewModel.gap
            strip: Item {
                width: root.viewModel.stripWidth
                height: root.viewModel.stripHeight

                SymbolIcon {
                    x: ThemeMetrics.spacingXl
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: root.viewModel.symbol
                    size: ThemeType.fontBody
                    color: ThemeColours.islandText
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: ThemeMetrics.spacingXl
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.viewModel.title
                    color: ThemeColours.islandTextSecondary
                    font.pixelSize: ThemeType.fontCallout
                    font.weight: Font.DemiBold
                }
            }
            content: IslandCard {
                width: root.viewModel.cardWidth
                height: root.viewModel.cardHeight

                Text {
                    anchors.centerIn: parent
                    text: root.viewModel.cardCaption
                    color: ThemeColours.islandTextSecondary
                    font.pixelSize: ThemeType.fontCallout
                }
            }
        }
    }

    Island {
        x: ThemeMetrics.spacingXxxl
        y: ThemeMetrics.spacingXxxl
    }

    Island {
        x: 2 * ThemeMetrics.spacingXxxl + root.viewModel.stripWidth
        y: root.height - ThemeMetrics.spacingXxxl - height
        atBottom: true
    }
}
