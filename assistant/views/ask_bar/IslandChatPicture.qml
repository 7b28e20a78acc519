// A picture the user put into the chat: its preview fitted within 220 by 140, rounded, with a
// faint border and the remove button over its top-trailing corner; named by its source.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Ui

Item {
    id: picture

    property var image
    // Height per width of the preview.
    property real aspect: 0.6
    property string label
    signal removed

    readonly property real fitWidth: Math.min(220, 140 / Math.max(aspect, 0.01))

    implicitWidth: fitWidth
    implicitHeight: fitWidth * aspect
    Accessible.role: Accessible.Graphic
    Accessible.name: label

    PictureThumbnailItem {
        anchors.fill: parent
        image: picture.image
        cornerRadius: ThemeMetrics.radiusMedium
    }
    Rectangle {
        anchors.fill: parent
        radius: ThemeMetrics.radiusMedium
        color: "transparent"
        border.width: 1
        border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.14)
    }
    HoverHandler {
        id: hover
    }
    HoverToolTip {
        control: picture
        hovering: hover.hovered
        text: picture.label
        delay: 0
    }

    IslandRemoveButton {
        anchors.top: parent.top
        anchors.right: parent.right
        label: qsTr("Remove Image")
        onClicked: picture.removed()
    }
}
