// A contrast chip of the colour in hand: an "Aa" sample in the ink on the colour, the contrast
// ratio and its WCAG mark (green AAA or AA, orange AA for large text only, a faint cross when too
// low). `reading` is one of IslandColorsPageModel.contrasts. One accessible element.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: chip

    property var reading: ({})

    height: Theme.islandColorsChipHeight
    radius: Theme.islandColorsChipRadius
    color: Theme.islandColorsChipFill
    Accessible.role: Accessible.StaticText
    Accessible.name: chip.reading.title || ""
    Accessible.description: chip.reading.verdict || ""
    ToolTip.visible: hover.hovered
    ToolTip.text: chip.reading.help || ""

    HoverHandler {
        id: hover
    }

    Rectangle {
        id: sample

        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingXs + Theme.spacingHairline
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.islandColorsSampleWidth
        height: Theme.islandColorsSampleHeight
        radius: Theme.islandColorsSampleRadius
        color: chip.reading.swatch || Theme.islandFill
        border.width: Theme.islandColorsSwatchEdge
        border.color: Theme.islandColorsSwatchOutline
        Accessible.ignored: true

        Text {
            anchors.centerIn: parent
            text: chip.reading.sample || ""
            textFormat: Text.PlainText
            font.pixelSize: Theme.islandColorsChipFont
            font.bold: true
            color: chip.reading.sampleInk || Theme.islandText
        }
    }
    Text {
        anchors.left: sample.right
        anchors.leftMargin: Theme.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        text: chip.reading.ratio || ""
        textFormat: Text.PlainText
        Accessible.ignored: true
        font.pixelSize: Theme.islandColorsChipFont
        font.weight: Font.DemiBold
        color: Theme.withAlpha(Theme.islandText, 0.9)
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingXs + Theme.spacingHairline
        anchors.verticalCenter: parent.verticalCenter
        visible: (chip.reading.mark || "") !== ""
        text: chip.reading.mark || ""
        textFormat: Text.PlainText
        Accessible.ignored: true
        font.pixelSize: Theme.islandColorsMarkFont
        font.weight: Font.Black
        color: chip.reading.markWarns ? Theme.islandOrange : Theme.islandColorsGreen
    }
    IslandSymbol {
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingXs + Theme.spacingHairline
        anchors.verticalCenter: parent.verticalCenter
        visible: (chip.reading.mark || "") === ""
        symbol: "xmark"
        size: Theme.fontCaption2
        weight: Font.Bold
        color: Theme.withAlpha(Theme.islandText, 0.35)
    }
}
