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
    color: ThemeColours.islandFill

    component Caption: Text {
        color: ThemeColours.islandTextSecondary
        font.pixelSize: ThemeType.fontCaption
    }

    // Where the pointer holds a drag picture.
    component Pointer: Rectangle {
        width: ThemeMetrics.spacingM
        height: ThemeMetrics.spacingM
        radius: width / 2
        color: ThemeColours.islandAccent
        border.color: ThemeColours.islandFill
    }

    Row {
        anchors.centerIn: parent
        spacing: ThemeMetrics.spacingXxxl

        Column {
            spacing: ThemeMetrics.spacingS

            Caption {
                text: qsTr("Screenshot card")
            }
            Rectangle {
                width: 176
                height: 120
                radius: ThemeMetrics.radiusMedium
                color: ThemeColours.islandCard

                Image {
                    anchors.fill: parent
                    anchors.margins: ThemeMetrics.spacingM
                    source: root.viewModel.screenshot
                    fillMode: Image.PreserveAspectFit
                }

                IslandDragSource {
                    anchors.fill: parent
                }
            }
        }

        Column {
            spacing: ThemeMetrics.spacingS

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
            spacing: ThemeMetrics.spacingS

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
