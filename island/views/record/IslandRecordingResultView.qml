// A saved recording in the recording card: the poster (188 x 124), then the summary (its clock
// text, a middle dot and its size) with the close button, the folder it was saved to, and the
// buttons Play, Copy, Show in file manager, Make a GIF (only up to 60 seconds; an ellipsis while
// a GIF is made) and Delete. With `gif`, the GIF that was made: its poster, "GIF Ready", its
// name, Copy and Show in file manager.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Row {
    id: view

    // An IslandRecordingCardViewModel.
    required property var card
    property bool gif: false

    spacing: ThemeMetrics.spacingXl

    IslandRecordingPoster {
        width: 188
        height: 124
        card: view.card
        gif: view.gif
        help: view.gif ? qsTr("Drag it into any app")
                       : qsTr("Click to play it, or drag it into any app")
        onClick: view.card.use("open", view.gif)
    }

    Column {
        width: Math.max(0, view.width - 188 - view.spacing)
        height: 124
        spacing: view.gif ? ThemeMetrics.spacingXs : 0

        Item {
            width: parent.width
            height: 20

            Text {
                anchors.left: parent.left
                anchors.right: close.left
                anchors.verticalCenter: parent.verticalCenter
                text: view.gif ? qsTr("GIF Ready") : view.card.summary
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.islandRecordingTitleFont
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(14 * 0.8)
                elide: Text.ElideRight
            }
            IslandIconButton {
                id: close

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                symbol: "xmark"
                size: 10
                help: qsTr("Close")
                onClicked: view.card.dismiss()
            }
        }

        Row {
            id: folderRow

            visible: !view.gif
            spacing: ThemeMetrics.spacingXs
            width: parent.width
            HoverToolTip {
                control: folderRow
                hovering: folderHover.hovered
                text: view.card.folderHelp
                delay: 500
            }

            HoverHandler {
                id: folderHover
            }

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "folder.fill"
                size: 12
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 20
                text: view.card.folderName
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCallout
                font.weight: Font.Medium
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        Text {
            visible: view.gif
            width: parent.width
            text: view.card.gifName
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontCallout
            font.weight: Font.Medium
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            elide: Text.ElideMiddle
        }

        Item {
            width: 1
            height: Math.max(6, parent.height - 20 - (view.gif ? 40 : 16) - buttons.height
                                - 2 * parent.spacing)
        }

        Column {
            id: buttons

            spacing: ThemeMetrics.spacingM

            Row {
                spacing: ThemeMetrics.spacingM

                IslandRoundButton {
                    visible: !view.gif
                    symbol: "play.fill"
                    diameter: 30
                    help: qsTr("Play")
                    onClicked: view.card.use("open", false)
                }
                IslandRoundButton {
                    symbol: "doc.on.doc"
                    diameter: 30
                    help: qsTr("Copy")
                    onClicked: view.card.use("copy", view.gif)
                }
                IslandRoundButton {
                    symbol: "folder"
                    diameter: 30
                    help: qsTr("Show in File Manager")
                    onClicked: view.card.use("showInFinder", view.gif)
                }
            }
            Row {
                visible: !view.gif
                spacing: ThemeMetrics.spacingM

                IslandRoundButton {
                    visible: view.card.offersGif
                    symbol: view.card.gifSymbol
                    diameter: 30
                    help: qsTr("Make a GIF")
                    onClicked: view.card.use("gif", false)
                }
                IslandRoundButton {
                    symbol: "trash"
                    diameter: 30
                    help: qsTr("Delete — the recording goes to the Trash")
                    onClicked: view.card.use("delete", false)
                }
            }
        }
    }
}
