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
        width: IslandColorsTheme.resultSwatchWidth
        kind: IslandButtonStyle.Rounded
        cornerRadius: IslandColorsTheme.resultSwatchRadius
        Accessible.name: qsTr("Color")
        Accessible.description: card.result.code
        HoverToolTip {
            control: swatch
            hovering: swatch.hovered
            text: card.result.copyHelp
            delay: 0
        }
        onClicked: card.result.copyCode()

        contentItem: IslandColorSwatch {
            radius: IslandColorsTheme.resultSwatchRadius
            color: card.result.swatch
            code: card.result.code
            ink: card.result.ink
            outsideSRGB: card.result.outsideSRGB
            badge: card.result.wideBadge
            labelSize: IslandColorsTheme.resultSwatchFont
        }
    }

    Column {
        anchors.left: swatch.right
        anchors.leftMargin: ThemeMetrics.spacingXl
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        spacing: ThemeMetrics.spacingXxs

        Item {
            width: parent.width
            height: IslandColorsTheme.resultHeader

            // The status keeps to the room left of the close button, set smaller to fit there.
            Row {
                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.rightMargin: ThemeMetrics.spacingXs
                anchors.verticalCenter: parent.verticalCenter
                spacing: ThemeMetrics.spacingXs

                IslandSymbol {
                    id: copiedMark

                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.result.statusCopied
                    symbol: "checkmark.circle.fill"
                    size: ThemeType.fontSubheadline
                    weight: Font.DemiBold
                    color: IslandColorsTheme.green
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width
                                    - (copiedMark.visible ? copiedMark.width + parent.spacing : 0))
                    text: card.result.status
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.pixelSize: IslandColorsTheme.rowValueFont
                    font.weight: Font.Medium
                    color: ThemeColours.withAlpha(ThemeColours.islandText, card.result.statusCopied ? 0.85 : 0.55)
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.floor(IslandColorsTheme.rowValueFont * 0.8)
                    elide: Text.ElideRight
                }
            }
            IslandIconButton {
                id: closeButton

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                symbol: "xmark"
                size: ThemeType.fontCaption
                help: qsTr("Close")
                onClicked: card.result.dismiss()
            }
        }

        TextMetrics {
            id: widest

            text: card.result.widestTitle
            font.pixelSize: IslandColorsTheme.rowTitleFont
            font.weight: Font.DemiBold
        }

        Column {
            width: parent.width + 2 * ThemeMetrics.spacingM
            x: -ThemeMetrics.spacingM
            spacing: ThemeMetrics.spacingHairline

            Repeater {
                model: card.result.formats

                IslandColorFormatRow {
                    required property var modelData
                    required property int index

                    width: parent.width
                    title: modelData.title
                    value: modelData.value
                    copied: modelData.copied
                    labelWidth: Math.ceil(widest.advanceWidth) + ThemeMetrics.spacingXxs
                    rowHeight: IslandColorsTheme.rowHeight + ThemeMetrics.spacingHairline
                    onClicked: card.result.copyFormat(index)
                }
            }
        }

        // The two buttons share the card's width when their titles run longer than it.
        Row {
            id: actions

            readonly property bool crowded: pickAgain.naturalWidth + historyButton.naturalWidth
                                            + spacing > parent.width
            readonly property real share: (parent.width - spacing) / 2

            spacing: ThemeMetrics.spacingS
            topPadding: ThemeMetrics.spacingXs

            IslandCapsuleButton {
                id: pickAgain

                room: actions.crowded ? actions.share : Infinity
                title: qsTr("Pick Again")
                symbol: "eyedropper"
                onClicked: card.result.pickAgain()

                HoverToolTip {
                    control: pickAgain
                    hovering: pickAgain.hovered
                    text: qsTr("Pick a color from anywhere on the screen")
                }
            }
            IslandCapsuleButton {
                id: historyButton

                room: actions.crowded ? actions.share : Infinity
                title: qsTr("All Colors")
                symbol: "swatchpalette"
                onClicked: card.result.showPage()

                HoverToolTip {
                    control: historyButton
                    hovering: historyButton.hovered
                    text: qsTr("Every color you've picked, in every format")
                }
            }
        }
    }
}
