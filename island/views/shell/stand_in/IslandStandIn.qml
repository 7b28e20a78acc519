// Stands in a slot of the island's root view (the compact strip, a peek's card, the dropped
// notice, the meeting prompt row) while the view of the part that fills it is not built: the
// slot's symbol and, when given, one line of text, dimmed, centred (at the leading end for a
// strip whose middle is the camera housing); `card` draws it on the island's card.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: standIn

    property string symbol
    property string text
    property bool card: false
    property bool leading: false

    IslandCard {
        anchors.fill: parent
        visible: standIn.card
    }

    Row {
        x: standIn.leading ? ThemeMetrics.spacingXl : (standIn.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, standIn.width - 2 * ThemeMetrics.spacingXl)
        spacing: ThemeMetrics.spacingM

        SymbolIcon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            symbol: standIn.symbol
            size: IslandChromeLook.bandFontSize
            weight: Font.DemiBold
            color: ThemeColours.islandSymbolResting
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, standIn.width - 2 * ThemeMetrics.spacingXl - glyph.width
                            - ThemeMetrics.spacingM)
            visible: standIn.text !== ""
            text: standIn.text
            textFormat: Text.PlainText
            // A notice's text, read by a screen reader as the island shows it.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: ThemeColours.islandTextSecondary
            font.pixelSize: IslandChromeLook.noticeFontSize
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
