// The result of a colour pick: the swatch that copies the colour in the copy format, the status
// line with the close button, three format rows that copy the colour in their notation, and the
// Pick Again and All Colors buttons.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    required property IslandColorResultModel result

    IslandButton {
        id: swatch

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Theme.islandColorsResultSwatchWidth
        kind: IslandButtonStyle.Rounded
        cornerRadius: Theme.islandColorsResultSwatchRadius
        Accessible.name: qsTr("Color")
        Accessible.description: card.result.code
        ToolTip.visible: hovered
        ToolTip.text: card.result.copyHelp
        onClicked: card.result.copyCode()

        contentItem: Rectangle {
            radius: Theme.islandColorsResultSwatchRadius
            color: card.result.swatch
            border.width: Theme.islandColorsSwatchEdge
            border.color: Theme.islandColorsSwatchOutline

            Text {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: Theme.spacingM + Theme.spacingHairline
                anchors.rightMargin: Theme.spacingM + Theme.spacingHairline
                anchors.bottomMargin: Theme.spacingS + Theme.spacingHairline
                text: card.result.code
                textFormat: Text.PlainText
                font.family: Theme.monospaceFamily
                font.pixelSize: Theme.fontCallout
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontCaption2
                elide: Text.ElideRight
                maximumLineCount: 1
                color: card.result.ink
            }
        }
    }

    Column {
        anchors.left: swatch.right
        anchors.leftMargin: Theme.spacingXl
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        spacing: Theme.spacingXxs

        Item {
            width: parent.width
            height: Theme.islandColorsResultHeader

            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingXs

                IslandSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.result.statusCopied
                    symbol: "checkmark.circle.fill"
                    size: Theme.fontSubheadline
                    weight: Font.DemiBold
                    color: Theme.islandColorsGreen
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.result.status
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.pixelSize: Theme.islandColorsRowValueFont
                    font.weight: Font.Medium
                    color: Theme.withAlpha(Theme.islandText, card.result.statusCopied ? 0.85 : 0.55)
                    maximumLineCount: 1
                }
            }
            IslandIconButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                symbol: "xmark"
                size: Theme.fontCaption
                help: qsTr("Close")
                onClicked: card.result.dismiss()
            }
        }

        TextMetrics {
            id: widest

            text: card.result.widestTitle
            font.pixelSize: Theme.islandColorsRowTitleFont
            font.weight: Font.DemiBold
        }

        Column {
            width: parent.width + 2 * Theme.spacingM
            x: -Theme.spacingM
            spacing: Theme.spacingHairline

            Repeater {
                model: card.result.formats

                IslandButton {
                    id: row

                    required property var modelData
                    required property int index

                    width: parent.width
                    kind: IslandButtonStyle.Rounded
                    cornerRadius: Theme.islandColorsRowRadius
                    Accessible.name: modelData.title
                    Accessible.description: modelData.value
                    Accessible.checked: modelData.copied
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Copy %1").arg(modelData.value)
                    onClicked: card.result.copyFormat(index)

                    contentItem: Item {
                        implicitHeight: Theme.islandColorsRowHeight + Theme.spacingHairline

                        Text {
                            id: title

                            anchors.left: parent.left
                            anchors.leftMargin: Theme.spacingM
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.ceil(widest.advanceWidth) + Theme.spacingXxs
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.islandColorsRowTitleFont
                            font.weight: Font.DemiBold
                            color: Theme.withAlpha(Theme.islandText, 0.5)
                            maximumLineCount: 1
                        }
                        Text {
                            anchors.left: title.right
                            anchors.leftMargin: Theme.spacingS
                            anchors.right: mark.left
                            anchors.rightMargin: Theme.spacingS
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.value
                            textFormat: Text.PlainText
                            font.family: Theme.monospaceFamily
                            font.pixelSize: Theme.islandColorsRowValueFont
                            color: Theme.withAlpha(Theme.islandText, 0.92)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        IslandSymbol {
                            id: mark

                            anchors.right: parent.right
                            anchors.rightMargin: Theme.spacingM
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.islandColorsRowMark
                            symbol: row.modelData.copied ? "checkmark" : "doc.on.doc"
                            size: Theme.fontCaption
                            weight: Font.Bold
                            color: row.modelData.copied ? Theme.islandColorsGreen
                                                        : (row.hovered ? Theme.withAlpha(Theme.islandText, 0.6) : "transparent")
                        }
                    }
                }
            }
        }

        Row {
            spacing: Theme.spacingS
            topPadding: Theme.spacingXs

            IslandCapsuleButton {
                title: qsTr("Pick Again")
                symbol: "eyedropper"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Pick a color from anywhere on the screen")
                onClicked: card.result.pickAgain()
            }
            IslandCapsuleButton {
                title: qsTr("All Colors")
                symbol: "swatchpalette"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Every color you've picked, in every format")
                onClicked: card.result.showPage()
            }
        }
    }
}
