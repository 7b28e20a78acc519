// One screenshot of the meeting transcript: the source's symbol in the speaker column, then the
// thumbnail (at most 220 by 130, its aspect kept, rounded 10 with a faint border) as a button
// that opens it full size, with the remove button on its top trailing corner.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Row {
    id: line

    property real speakerColumnWidth: 30
    property string caption
    property string captionSymbol
    property var thumbnail
    // Height per width of the thumbnail.
    property real thumbnailAspect: 1

    signal open()
    signal remove()

    readonly property real thumbnailWidth: Math.min(220, 130 / Math.max(thumbnailAspect, 0.01))

    spacing: ThemeMetrics.spacingM

    Item {
        width: line.speakerColumnWidth
        height: icon.implicitHeight

        SymbolIcon {
            id: icon

            symbol: line.captionSymbol
            size: 10
            weight: Font.DemiBold
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
            Accessible.ignored: true
        }
    }

    Item {
        width: thumbnailButton.width
        height: thumbnailButton.height

        IslandButton {
            id: thumbnailButton

            kind: IslandButtonStyle.Rounded
            cornerRadius: ThemeMetrics.radiusMedium
            Accessible.name: line.caption
            onClicked: line.open()

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            contentItem: Item {
                implicitWidth: line.thumbnailWidth
                implicitHeight: line.thumbnailWidth * line.thumbnailAspect

                PictureThumbnailItem {
                    anchors.fill: parent
                    image: line.thumbnail
                    cornerRadius: ThemeMetrics.radiusMedium
                }

                Rectangle {
                    anchors.fill: parent
                    radius: ThemeMetrics.radiusMedium
                    color: "transparent"
                    border.width: 1
                    border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.14)
                }
            }

            HoverToolTip {
                control: thumbnailButton
                hovering: thumbnailButton.hovered
                text: qsTr("Open Full Size")
                delay: 600
            }
        }

        IslandRemoveButton {
            anchors.top: parent.top
            anchors.right: parent.right
            label: qsTr("Remove Screenshot")
            onClicked: line.remove()
        }
    }
}
