// The header over a coming or missed meeting's detail: its glyph badge, then its title (one line)
// over the line the detail gives (dimmed, one line).
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

RowLayout {
    id: header

    property string symbol
    property color tint
    property string title
    property string detail

    spacing: ThemeMetrics.spacingL

    IslandBannerGlyph {
        symbol: header.symbol
        tint: header.tint
        foreground: ThemeColours.islandFill
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: ThemeMetrics.spacingXxs

        Text {
            Layout.fillWidth: true
            text: header.title
            textFormat: Text.PlainText
            color: ThemeColours.islandText
            font.pixelSize: ThemeType.fontTitle3
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            Layout.fillWidth: true
            text: header.detail
            textFormat: Text.PlainText
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
            font.pixelSize: ThemeType.fontSubheadline
            elide: Text.ElideRight
        }
    }
}
