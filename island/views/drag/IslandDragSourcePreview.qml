// The drag source, for the pictures of the views: a screenshot card of an island page with the
// drag layer over it, and what a drag out of the island shows under the pointer, for one item and
// for a pile of three.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandDragPictures viewModel

    implicitWidth: 620
    implicitHeight: 260
    color: Theme.islandFill

    component Caption: Text {
        color: Theme.islandTextSecondary
        font.pixelSize: Theme.fontCaption
    }

    // Where the pointer holds a drag picture.
    component Pointer: Rectangle {
        width: Theme.spacingM
        height: Theme.spacingM
        radius: width / 2
        color: Theme.islandAccent
        border.color: Theme.islandFill
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.spacingXxxl

        Column {
            spacing: Theme.spacingS

            Caption {
                text: qsTr("Screenshot card")
            }
            Rectangle {
                width: 176
                height: 120
                radius: Theme.radiusMedium
                color: Theme.islandCard

                Image {
                    anchors.fill: parent
                    anchors.margins: Theme.spacingM
                    source: root.viewModel.screenshot
                    fillMode: Image.PreserveAspectFit
                }

                IslandDragSource {
                    anchors.fill: parent
                }
            }
        }

        Column {
            spacing: Theme.spacingS

            Caption {
                text: qsTr("Dragging one item")
            }
            Item {
                width: single.implicitWidth
                height: single.implicitHeight

                Image {
                    id: single

                    source: root.viewModel.single
                    opacity: 0.85
                }
                Pointer {
                    x: root.viewModel.singleHotSpot.x - width / 2
                    y: root.viewModel.singleHotSpot.y - height / 2
                }
            }
        }

        Column {
            spacing: Theme.spacingS

            Caption {
                text: qsTr("Dragging three items")
            }
            Item {
                width: pile.implicitWidth
                height: pile.implicitHeight

                Image {
                    id: pile

                    source: root.viewModel.pile
                    opacity: 0.85
                }
                Pointer {
                    x: root.viewModel.pileHotSpot.x - width / 2
                    y: root.viewModel.pileHotSpot.y - height / 2
                }
            }
        }
    }
}
