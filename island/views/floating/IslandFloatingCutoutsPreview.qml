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
    color: ThemeColours.islandBackdrop

    IslandFloatingCollector {
        floatingLayer: root.viewModel
    }

    Rectangle {
        id: island

        x: ThemeMetrics.spacingXxxl
        y: ThemeMetrics.spacingXxxl
        width: 500
        height: 300
        radius: ThemeMetrics.radiusLarge
        color: ThemeColours.islandFill

        Item {
            id: page

            x: ThemeMetrics.spacingXxl
            y: 48
            width: island.width - 2 * ThemeMetrics.spacingXxl
            height: island.height - y - ThemeMetrics.spacingXxl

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
            color: ThemeColours.islandCard

            IslandFloatingOutline {
                anchors.fill: parent
                capsule: true
            }

            Row {
                anchors.centerIn: parent
                spacing: ThemeMetrics.spacingXxxl

                Repeater {
                    model: [qsTr("Home"), qsTr("Chat"), qsTr("Tools")]

                    Text {
                        required property string modelData

                        text: modelData
                        color: ThemeColours.islandText
                        font.pixelSize: ThemeType.fontCallout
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
            radius: ThemeMetrics.islandCardRadius
            color: ThemeColours.islandAccent

            IslandFloatingOutline {
                anchors.fill: parent
                cornerRadius: ThemeMetrics.islandCardRadius
            }

            Text {
                anchors.centerIn: parent
                text: qsTr("Floating card")
                font.pixelSize: ThemeType.fontBody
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
                color: ThemeColours.islandSurfaceFill

                Column {
                    anchors.fill: parent
                    anchors.margins: ThemeMetrics.spacingXxl
                    anchors.topMargin: ThemeMetrics.spacingXxxl + ThemeMetrics.spacingXxl
                    spacing: ThemeMetrics.spacingM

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
                            color: ThemeColours.islandText
                            font.pixelSize: ThemeType.fontBody
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
