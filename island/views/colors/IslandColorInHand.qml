// The Colours page's colour in hand: the big swatch that copies the colour in the copy format,
// with its pin and remove actions over its corner, the contrast chips against white and black
// text, and the Pick Color capsule.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Column {
    id: column

    required property IslandColorsPageModel colors

    spacing: Theme.spacingM

    Item {
        width: parent.width
        height: Theme.islandColorsSwatchHeight

        IslandButton {
            anchors.fill: parent
            kind: IslandButtonStyle.Rounded
            cornerRadius: Theme.islandColorsSwatchRadius
            Accessible.name: qsTr("Color")
            Accessible.description: column.colors ? column.colors.code : ""
            ToolTip.visible: hovered
            ToolTip.text: column.colors ? column.colors.copyHelp : ""
            onClicked: column.colors.copyInHand()

            contentItem: Rectangle {
                radius: Theme.islandColorsSwatchRadius
                color: column.colors ? column.colors.swatch : Theme.islandFill
                border.width: Theme.islandColorsSwatchEdge
                border.color: Theme.islandColorsSwatchOutline

                Text {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: Theme.islandColorsSwatchFont * 0.75
                    anchors.rightMargin: Theme.islandColorsSwatchFont * 0.75
                    anchors.bottomMargin: Theme.islandColorsSwatchFont * 0.6
                    text: column.colors ? column.colors.code : ""
                    textFormat: Text.PlainText
                    font.family: Theme.monospaceFamily
                    font.pixelSize: Theme.islandColorsSwatchFont
                    font.weight: Font.DemiBold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.islandColorsSwatchFont * 0.7
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: column.colors ? column.colors.ink : Theme.islandText
                }
                Rectangle {
                    x: Theme.islandColorsSwatchFont * 0.6
                    y: Theme.islandColorsSwatchFont * 0.6
                    visible: column.colors !== null && column.colors.outsideSRGB
                    width: badge.implicitWidth + 2 * Theme.spacingXs + Theme.spacingHairline
                    height: Theme.islandColorsBadgeHeight
                    radius: height / 2
                    color: "transparent"
                    border.width: Theme.islandColorsSwatchEdge
                    border.color: column.colors ? Theme.withAlpha(column.colors.ink, 0.6) : "transparent"
                    ToolTip.visible: badgeHover.hovered
                    ToolTip.text: qsTr("Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.")

                    HoverHandler {
                        id: badgeHover
                    }
                    Text {
                        id: badge

                        anchors.centerIn: parent
                        text: column.colors ? column.colors.wideBadge : ""
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.islandColorsBadgeFont
                        font.weight: Font.Black
                        color: column.colors ? column.colors.ink : Theme.islandText
                    }
                }
            }
        }
        Row {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.spacingM
            spacing: Theme.spacingS

            IslandSwatchAction {
                symbol: column.colors && column.colors.pinned ? "pin.fill" : "pin"
                isOn: column.colors !== null && column.colors.pinned
                help: column.colors && column.colors.pinned ? qsTr("Unpin") : qsTr("Pin")
                onClicked: column.colors.togglePin()
            }
            IslandSwatchAction {
                symbol: "trash"
                isOn: false
                help: qsTr("Remove")
                onClicked: column.colors.removeInHand()
            }
        }
    }

    Row {
        width: parent.width
        spacing: Theme.spacingM

        Repeater {
            model: column.colors ? column.colors.contrasts : []

            IslandContrastChip {
                required property var modelData

                width: (column.width - Theme.spacingM) / 2
                reading: modelData
            }
        }
    }

    IslandColorPickButton {
        width: parent.width
        fills: true
        onClicked: column.colors.pick()
    }
}
