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

    height: IslandColorsTheme.chipHeight
    radius: IslandColorsTheme.chipRadius
    color: IslandColorsTheme.chipFill
    Accessible.role: Accessible.StaticText
    Accessible.name: chip.reading.title || ""
    Accessible.description: chip.reading.verdict || ""
    HoverToolTip {
        control: chip
        hovering: hover.hovered
        text: chip.reading.help || ""
        delay: 0
    }

    HoverHandler {
        id: hover
    }

    Rectangle {
        id: sample

        anchors.left: parent.left
        anchors.leftMargin: ThemeMetrics.spacingXs + ThemeMetrics.spacingHairline
        anchors.verticalCenter: parent.verticalCenter
        width: IslandColorsTheme.sampleWidth
        height: IslandColorsTheme.sampleHeight
        radius: IslandColorsTheme.sampleRadius
        color: chip.reading.swatch || ThemeColours.islandFill
        border.width: IslandColorsTheme.swatchEdge
        border.color: IslandColorsTheme.swatchOutline
        Accessible.ignored: true

        Text {
            anchors.centerIn: parent
            text: chip.reading.sample || ""
            textFormat: Text.PlainText
            font.pixelSize: IslandColorsTheme.chipFont
            font.bold: true
            color: chip.reading.sampleInk || ThemeColours.islandText
        }
    }
    Text {
        anchors.left: sample.right
        anchors.leftMargin: ThemeMetrics.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        text: chip.reading.ratio || ""
        textFormat: Text.PlainText
        Accessible.ignored: true
        font.pixelSize: IslandColorsTheme.chipFont
        font.weight: Font.DemiBold
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: ThemeMetrics.spacingXs + ThemeMetrics.spacingHairline
        anchors.verticalCenter: parent.verticalCenter
        visible: (chip.reading.mark || "") !== ""
        text: chip.reading.mark || ""
        textFormat: Text.PlainText
        Accessible.ignored: true
        font.pixelSize: IslandColorsTheme.markFont
        font.weight: Font.Black
        color: chip.reading.markWarns ? ThemeColours.islandOrange : IslandColorsTheme.green
    }
    IslandSymbol {
        anchors.right: parent.right
        anchors.rightMargin: ThemeMetrics.spacingXs + ThemeMetrics.spacingHairline
        anchors.verticalCenter: parent.verticalCenter
        visible: (chip.reading.mark || "") === ""
        symbol: "xmark"
        size: ThemeType.fontCaption2
        weight: Font.Bold
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
    }
}
