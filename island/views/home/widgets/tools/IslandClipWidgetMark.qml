// What stands for a clip beside its text in the Clipboard widget: a picture's thumbnail (the
// "photo" symbol until it is read), a colour's swatch (clear with its edge when the colour does
// not read), or the kind's symbol.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: mark

    // One of IslandClipboardWidgetModel.clips.
    required property var entry
    property real symbolSize: IslandHomeTheme.clipRowMark
    property color symbolColor: IslandHomeTheme.clipRowMarkColor
    property real cornerRadius: IslandHomeTheme.clipThumbRadius

    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        visible: mark.entry.kind === "image"
        radius: mark.cornerRadius
        color: "transparent"
        clip: true

        Image {
            anchors.fill: parent
            visible: mark.entry.thumbnail !== ""
            source: mark.entry.thumbnail
            fillMode: Image.PreserveAspectCrop
            smooth: true
        }
        SymbolIcon {
            anchors.centerIn: parent
            visible: mark.entry.thumbnail === ""
            symbol: "photo"
            size: IslandHomeTheme.clipPlaceholder
            weight: Font.Light
            color: IslandHomeTheme.clipPlaceholderColor
        }
    }
    IslandRoundedRect {
        anchors.fill: parent
        visible: mark.entry.kind === "color"
        radius: IslandHomeTheme.clipSwatchRadius
        color: mark.entry.swatchColor
        edgeWidth: 1
        edgeColor: IslandHomeTheme.swatchEdge
    }
    SymbolIcon {
        anchors.centerIn: parent
        visible: mark.entry.symbol !== ""
        symbol: mark.entry.symbol
        size: mark.symbolSize
        weight: Font.DemiBold
        color: mark.symbolColor
    }
}
