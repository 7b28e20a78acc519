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

    spacing: ThemeMetrics.spacingM

    Item {
        width: parent.width
        height: IslandColorsTheme.swatchHeight

        IslandButton {
            id: copyButton

            anchors.fill: parent
            kind: IslandButtonStyle.Rounded
            cornerRadius: IslandColorsTheme.swatchRadius
            Accessible.name: qsTr("Color")
            Accessible.description: column.colors ? column.colors.code : ""
            HoverToolTip {
                control: copyButton
                hovering: copyButton.hovered
                text: column.colors ? column.colors.copyHelp : ""
                delay: 0
            }
            onClicked: column.colors.copyInHand()

            contentItem: Rectangle {
                radius: IslandColorsTheme.swatchRadius
                color: column.colors ? column.colors.swatch : ThemeColours.islandFill
                border.width: IslandColorsTheme.swatchEdge
                border.color: IslandColorsTheme.swatchOutline

                Text {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: IslandColorsTheme.swatchFont * 0.75
                    anchors.rightMargin: IslandColorsTheme.swatchFont * 0.75
                    anchors.bottomMargin: IslandColorsTheme.swatchFont * 0.6
                    text: column.colors ? column.colors.code : ""
                    textFormat: Text.PlainText
                    font.family: ThemeType.monospaceFamily
                    font.pixelSize: IslandColorsTheme.swatchFont
                    font.weight: Font.DemiBold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: IslandColorsTheme.swatchFont * 0.7
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: column.colors ? column.colors.ink : ThemeColours.islandText
                }
                Rectangle {
                    id: gamutBadge

                    x: IslandColorsTheme.swatchFont * 0.6
                    y: IslandColorsTheme.swatchFont * 0.6
                    visible: column.colors !== null && column.colors.outsideSRGB
                    width: badge.implicitWidth + 2 * ThemeMetrics.spacingXs + ThemeMetrics.spacingHairline
                    height: IslandColorsTheme.badgeHeight
                    radius: height / 2
                    color: "transparent"
                    border.width: IslandColorsTheme.swatchEdge
                    border.color: column.colors ? ThemeColours.withAlpha(column.colors.ink, 0.6) : "transparent"

                    HoverHandler {
                        id: badgeHover
                    }
                    Text {
                        id: badge

                        anchors.centerIn: parent
                        text: column.colors ? column.colors.wideBadge : ""
                        textFormat: Text.PlainText
                        font.pixelSize: IslandColorsTheme.badgeFont
                        font.weight: Font.Black
                        color: column.colors ? column.colors.ink : ThemeColours.islandText
                    }

                    HoverToolTip {
                        control: gamutBadge
                        hovering: badgeHover.hovered
                        text: qsTr("Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.")
                    }
                }
            }
        }
        Row {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: ThemeMetrics.spacingM
            spacing: ThemeMetrics.spacingS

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
        spacing: ThemeMetrics.spacingM

        Repeater {
            model: column.colors ? column.colors.contrasts : []

            IslandContrastChip {
                required property var modelData

                width: (column.width - ThemeMetrics.spacingM) / 2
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
