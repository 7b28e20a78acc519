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

            contentItem: IslandColorSwatch {
                radius: IslandColorsTheme.swatchRadius
                color: column.colors ? column.colors.swatch : ThemeColours.islandFill
                code: column.colors ? column.colors.code : ""
                ink: column.colors ? column.colors.ink : ThemeColours.islandText
                outsideSRGB: column.colors !== null && column.colors.outsideSRGB
                badge: column.colors ? column.colors.wideBadge : ""
                labelSize: IslandColorsTheme.swatchFont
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
