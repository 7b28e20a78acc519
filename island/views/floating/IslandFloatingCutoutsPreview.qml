// The floating layer at work, for the pictures of the views: an open island whose page is covered
// by a surface (a conversation), with the segmented bar floating across the page's top edge and a
// panel card hanging over its right edge. The surface is drawn above both and leaves holes where
// they float, so they show through.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandFloatingLayerObject viewModel

    implicitWidth: 580
    implicitHeight: 340
    color: Theme.islandBackdrop

    IslandFloatingCollector {
        floatingLayer: root.viewModel
    }

    Rectangle {
        id: island

        x: Theme.spacingXxxl
        y: Theme.spacingXxxl
        width: 500
        height: 300
        radius: Theme.radiusLarge
        color: Theme.islandFill

        Item {
            id: page

            x: Theme.spacingXxl
            y: 48
            width: island.width - 2 * Theme.spacingXxl
            height: island.height - y - Theme.spacingXxl

            IslandFloatingPage {
                anchors.fill: parent
            }
        }

        // The segmented bar of the island's chrome.
        Rectangle {
            id: bar

            x: (island.width - width) / 2
            y: page.y - height / 2
            width: 220
            height: 32
            radius: height / 2
            color: Theme.islandCard

            IslandFloatingOutline {
                anchors.fill: parent
                capsule: true
            }

            Row {
                anchors.centerIn: parent
                spacing: Theme.spacingXxxl

                Repeater {
                    model: [qsTr("Home"), qsTr("Chat"), qsTr("Tools")]

                    Text {
                        required property string modelData

                        text: modelData
                        color: Theme.islandText
                        font.pixelSize: Theme.fontCallout
                    }
                }
            }
        }

        // A floating panel card, half over the page's right edge.
        Rectangle {
            id: card

            x: page.x + page.width - width / 2
            y: page.y + 110
            width: 200
            height: 80
            radius: Theme.islandCardRadius
            color: Theme.islandAccent

            IslandFloatingOutline {
                anchors.fill: parent
                cornerRadius: Theme.islandCardRadius
            }

            Text {
                anchors.centerIn: parent
                text: qsTr("Floating card")
                font.pixelSize: Theme.fontBody
            }
        }

        // The conversation laid over the page, above the floating elements.
        IslandFloatingCutouts {
            x: page.x
            y: page.y
            width: page.width
            height: page.height
            floatingLayer: root.viewModel

            Rectangle {
                anchors.fill: parent
                color: Theme.islandSurfaceFill

                Column {
                    anchors.fill: parent
                    anchors.margins: Theme.spacingXxl
                    anchors.topMargin: Theme.spacingXxxl + Theme.spacingXxl
                    spacing: Theme.spacingM

                    Repeater {
                        model: [qsTr("What is on my calendar this afternoon?"),
                                qsTr("A design review at 14:00 and a call with Priya at 16:30."),
                                qsTr("Move the call to tomorrow morning."),
                                qsTr("Done: the call is now tomorrow at 9:30."),
                                qsTr("Thanks!")]

                        Text {
                            required property string modelData

                            width: parent.width
                            text: modelData
                            color: Theme.islandText
                            font.pixelSize: Theme.fontBody
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
