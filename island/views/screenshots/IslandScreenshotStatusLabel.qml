// A status line of the screenshot card: its icon (10 points, semibold) and its title in a row, 4
// points apart, centred vertically; one line, shortened in the middle.
import QtQuick
import Korvane.Ui

Row {
    id: label

    property string symbol
    property color symbolColor: ThemeColours.islandText
    property string title
    property real maximumWidth: 200

    spacing: ThemeMetrics.spacingXs

    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        symbol: label.symbol
        size: IslandScreenshotsTheme.statusIconFont
        weight: Font.DemiBold
        color: label.symbolColor
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, label.maximumWidth - IslandScreenshotsTheme.statusIconFont
                                        - label.spacing)
        text: label.title
        textFormat: Text.PlainText
        font.pixelSize: IslandScreenshotsTheme.statusFont
        font.weight: Font.Medium
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
        maximumLineCount: 1
        elide: Text.ElideMiddle
    }
}
