// A picture attached to the question being typed: its preview, 52 by 36, with a border that
// brightens under the pointer and a remove button over its top-trailing corner.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: chip

    property var image
    property string label
    signal removed

    implicitWidth: 52
    implicitHeight: 36
    Accessible.role: Accessible.Graphic
    Accessible.name: label
    HoverToolTip {
        control: chip
        hovering: hover.hovered
        text: chip.label
        delay: 0
    }

    HoverHandler {
        id: hover
    }
    PictureThumbnailItem {
        anchors.fill: parent
        image: chip.image
        cornerRadius: AssistantAskBarTheme.sessionRowRadius
    }
    Rectangle {
        anchors.fill: parent
        radius: AssistantAskBarTheme.sessionRowRadius
        color: "transparent"
        border.width: 1
        border.color: ThemeColours.withAlpha(ThemeColours.islandText, hover.hovered ? 0.35 : 0.14)
    }
    IslandButton {
        id: removeButton

        anchors.top: parent.top
        anchors.right: parent.right
        kind: IslandButtonStyle.Text
        padding: ThemeMetrics.spacingXxs
        Accessible.name: qsTr("Remove")
        onClicked: chip.removed()

        contentItem: SymbolIcon {
            symbol: "xmark.circle.fill"
            size: ThemeType.fontCallout
            color: ThemeColours.islandText
        }

        HoverToolTip {
            control: removeButton
            hovering: removeButton.hovered
            text: qsTr("Remove")
        }
    }
}
